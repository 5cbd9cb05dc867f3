#pragma once
#include <QString>
#include <QVector>
#include <optional>

#include "document/PatchbayDefinition.h"

// The user's patchbay definitions file: plain text in the program's folder,
// one definition per line, its five fields joined by ",", every line ended
// by LF; no header, no quoting. An empty list is an empty file.
class UserBayFile {
 public:
  static inline const QString FileName = QStringLiteral("user.bay");
  // Shown when the file can be neither read nor written.
  static inline const QString CannotLocateMessage = QStringLiteral(
      "Cannot locate user.bay.  Please locate this file and put it inside the Folder where your "
      "program resides.");

  // The file in the program's folder.
  static QString Path();
  // Asks the program's folder to carry the starter file along when it has to
  // move away from the executable. Run once at start-up.
  static void DeclareSeedFile();

  // The definitions of the file; nothing when it cannot be opened, is larger
  // than 1 MiB or is not UTF-8 text (invalid bytes, NUL bytes, UTF-16), so
  // such a file is refused like a missing one. Lines may end in LF, CR or
  // CR LF; blank lines are skipped. Fields are trimmed; a line with fewer
  // than five fields gives empty fields, surplus fields are dropped.
  static std::optional<QVector<PatchbayDefinition>> Read(const QString& path);
  // The same for a file's bytes.
  static std::optional<QVector<PatchbayDefinition>> ReadBytes(const QByteArray& bytes);

  // Replaces the file in one step; false (the old file kept) when it cannot
  // be written. A "," or line break inside a field is written as a blank, so
  // each definition reads back as one line of five fields.
  static bool Write(const QString& path, const QVector<PatchbayDefinition>& rows);
};
