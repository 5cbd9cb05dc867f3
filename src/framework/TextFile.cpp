#include "framework/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace fw {

TextOutputStream::TextOutputStream(const QString& path) : file_(path) {}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const QString& path) {
  std::unique_ptr<TextOutputStream> out(new TextOutputStream(path));
  if (!out->file_.Open()) return nullptr;
  return out;
}

QByteArray TextOutputStream::FileBytes(const QString& text) {
  QByteArray bytes = text.toUtf8();
  // A file whose text begins with U+FEFF gets a byte-order mark first: the
  // reader drops one mark and keeps the text's own.
  if (text.startsWith(QChar(0xFEFF))) bytes.prepend("\xEF\xBB\xBF");
  return bytes;
}

void TextOutputStream::Write(const QString& text) {
  if (closed_ || !ok_) return;
  const QByteArray bytes = started_ ? text.toUtf8() : FileBytes(text);
  if (!text.isEmpty()) started_ = true;
  if (file_.write(bytes) != bytes.size()) ok_ = false;
}

void TextOutputStream::WriteLine(const QString& text) { Write(text + QLatin1Char('\n')); }

bool TextOutputStream::Close() {
  if (closed_) return ok_;
  closed_ = true;
  if (!ok_) file_.Cancel();
  ok_ = ok_ && file_.Commit();
  return ok_;
}

std::unique_ptr<TextInputStream> TextInputStream::Open(const QString& path, qint64 maxBytes,
                                                       Encoding encoding) {
  QFileInfo info(path);
  if (!info.isFile() || info.size() > maxBytes) return nullptr;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  // Sized by the file, not by the limit: a small file costs no buffer of
  // the largest size. A file that grew since it was measured reads on, up
  // to one byte past the limit.
  QByteArray bytes = f.read(info.size() + 1);
  while (bytes.size() <= maxBytes) {
    const QByteArray more = f.read(std::min<qint64>(1 << 16, maxBytes + 1 - bytes.size()));
    if (more.isEmpty()) break;
    bytes += more;
  }
  if (bytes.size() > maxBytes) return nullptr;
  return FromBytes(bytes, encoding);
}

namespace {

// Windows-1252 at 0x80 to 0x9F; the five bytes it leaves free keep their
// Latin-1 meaning.
const char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    *out++ = u >= 0x80 && u < 0xA0 ? QChar(kWindows1252High[u - 0x80]) : QChar(u);
  }
  return text;
}

// Whether every surrogate is half of a pair: the UTF-16 decoder lets a
// lone one through, and no file could be written back with it.
bool pairedSurrogates(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    else if (text[i].isSurrogate()) return false;
  }
  return true;
}

// Line by line: a line that is UTF-8 reads as UTF-8, any other as
// Windows-1252, so a line added by an older editor leaves the others as
// they were written. CR and LF are the same bytes in both and never part
// of a longer UTF-8 character, so the lines split alike.
QString fromUtf8OrWindows1252ByLine(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype start = 0; start <= bytes.size();) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const QByteArrayView line = bytes.sliced(start, end - start);
    // A mark at the start of a line is text (U+FEFF), as anywhere in a
    // whole file of UTF-8 after its own mark.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text += line.isValidUtf8() ? QString(utf8(line)) : fromWindows1252(line);
    if (end < bytes.size()) text += QLatin1Char(bytes[end]);
    start = end + 1;
  }
  return text;
}

// Any text but UTF-8: UTF-16 after its mark, otherwise each line as UTF-8
// or Windows-1252.
std::pair<QString, bool> decodeOther(const QByteArray& bytes) {
  const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
  if (!little && !big) {
    // A UTF-8 mark at the start of the file is not part of the text.
    const qsizetype mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return {fromUtf8OrWindows1252ByLine(QByteArrayView(bytes).sliced(mark)), true};
  }
  QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                         QStringDecoder::Flag::Stateless);
  QString text = decoder(QByteArrayView(bytes).sliced(2));
  // A last byte without its pair is a character cut in two.
  const bool whole = bytes.size() % 2 == 0;
  return {std::move(text), whole && !decoder.hasError() && pairedSurrogates(text)};
}

}  // namespace

std::unique_ptr<TextInputStream> TextInputStream::FromBytes(const QByteArray& bytes,
                                                            Encoding encoding) {
  std::unique_ptr<TextInputStream> in(new TextInputStream);
  // The decoder keeps a leading mark as U+FEFF; exactly one is dropped, so a
  // text that itself begins with U+FEFF (written after a mark) reads back.
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  in->text_ = decoder(bytes);
  in->isText_ = !decoder.hasError() && !bytes.contains('\0');
  if (bytes.startsWith("\xEF\xBB\xBF")) in->text_.remove(0, 1);
  if (!in->isText_ && encoding == Encoding::AnyText) {
    auto [text, decoded] = decodeOther(bytes);
    in->text_ = std::move(text);
    in->isText_ = decoded && !in->text_.contains(QChar(0));
  }
  return in;
}

QString TextInputStream::ReadLine() {
  const qsizetype start = pos_;
  while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
  QString line = text_.mid(start, pos_ - start);
  if (pos_ < text_.size()) {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return line;
}

QString TextInputStream::ReadAll() {
  QString rest = text_.mid(pos_);
  pos_ = text_.size();
  return rest;
}

}  // namespace fw
