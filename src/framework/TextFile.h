#pragma once
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace fw {

// A text file being written. The file on disk is replaced only when Close
// succeeds, so a failed write leaves the previous file as it was.
class TextOutputStream {
 public:
  // Null when the file cannot be created.
  static std::unique_ptr<TextOutputStream> Create(const QString& path);
  void Write(const QString& text);
  void WriteLine(const QString& text);  // text then LF
  // Commits the file; false when anything failed.
  bool Close();
  ~TextOutputStream();

 private:
  explicit TextOutputStream(const QString& path);
  QSaveFile file_;
  bool ok_ = true;
  bool closed_ = false;
};

// A text file being read, as UTF-8 (a byte-order mark is skipped). Lines
// end at CR, LF or CR LF.
class TextInputStream {
 public:
  // Null when the file cannot be opened, is not a file or is larger than
  // maxBytes.
  static std::unique_ptr<TextInputStream> Open(const QString& path, qint64 maxBytes = 1 << 20);
  bool EndOfFile() const { return pos_ >= text_.size(); }
  QString ReadLine();
  QString ReadAll();
  void Close() { pos_ = text_.size(); }
  // Whether the bytes were valid UTF-8 without NUL bytes.
  bool IsText() const { return isText_; }

 private:
  QString text_;
  qsizetype pos_ = 0;
  bool isText_ = true;
};

}  // namespace fw
