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
// back unchanged. On reading, every field that holds neither a comma nor a
// line break is trimmed of the blanks around it, quoted or not, so what the
// reader reads the writer writes back unchanged.
//
// Reading takes CR, LF or CR LF as a record's end and skips a byte-order
// mark. It counts records, not lines (a quoted line break stays inside its
// field), needs 49 of them and ignores the rest, pads a short record (with
// "0" in the merge, line and bold rows) and ignores surplus fields.
namespace LabelFile {

// The records the reader takes: the label lines and table rows 0 to 44.
constexpr int TableRowsRead = 45;
constexpr int RecordsRead = LabelDocument::LineCount + TableRowsRead;
// What a Label File may hold, one rule for the reader and the writer: at
// most MaxFileBytes of UTF-8 text without a NUL character. The limit is far
// above any label: 196 labels of 1,000 characters each, all quoted, take
// less than a sixth of it.
constexpr qint64 MaxFileBytes = qint64(4) << 20;
enum class Refusal { TooLarge, NotText };
// Why a file of these bytes breaks the rule; nothing when it keeps it.
std::optional<Refusal> Refused(const QByteArray& fileBytes);
// What Save tells the user about a document it refuses.
QString RefusalMessage(Refusal refusal);

// One field as written.
QString Field(const QString& text);
// The whole file's text: every line, then every table row.
QString Write(const LabelDocument& document);
// The document a file's text holds; nothing when it holds fewer than 49
// records.
std::optional<LabelDocument> Read(const QString& text);

// The bytes of the file the document is saved as.
QByteArray Bytes(const LabelDocument& document);

// Replaces the file at path in one step; false (the old file untouched)
// when the file would break the rule (refused then says why) or it cannot
// be created or written.
bool WriteFile(const QString& path, const LabelDocument& document,
               std::optional<Refusal>* refused = nullptr);
// Nothing when the file cannot be opened, breaks the rule, is not a Label
// File, or holds a document whose file, written again, would break the rule
// (which only a file of many quoted quotes can): whatever Open accepts,
// Save can write back.
std::optional<LabelDocument> ReadFile(const QString& path);
// The same for a file's bytes.
std::optional<LabelDocument> ReadBytes(const QByteArray& bytes);

}  // namespace LabelFile
