#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/Control.h"
#include "framework/TextStyle.h"

class QComboBox;

namespace fw {

// A pop-up menu of text rows with one selected row (ListIndex, -1 none).
//
// Change is raised on every assignment of ListIndex from code, before the
// assignment returns, even when the index does not change, and on every
// choice by the user, the same row included. Adding and removing rows raise
// nothing.
//
// A click takes no keyboard focus; Tab does.
class PopupMenu : public Control, public TextStyle {
 public:
  explicit PopupMenu(const QString& name = {});

  void AddRow(const QString& text);
  void AddRows(const QStringList& texts);
  // Removes a row; OutOfBoundsException for a row that does not exist.
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const;
  // The text of a row; OutOfBoundsException for a row that does not exist.
  QString List(int row) const;
  void List(int row, const QString& text);
  // The selected row's text, "" when none.
  QString Text() const;

  int ListIndex() const { return index_; }
  // -1 selects nothing; OutOfBoundsException for an index outside -1 to
  // ListCount - 1.
  void ListIndex(int index);

  // Chooses a row as the user would.
  void Choose(int row);
  // True while the change event of a choice by the user runs; false for an
  // index set by code (also one set from inside that event).
  bool ChosenByUser() const { return byUser_; }

  std::function<void()> onChange;

  QComboBox* ComboBox() const;

  // Rows too wide for the closed menu are shown smaller (see TextFit.h).
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  virtual void Event_Change();
  void TextStyleChanged() override;
  void DeclareProperties(PropertyTable& table) override;

 private:
  void showIndex();
  // Raises Change with ChosenByUser as given, restoring it afterwards.
  void raiseChange(bool byUser);
  int index_ = -1;
  bool byUser_ = false;
};

}  // namespace fw
