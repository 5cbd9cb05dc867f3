#include "document/LabelFile.h"

#include <algorithm>

#include "document/TrackedValuesTable.h"
#include "framework/TextFile.h"

namespace {

// Table rows whose missing fields are clear flags rather than empty texts:
// the merge, line and bold rows of the four text lines.
bool IsFlagRow(int row) {
  using T = TrackedValuesTable;
  return (row >= T::MergedRows && row < T::MergedRows + 4) ||
         (row >= T::BorderRows && row < T::BoldRows + 4);
}

bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
// White space that does not end a record.
bool IsBlank(QChar c) { return c.isSpace() && !IsLineEnd(c); }

bool HoldsSeparator(const QString& text) {
  return text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\r')) ||
         text.contains(QLatin1Char('\n'));
}

bool NeedsQuotes(const QString& text) {
  if (HoldsSeparator(text)) return true;
  for (QChar c : text) {
    if (!c.isSpace()) return c == QLatin1Char('"');
  }
  return false;
}

// Splits a file's text into records of fields. The separators are found
// with whole-text searches, each remembered until it is passed, so a file is
// scanned about once however many fields it has.
class RecordReader {
 public:
  explicit RecordReader(const QString& text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  // The record's first `keep` fields; the rest are read past.
  QStringList Next(qsizetype keep) {
    QStringList fields;
    fields.reserve(keep);
    for (;;) {
      const bool wanted = fields.size() < keep;
      QString field = NextField(wanted);
      if (wanted) fields << std::move(field);
      if (AtEnd()) break;
      const QChar c = text_[pos_++];
      if (c == QLatin1Char(',')) continue;
      // A line end: CR LF counts as one.
      if (c == QLatin1Char('\r') && !AtEnd() && text_[pos_] == QLatin1Char('\n')) ++pos_;
      break;
    }
    return fields;
  }

 private:
  // The first c at or after `from` (the text's size when there is none).
  qsizetype NextOf(qsizetype& found, QChar c, qsizetype from) {
    if (found < from) {
      found = text_.indexOf(c, from);
      if (found < 0) found = text_.size();
    }
    return found;
  }
  // The comma or line end that ends a raw field starting at `from`.
  qsizetype FieldEnd(qsizetype from) {
    return std::min({NextOf(comma_, QLatin1Char(','), from), NextOf(cr_, QLatin1Char('\r'), from),
                     NextOf(lf_, QLatin1Char('\n'), from)});
  }

  // Leaves pos_ on the comma or line end after the field, or at the end.
  // A field not wanted is passed over without being copied.
  QString NextField(bool wanted) {
    const qsizetype start = pos_;
    qsizetype p = start;
    while (p < text_.size() && IsBlank(text_[p])) ++p;
    if (p < text_.size() && text_[p] == QLatin1Char('"')) {
      if (auto quoted = Quoted(p, wanted)) return *quoted;
    }
    // Raw: up to the next comma or line end, trimmed.
    p = FieldEnd(start);
    pos_ = p;
    if (!wanted) return {};
    return QStringView(text_).mid(start, p - start).trimmed().toString();
  }

  // A well-formed quoted field opening at p: its closing quote followed by
  // nothing but blanks up to a comma, a line end or the end of the text.
  std::optional<QString> Quoted(qsizetype p, bool wanted) {
    QString content;
    for (qsizetype q = p + 1;;) {
      const qsizetype quote = NextOf(quote_, QLatin1Char('"'), q);
      if (quote >= text_.size()) return std::nullopt;  // never closed
      if (wanted) content += QStringView(text_).mid(q, quote - q);
      if (quote + 1 < text_.size() && text_[quote + 1] == QLatin1Char('"')) {
        if (wanted) content += QLatin1Char('"');
        q = quote + 2;
        continue;
      }
      q = quote + 1;  // past the closing quote
      while (q < text_.size() && IsBlank(text_[q])) ++q;
      if (q < text_.size() && text_[q] != QLatin1Char(',') && !IsLineEnd(text_[q]))
        return std::nullopt;
      pos_ = q;
      // Blanks around a text are trimmed as for an unquoted field; only a
      // text that had to be quoted for its comma or line break keeps them.
      if (!HoldsSeparator(content)) return content.trimmed();
      return content;
    }
  }

  const QString& text_;
  qsizetype pos_ = 0;
  // The last separators found; -1 before the first search.
  qsizetype comma_ = -1, cr_ = -1, lf_ = -1, quote_ = -1;
};

QStringList Padded(QStringList fields, const QString& filler) {
  while (fields.size() < LabelDocument::Columns) fields << filler;
  return fields;
}

void WriteRecord(QString& out, const QStringList& fields) {
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) out += QLatin1Char(',');
    out += LabelFile::Field(fields[i]);
  }
  out += QLatin1Char('\n');
}

}  // namespace

namespace LabelFile {

QString Field(const QString& text) {
  if (!NeedsQuotes(text)) return text;
  QString quoted = text;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Write(const LabelDocument& document) {
  QString out;
  out.reserve(8192);
  for (const QStringList& line : document.lines) WriteRecord(out, line);
  for (const QStringList& row : document.table) WriteRecord(out, row);
  return out;
}

std::optional<LabelDocument> Read(const QString& text) {
  RecordReader reader(text);
  QVector<QStringList> records;
  while (records.size() < RecordsRead && !reader.AtEnd())
    records << reader.Next(LabelDocument::Columns);
  if (records.size() < RecordsRead) return std::nullopt;

  LabelDocument document;
  for (int line = 0; line < LabelDocument::LineCount; ++line)
    document.lines[std::size_t(line)] = Padded(std::move(records[line]), {});
  for (int row = 0; row < TableRowsRead; ++row)
    document.table << Padded(std::move(records[LabelDocument::LineCount + row]),
                             IsFlagRow(row) ? QStringLiteral("0") : QString());
  return document;
}

std::optional<Refusal> Refused(const QByteArray& fileBytes) {
  if (fileBytes.size() > MaxFileBytes) return Refusal::TooLarge;
  if (fileBytes.contains('\0')) return Refusal::NotText;
  return std::nullopt;
}

QString RefusalMessage(Refusal refusal) {
  if (refusal == Refusal::TooLarge)
    return QStringLiteral(
        "The file could not be saved: a Label File holds at most 4 MB, and this label needs "
        "more. Shorten its longest texts, then save again.");
  return QStringLiteral(
      "The file could not be saved: a text of this label holds a NUL character, which a Label "
      "File cannot hold.");
}

QByteArray Bytes(const LabelDocument& document) {
  return fw::TextOutputStream::FileBytes(Write(document));
}

bool WriteFile(const QString& path, const LabelDocument& document,
               std::optional<Refusal>* refused) {
  const QString text = Write(document);
  if (const auto why = Refused(fw::TextOutputStream::FileBytes(text))) {
    if (refused) *refused = why;
    return false;
  }
  auto out = fw::TextOutputStream::Create(path);
  if (!out) return false;
  out->Write(text);
  return out->Close();
}

}  // namespace LabelFile

namespace {

std::optional<LabelDocument> ReadChecked(fw::TextInputStream& in) {
  if (!in.IsText()) return std::nullopt;
  auto document = LabelFile::Read(in.ReadAll());
  if (document && LabelFile::Refused(LabelFile::Bytes(*document))) return std::nullopt;
  return document;
}

}  // namespace

namespace LabelFile {

std::optional<LabelDocument> ReadFile(const QString& path) {
  auto in = fw::TextInputStream::Open(path, MaxFileBytes);
  if (!in) return std::nullopt;
  return ReadChecked(*in);
}

std::optional<LabelDocument> ReadBytes(const QByteArray& bytes) {
  if (Refused(bytes)) return std::nullopt;
  return ReadChecked(*fw::TextInputStream::FromBytes(bytes));
}

}  // namespace LabelFile
