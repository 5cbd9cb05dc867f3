#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

#include "document/PatchbayDefinition.h"

// The user's patchbay definitions file: plain text in the program's folder,
// one definition per line, its five fields joined by ",", every line ended
// by LF; no header, no quoting. An empty list is an empty file.
//
// One rule for what the file may hold serves the reader and the writer: at
// most MaxFileBytes, no NUL character. The writer writes UTF-8; the reader
// also takes UTF-16 after a byte-order mark and, failing both, reads each
// line that is not UTF-8 as Windows-1252, so a file from an older editor
// keeps its definitions, and so do the UTF-8 lines of a file one such line
// was added to. A file that is there and still cannot be read is never
// written over: it is moved aside before a new one is written.
class UserBayFile {
 public:
  static inline const QString FileName = QStringLiteral("user.bay");
  // Larger files are refused: no list of patchbays comes near it.
  static constexpr qint64 MaxFileBytes = 1 << 20;
  // Shown when the file is missing.
  static inline const QString CannotLocateMessage = QStringLiteral(
      "Cannot locate user.bay.  Please locate this file and put it inside the Folder where your "
      "program resides.");
  // The endings MoveAside gives a file that could not be read, and one that
  // another copy of the program wrote since this one last read the file.
  static inline const QString UnreadableSuffix = QStringLiteral(".unreadable");
  static inline const QString OtherCopySuffix = QStringLiteral(".other-copy");

  // What reading the file found.
  enum class State {
    Read,        // the definitions are in rows
    Missing,     // no file of that name
    TooLarge,    // larger than MaxFileBytes, or would be once written again
    NotText,     // a NUL character, or a UTF-16 text that does not decode
    Unopenable,  // there, but the program may not open it
  };
  struct Contents {
    State state = State::Missing;
    QVector<PatchbayDefinition> rows;
    // The file's bytes as read (none when it is missing or was not opened):
    // what tells whether it changed since.
    QByteArray bytes;
  };

  // The file in the program's folder.
  static QString Path();
  // Asks the program's folder to carry the starter file along when it has to
  // move away from the executable. Run once at start-up.
  static void DeclareSeedFile();

  // Lines may end in LF, CR or CR LF; blank lines are skipped. Fields are
  // trimmed; a line with fewer than five fields gives empty fields, surplus
  // fields are dropped.
  static Contents Load(const QString& path);
  static Contents LoadBytes(const QByteArray& bytes);
  // The definitions, or nothing when the file could not be read.
  static std::optional<QVector<PatchbayDefinition>> Read(const QString& path);
  static std::optional<QVector<PatchbayDefinition>> ReadBytes(const QByteArray& bytes);
  // What the user is told about the file at path, which was not read.
  static QString Message(State state, const QString& path);

  // The bytes of a file of these rows. A "," or line break inside a field
  // is written as a blank, so each definition reads back as one line of
  // five fields, and so is a NUL, which the reader refuses.
  static QByteArray Bytes(const QVector<PatchbayDefinition>& rows);
  // Replaces the file in one step; false (the old file kept) when it cannot
  // be written or would be larger than MaxFileBytes.
  static bool Write(const QString& path, const QVector<PatchbayDefinition>& rows);
  // How many names MoveAside tries: user.bay.unreadable, then -2 to -1000.
  static constexpr int MaxAsideNames = 1000;
  // The file MoveAside moves for path, in the system's bytes: path itself,
  // or where path is a link, the file the link names, in its own folder
  // and under its own name, which is kept through the link.
  static QByteArray FileToMoveAside(const QString& path);
  // A file moved aside, in the system's bytes: where it was, where it is.
  struct Moved {
    QByteArray from, to;
  };
  // Renames that file (FileToMoveAside) to the first free name of
  // <its name><suffix>, <its name><suffix>-2, ... up to MaxAsideNames
  // beside it, never replacing one; nothing when it could not be moved
  // (namesTaken, when given, tells whether every name was taken).
  static std::optional<Moved> MoveAside(const QString& path,
                                        const QString& suffix = UnreadableSuffix,
                                        bool* namesTaken = nullptr);
  // Puts a file moved aside back where it was, unless another file took
  // that name meanwhile; false when it could not.
  static bool PutBack(const Moved& moved);
  // Writes bytes, what the file at path was found to hold, into a new file
  // beside it under the first free name of user.bay<suffix>,
  // user.bay<suffix>-2, ..., made anew (never over another file, nor
  // through a link) with that file's permission bits exactly (owner-only
  // when it is gone), and leaves the file at path as it is; the new path,
  // or "" when the copy could not be written whole, which leaves nothing
  // of it.
  static QString KeepCopy(const QString& path, const QByteArray& bytes,
                          const QString& suffix = OtherCopySuffix);
};
