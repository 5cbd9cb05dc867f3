#include "framework/Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace fw {

RuntimeException::RuntimeException(QString message, int errorNumber)
    : message_(std::move(message)), number_(errorNumber), stack_(CaptureStack(2)) {
  what_ = message_.toUtf8();
}

static QString demangleFrame(const char* symbol) {
  // glibc gives "binary(mangled+0x12) [0xaddr]"
  QString line = QString::fromLocal8Bit(symbol);
  const char* open = std::strchr(symbol, '(');
  const char* plus = open ? std::strchr(open, '+') : nullptr;
  if (!open || !plus || plus == open + 1) return line;
  std::string mangled(open + 1, plus);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? QString::fromLocal8Bit(name.get()) : QString::fromStdString(mangled);
}

QStringList CaptureStack(int skip) {
  void* frames[64];
  int n = backtrace(frames, 64);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  QStringList out;
  if (!symbols) return out;
  for (int i = skip; i < n; ++i) out << demangleFrame(symbols.get()[i]);
  return out;
}

}  // namespace fw
