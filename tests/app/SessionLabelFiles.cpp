#include "SessionLabelFiles.h"

#include <QFile>
#include <optional>

#include "SessionDrafting.h"

namespace session {

namespace {

// The table's rows a Label File holds; a saved file has rows up to 85,
// which the reader leaves.
constexpr int kFileRows = 45, kSavedRows = 86;

bool Blank(QChar c) { return c == ' ' || c == '\t'; }

Bay PickShape(Dice& dice) {
  static const std::vector<Bay> shapes = {
      {"7", "7", "48", "10"},     {"5", "6.65", "48", "8"}, {"5", "6.58", "48", "6"},
      {"8", "12.2", "24", "0"},   {"6", "7", "40", "5"},    {"10", "8", "44", "0"},
      {"3.5", "9", "36", ""},     {"14", "6", "47", "10"},  {"1", "8", "21", "5"},
      {"12", "15.5", "22", "12"}, {"7", "7.5", "48", "13"}, {"4", "4", "20", "0"}};
  return shapes[std::size_t(dice.Pick(int(shapes.size())))];
}

// Texts in most cells of the four lines, lines and bold now and then, and
// a pair here and there, sometimes a pair next to a pair: one block of
// three. A block's later cells hold no text, and no block takes in the gap
// column or runs past the `shown` columns.
void WriteLabelLines(Document& d, Dice& dice, int shown, int gap) {
  const auto set = [&d](int row, int c, const QString& t) { d.rows[row][std::size_t(c)] = t; };
  for (int line = 0; line < 4; ++line) {
    const int mergeRow = 4 + line;
    for (int c = 0; c < kColumns; ++c) {
      if (dice.Pick(10) < 8)
        d.texts[std::size_t(line)][std::size_t(c)] = RandomText(dice, 40, true);
      if (dice.Pick(10) == 0) set(10 + line, c, "1");
      if (dice.Pick(10) == 0) set(14 + line, c, "1");
      const bool mergeable = c + 1 < shown && c != gap && c != gap - 1;
      if (mergeable && dice.Pick(8) == 0) {
        set(mergeRow, c, "1");
        if (c + 2 < shown && c + 1 != gap - 1 && dice.Pick(4) == 0) set(mergeRow, ++c, "1");
        if (c + 1 < kColumns) d.texts[std::size_t(line)][std::size_t(c) + 1] = "";
        ++c;
      }
    }
  }
}

// The colour codes, some of them no colour the buttons give, and rows no
// command uses, which are kept as they come.
void WriteColoursAndUnusedRows(Document& d, Dice& dice) {
  const auto set = [&d](int row, int c, const QString& t) { d.rows[row][std::size_t(c)] = t; };
  static const QStringList codes = {"0", "1", "2", "3", "4", "", "1", "4"};
  for (int row = 22; row < 26; ++row)
    for (int c = 0; c < kColumns; ++c) set(row, c, codes[dice.Pick(int(codes.size()))]);
  for (int row : {0, 1, 2, 3, 18, 19, 20, 21, 26, 30, 44})
    if (dice.Pick(3) == 0) set(row, dice.Pick(kColumns), RandomText(dice, 8, true));
}

// Row 8's captions and the settings row: the dimensions, a font, a size,
// the client fields and the notes, each now and then left empty, and
// sometimes a copy reference within the `shown` columns.
void WriteSettings(Document& d, Dice& dice, const Bay& b, int shown) {
  const auto set = [&d](int row, int c, const QString& t) { d.rows[row][std::size_t(c)] = t; };
  const QStringList captions = {
      "Height", "Width", "Points", "Group Spacing", "Font", "Point", "Name", "PB#",  "Notes", "",
      "",       "",      "",       "CPY:",          "R0/1", "Rows",  "Col",  "Strt", "Grid"};
  for (int c = 0; c < captions.size(); ++c) set(8, c, captions[c]);
  set(9, 0, b.height);
  set(9, 1, b.width);
  set(9, 2, b.points);
  set(9, 3, b.gaps);
  set(9, 4, dice.Pick(3) ? kFonts[dice.Pick(int(kFonts.size()))] : QString());
  static const QStringList sizes = {"10", "12", "9", "14", "8"};
  set(9, 5, dice.Pick(6) == 0 ? QString() : sizes[dice.Pick(int(sizes.size()))]);
  set(9, 6, dice.Pick(4) ? RandomText(dice, 20, false) : QString());
  set(9, 7, dice.Pick(4) ? QString::number(1 + dice.Pick(99)) : QString());
  set(9, 8, dice.Pick(3) ? RandomText(dice, 30, true) : QString());
  if (dice.Pick(3) == 0) {
    const int rows = 1 + dice.Pick(2), cols = rows == 2 ? 1 + dice.Pick(3) : 1 + dice.Pick(4);
    set(9, 14, QString::number(dice.Pick(2)));
    set(9, 15, QString::number(rows));
    set(9, 16, QString::number(cols));
    set(9, 17, QString::number(dice.Pick(shown - cols)));
    set(9, 18, QString::number(1 + dice.Pick(2)));
  }
}

// The document written by the format's rules, with the spare rows of a
// saved file or without.
QString Written(const Document& d, bool spareRows) {
  const auto field = [](const QString& t) {
    const QString trimmed = TrimBlanks(t);
    if (t.contains(',') || t.contains('\n') || t.contains('\r') || trimmed.startsWith('"'))
      return '"' + QString(t).replace("\"", "\"\"") + '"';
    return t;
  };
  QString text;
  const auto record = [&](const std::array<QString, kColumns>& cells) {
    QStringList fields;
    for (const QString& t : cells) fields << field(t);
    text += fields.join(',') + '\n';
  };
  for (const auto& line : d.texts) record(line);
  for (int r = 0; r < kFileRows; ++r) record(d.rows.at(r));
  if (spareRows) {
    const std::array<QString, kColumns> spare;
    for (int r = kFileRows; r < kSavedRows; ++r) record(spare);
  }
  return text;
}

// A quoted field from `at` (its blanks before the quote included): its
// text and where it ends, when it closes before a comma or a line end.
struct QuotedText {
  QString value;
  int end = 0;
};
std::optional<QuotedText> QuotedField(const QString& text, int at) {
  const int n = int(text.size());
  int k = at;
  while (k < n && Blank(text[k])) ++k;
  if (k >= n || text[k] != '"') return std::nullopt;
  QString value;
  bool closed = false;
  for (++k; k < n;) {
    if (text[k] == '"') {
      if (k + 1 < n && text[k + 1] == '"') {
        value += '"';
        k += 2;
        continue;
      }
      closed = true;
      ++k;
      break;
    }
    value += text[k++];
  }
  while (k < n && Blank(text[k])) ++k;
  if (!closed || !(k == n || text[k] == ',' || text[k] == '\n' || text[k] == '\r'))
    return std::nullopt;
  const bool keepsBlanks = value.contains(',') || value.contains('\n') || value.contains('\r');
  return QuotedText{keepsBlanks ? value : TrimBlanks(value), k};
}

}  // namespace

Document WriteLabelFile(const QString& path, Dice& dice) {
  Document d;
  const Bay b = PickShape(dice);
  const int points = int(ReadNumber(b.points));
  const int shown = QString(b.gaps) == "0" ? points : points + 1;
  const int gap = ReadNumber(b.gaps) != 0 ? points / 2 : -1;
  for (auto& row : d.texts) row.fill("");
  for (int r = 0; r < kFileRows; ++r) d.rows[r].fill("");
  for (int r : {4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17}) d.rows[r].fill("0");
  WriteLabelLines(d, dice, shown, gap);
  WriteColoursAndUnusedRows(d, dice);
  WriteSettings(d, dice, b, shown);
  const bool spareRows = dice.Pick(2) != 0;
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Written(d, spareRows).toUtf8());
  return d;
}

std::vector<QStringList> ReadRecords(const QString& text) {
  std::vector<QStringList> records;
  QStringList fields;
  QString field;
  int i = 0;
  const int n = int(text.size());
  bool atStart = true;
  while (i <= n) {
    if (atStart) {
      if (const std::optional<QuotedText> quoted = QuotedField(text, i)) {
        fields << quoted->value;
        i = quoted->end;
        if (i < n && text[i] == ',') {
          ++i;
          continue;
        }
        records.push_back(fields);
        fields.clear();
        if (i < n && text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
        if (i >= n) break;
        continue;
      }
      atStart = false;
    }
    if (i == n || text[i] == '\n' || text[i] == '\r' || text[i] == ',') {
      fields << TrimBlanks(field);
      field.clear();
      const bool comma = i < n && text[i] == ',';
      if (!comma) {
        records.push_back(fields);
        fields.clear();
        if (i < n && text[i] == '\r') ++i;
        if (i >= n) break;
      }
      ++i;
      atStart = true;
      if (!comma && i >= n) break;
      continue;
    }
    field += text[i++];
  }
  return records;
}

}  // namespace session
