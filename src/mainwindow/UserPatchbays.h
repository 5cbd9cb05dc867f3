#pragma once
#include <QVector>
#include <cstdint>

#include "document/PatchbayDefinition.h"
#include "document/UserBayCurrentCell.h"
#include "document/UserPatchbayList.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/Window.h"

namespace fw {
class Graphics;
}

// The "User Patchbays" dialog, and the one store of the user's patchbay
// definitions while the program runs: row i of its list is one definition,
// and right after each load entry i of the main window's user menu. Its
// buttons only ever hide it, so the rows outlive each showing; New discards
// it.
class UserPatchbays : public fw::Window {
 public:
  UserPatchbays();

  // The one dialog, made (hidden) on first use.
  static UserPatchbays& Instance();
  static UserPatchbays* Existing();
  // Drops the dialog with its rows (New); the next use makes a fresh one.
  static void Discard();

  fw::Listbox* GridlistUserBays() const;
  fw::PushButton* ButtonOK() const;
  fw::PushButton* ButtonCancel() const;
  fw::PushButton* BottonNew() const;
  fw::PushButton* ButtonDelete() const;

  // Replaces the rows with the definitions in user.bay, refills the main
  // window's user menu and selects its first entry (which copies that
  // definition into the dimension fields). A user.bay that cannot be read
  // shows the caution message and changes nothing.
  void OpenUserBays();
  // Writes every row to user.bay, replacing the file in one step, then
  // reloads it. A file that cannot be written shows the caution message,
  // keeps both the previous file and the rows, and answers false. A file
  // that changed since it was last read here (another copy of the program
  // saved it) is moved aside first, and a message says where.
  bool SaveUserBays();

  // The current cell: the cell the list's keys act on, painted highlighted.
  std::int32_t mRow() const { return current_.row; }
  void mRow(std::int32_t v) { current_.row = v; }
  std::int32_t mColumn() const { return current_.column; }
  void mColumn(std::int32_t v) { current_.column = v; }

  // Opens the list's editor on the cell, whatever its type, and makes it the
  // current cell; a cell outside the list is left alone.
  void EditCurrentCell(std::int32_t row, std::int32_t column);

  // The rows as definitions, and a row by index ("" fields outside the list).
  QVector<PatchbayDefinition> Definitions() const;
  PatchbayDefinition Definition(int row) const;

  bool GridlistUserBays_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  void GridlistUserBays_DoubleClick();
  bool GridlistUserBays_CellClick(int row, int column, int x, int y);
  void GridlistUserBays_CellAction(int row, int column);
  bool GridlistUserBays_KeyDown(const QString& key);
  void GridlistUserBays_Open();
  void GridlistUserBays_CellGotFocus(int row, int column);
  bool GridlistUserBays_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
  void ButtonOK_Action();
  void ButtonCancel_Action();
  void BottonNew_Action();
  void ButtonDelete_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void showLoaded(const QVector<PatchbayDefinition>& rows);
  // The text being typed in the list goes into its cell.
  void commitEdit();
  void redraw(const UserBayCurrentCell& cell);
  bool currentCellInside() const;

  UserBayCurrentCell current_;
  // The file's side of the rows: what user.bay held when this dialog last
  // read or wrote it.
  UserPatchbayList file_;
};
