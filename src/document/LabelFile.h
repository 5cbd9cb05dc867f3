#pragma once
#include <QString>
#include <optional>

#include "document/LabelDocument.h"

// The Label File: UTF-8 text, one record per line ended by LF, fields joined
// by ",". Records 1 to 4 are the label lines, then one record per table row.
//
// A field is written as the cell holds it, except one that holds a comma, a
// CR or an LF, or whose first non-blank character is a double quote: that
// one is written in double quotes with its inner quotes doubled, so it reads
// back unchanged. Every other field is trimmed of white space on reading.
//
// Reading takes CR, LF or CR LF as a record's end and skips a byte-order
// mark. It counts records, not lines (a quoted line break stays inside its
// field), needs 49 of them and ignores the rest, pads a short record (with
// "0" in the merge, line and bold rows) and ignores surplus fields.
namespace LabelFile {

// The records the reader takes: the label lines and table rows 0 to 44.
constexpr int TableRowsRead = 45;
constexpr int RecordsRead = LabelDocument::LineCount + TableRowsRead;
// Larger files are not Label Files.
constexpr qint64 MaxFileBytes = 1 << 20;

// One field as written.
QString Field(const QString& text);
// The whole file's text: every line, then every table row.
QString Write(const LabelDocument& document);
// The document a file's text holds; nothing when it holds fewer than 49
// records.
std::optional<LabelDocument> Read(const QString& text);

// Replaces the file at path in one step; false (the old file untouched)
// when it cannot be created or written.
bool WriteFile(const QString& path, const LabelDocument& document);
// Nothing when the file cannot be opened, is larger than MaxFileBytes, is
// not text or is not a Label File.
std::optional<LabelDocument> ReadFile(const QString& path);
// The same for a file's bytes.
std::optional<LabelDocument> ReadBytes(const QByteArray& bytes);

}  // namespace LabelFile
