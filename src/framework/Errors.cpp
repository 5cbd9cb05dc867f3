/*
 * Implements the error kinds. Each RuntimeException records raw return addresses when it is made,
 * and names them through backtrace_symbols and the C++ ABI demangler only when Stack is first
 * called. Foreign and ForeignCurrent wrap errors of other types under their demangled class names.
 */
#include "framework/Errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace fw {

namespace {

// noinline keeps this function as a frame of its own, so callers' skip counts can include it. At
// most 64 frames are kept.
__attribute__((noinline)) std::vector<void*> captureFrames(int skip) {
  void* frames[64];
  const int n = backtrace(frames, 64);
  if (skip >= n) return {};
  return std::vector<void*>(frames + skip, frames + n);
}

}  // namespace

static QStringList nameFrames(const std::vector<void*>& frames);

RuntimeException::RuntimeException(QString message, int errorNumber)
    : message_(std::move(message)), number_(errorNumber), frames_(captureFrames(2)) {
  what_ = message_.toUtf8();
}

const QStringList& RuntimeException::Stack() const {
  // Names the frames once; the mutable stack_ and named_ let a const error cache the result.
  if (!named_) {
    stack_ = nameFrames(frames_);
    named_ = true;
  }
  return stack_;
}

static QString demangleFrame(const char* symbol) {
  // glibc gives "binary(mangled+0x12) [0xaddr]"
  QString line = QString::fromLocal8Bit(symbol);
  const char* open = std::strchr(symbol, '(');
  const char* plus = open ? std::strchr(open, '+') : nullptr;
  // Without a mangled name between '(' and '+', the raw line is kept as it is.
  if (!open || !plus || plus == open + 1) return line;
  std::string mangled(open + 1, plus);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  // When demangling fails, the mangled name is shown without the binary or the address.
  return status == 0 && name ? QString::fromLocal8Bit(name.get()) : QString::fromStdString(mangled);
}

static QStringList nameFrames(const std::vector<void*>& frames) {
  QStringList out;
  if (frames.empty()) return out;
  std::unique_ptr<char*, void (*)(void*)> symbols(
      backtrace_symbols(frames.data(), int(frames.size())), std::free);
  if (!symbols) return out;
  for (std::size_t i = 0; i < frames.size(); ++i) out << demangleFrame(symbols.get()[i]);
  return out;
}

namespace {

QString demangled(const char* name) {
  if (!name) return QStringLiteral("unknown");
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return QString::fromLocal8Bit(status == 0 && readable ? readable.get() : name);
}

}  // namespace

ForeignException::ForeignException(QString className, QString message)
    : RuntimeException(std::move(message)), className_(std::move(className)) {}

ForeignException Foreign(const std::exception& e) {
  return ForeignException(demangled(typeid(e).name()), QString::fromUtf8(e.what()));
}

ForeignException ForeignCurrent() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  // type is null when no exception is being handled, and the class is then named "unknown".
  return ForeignException(demangled(type ? type->name() : nullptr),
                          QStringLiteral("Unknown error"));
}

QStringList CaptureStack(int skip) { return nameFrames(captureFrames(skip + 1)); }

}  // namespace fw
