#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "framework/OutputFile.h"

namespace fw {

// A text file being written, whole or not at all (see OutputFile): the file
// on disk is replaced only when Close succeeds, so a failed write leaves the
// previous file as it was.
class TextOutputStream {
 public:
  // Null when the file cannot be created.
  static std::unique_ptr<TextOutputStream> Create(const QString& path);
  void Write(const QString& text);
  void WriteLine(const QString& text);  // text then LF
  // The bytes a file written with this whole text holds.
  static QByteArray FileBytes(const QString& text);
  // Commits the file; false when anything failed.
  bool Close();

  // Test seam: a save that fails on purpose, as OutputFile::FailNext.
  using Failure = OutputFile::Failure;
  static void FailNext(Failure failure, const QString& path = {},
                       std::function<void()> meanwhile = {}) {
    OutputFile::FailNext(failure, path, std::move(meanwhile));
  }
  static bool FailurePending() { return OutputFile::FailurePending(); }

 private:
  explicit TextOutputStream(const QString& path);
  OutputFile file_;
  bool ok_ = true;
  bool closed_ = false;
  bool started_ = false;  // some text was written
};

// A text file being read, as UTF-8 (a byte-order mark is skipped). Lines
// end at CR, LF or CR LF.
class TextInputStream {
 public:
  // Utf8: UTF-8 only. AnyText: UTF-8, UTF-16 after its byte-order mark,
  // and otherwise line by line: a line that is UTF-8 as UTF-8, any other
  // with each byte as one character of Windows-1252 (Latin-1 with the
  // printable characters it puts at 0x80 to 0x9F), so a text from an older
  // editor still reads, and so does the rest of a file one such line was
  // added to.
  enum class Encoding { Utf8, AnyText };
  // Null when the file cannot be opened, is not a file or is larger than
  // maxBytes.
  static std::unique_ptr<TextInputStream> Open(const QString& path, qint64 maxBytes = 1 << 20,
                                               Encoding encoding = Encoding::Utf8);
  // The same reading of bytes already in memory.
  static std::unique_ptr<TextInputStream> FromBytes(const QByteArray& bytes,
                                                    Encoding encoding = Encoding::Utf8);
  bool EndOfFile() const { return pos_ >= text_.size(); }
  QString ReadLine();
  QString ReadAll();
  void Close() { pos_ = text_.size(); }
  // Whether the bytes were text in the encoding asked for, without a NUL
  // character.
  bool IsText() const { return isText_; }

 private:
  QString text_;
  qsizetype pos_ = 0;
  bool isText_ = true;
};

}  // namespace fw
