#pragma once
#include <functional>

#include "document/TrackedValuesTable.h"
#include "framework/Label.h"
#include "framework/Window.h"

// The hidden window that holds the document's TrackedValuesTable. There is
// one, made on first reach through the class and never shown; New discards
// it and the next reach makes a fresh table.
//
// Making it fills a new table and runs the table's open step, which writes
// the "0" flags and then validates and lays out the main window's dimension
// fields once (the pass the window hands in): a layout pass nested inside
// whatever reached the table first.
// The window is the single instance before it is built, so that nested pass
// reaches this same table.
class ValueWindow : public fw::Window {
 public:
  ValueWindow();

  // The one window, made on first use.
  static ValueWindow& Instance();
  // Its table: ValueWindow::Instance().GridlistMerged().
  static TrackedValuesTable& Table();
  // The window if it has been made, else null; makes nothing.
  static ValueWindow* Existing();
  // Closes and drops the window with its table (New).
  static void Discard();

  TrackedValuesTable* GridlistMerged() const;
  fw::Label* HiddenMergedCellsLabel() const;
  fw::Label* HiddenRow() const;

  void GridlistMerged_Open();

  // The layout pass the open step runs once the flags are written; the main
  // window hands in its LabelLayoutTOValueWindow when it is made. Nothing
  // runs while it is empty.
  static std::function<void()>& NestedLayout();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void _CreateControls0();
};
