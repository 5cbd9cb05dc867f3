#pragma once
#include <QStringList>
#include <QVector>

#include "document/PatchbayDefinition.h"
#include "document/UserBayFile.h"

// The user's patchbay definitions while the program runs: what was last
// loaded from user.bay plus the edits made since. The dialog shows and edits
// these rows; only Save writes them to the file. Reads outside the list give
// empty texts and writes outside it are ignored, so a menu entry that
// outlived its row reads as an empty definition.
//
// The list also keeps what user.bay held when it last read the file, so a
// save notices a file another copy of the program wrote in the meantime
// (each copy holds its own document, so a user with two Label Files runs
// two) and keeps that copy's definitions rather than writing over them.
class UserPatchbayList {
 public:
  // Replaces the rows with those of user.bay. When the file is missing or
  // cannot be read, shows the caution message that says which, keeps the
  // rows and answers false.
  bool OpenUserBays();
  // Writes the rows to user.bay, replacing it in one step (through a link,
  // with its permissions), and reloads it. A user.bay that is there but
  // cannot be read is first moved aside. One that is not what this list
  // last read (another copy of the program wrote it, or it appeared since)
  // is first copied, as found, to a new user.bay.other-copy file, which a
  // message names once the rows are saved. When the file cannot be
  // written, shows a caution message that says what happened, leaves the
  // old file and the rows as they were (and no copy) and answers false.
  // True once the file is written, also when reading it back fails (which
  // says so itself and leaves the rows as written).
  bool SaveUserBays();

  int RowCount() const { return int(rows_.size()); }
  const QVector<PatchbayDefinition>& Rows() const { return rows_; }
  PatchbayDefinition Row(int row) const;
  QString Cell(int row, int column) const;
  void Cell(int row, int column, const QString& text);
  void AddRow(const PatchbayDefinition& definition = {});
  void RemoveRow(int row);
  void ReplaceRows(const QVector<PatchbayDefinition>& rows) { rows_ = rows; }
  // The menu entries: each row's Name, in row order.
  QStringList Names() const;

 private:
  QVector<PatchbayDefinition> rows_;
  // What user.bay held at the last read: missing until this list reads it,
  // so a file it never saw is never written over either.
  UserBayFile::State seenState_ = UserBayFile::State::Missing;
  QByteArray seenBytes_;
};
