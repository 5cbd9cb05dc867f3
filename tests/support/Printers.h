#pragma once
// How Qt's strings and the framework's values read in GoogleTest's messages.
// Every test program compiles every file with this header first (see
// tests/CMakeLists.txt): a printer seen by some files and not by others
// would print the same type two ways, whichever the linker kept.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>
#include <string>

#include "framework/OutputFile.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << ::testing::PrintToString(s.toStdString());
}

inline void PrintTo(QChar c, std::ostream* os) { PrintTo(QString(c), os); }

inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < list.size(); ++i) {
    *os << (i ? ", " : " ");
    PrintTo(list[i], os);
  }
  *os << (list.isEmpty() ? "}" : " }");
}

// Bytes as a quoted string, unprintable ones escaped.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << ::testing::PrintToString(std::string(b.constData(), std::size_t(b.size())));
}

// A string literal compared with bytes or a string reads as its text, not
// as the address GoogleTest prints for a pointer compared with another type.
namespace testing::internal {
template <>
class FormatForComparison<const char*, QByteArray> {
 public:
  static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
template <>
class FormatForComparison<const char*, QString> {
 public:
  static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
}  // namespace testing::internal

// Permission bits (rwx for owner, group and others, and the special bits
// above them), compared as they are and printed in octal ("0644"), where a
// bare mode_t would print in decimal.
struct FileMode {
  unsigned bits = 0;
  friend bool operator==(FileMode a, FileMode b) { return a.bits == b.bits; }
  friend bool operator!=(FileMode a, FileMode b) { return a.bits != b.bits; }
};

inline void PrintTo(FileMode mode, std::ostream* os) {
  char octal[16];
  std::snprintf(octal, sizeof octal, "0%03o", mode.bits);
  *os << octal;
}

namespace fw {

inline void PrintTo(OutputFile::Failure f, std::ostream* os) {
  *os << (f == OutputFile::Failure::Write    ? "Write"
          : f == OutputFile::Failure::Commit ? "Commit"
                                             : "None");
}

inline void PrintTo(OutputFile::NewFile n, std::ostream* os) {
  *os << (n == OutputFile::NewFile::Written ? "Written"
          : n == OutputFile::NewFile::Taken ? "Taken"
                                            : "Failed");
}

}  // namespace fw
