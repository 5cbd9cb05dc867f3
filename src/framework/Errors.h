#pragma once
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace fw {

// The framework's error kinds. Each carries a message, a number and the call
// stack captured where it was made.
class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(QString message = {}, int errorNumber = 0);
  const QString& Message() const { return message_; }
  int ErrorNumber() const { return number_; }
  // The frames are named only when first asked for: an error that is
  // caught and handled costs no symbol lookup.
  const QStringList& Stack() const;
  virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString message_;
  int number_;
  std::vector<void*> frames_;
  mutable QStringList stack_;
  mutable bool named_ = false;
  QByteArray what_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): Name is a class name, never an expression
#define FW_ERROR_KIND(Name)                                              \
  class Name : public RuntimeException {                                 \
   public:                                                               \
    using RuntimeException::RuntimeException;                            \
    QString ClassName() const override { return QStringLiteral(#Name); } \
  };
// NOLINTEND(bugprone-macro-parentheses)

FW_ERROR_KIND(OutOfBoundsException)
FW_ERROR_KIND(TypeMismatchException)
FW_ERROR_KIND(UnsupportedOperationException)
FW_ERROR_KIND(NilObjectException)

#undef FW_ERROR_KIND

// An error the framework did not make (std::bad_alloc, say), carried on
// under its own class name.
class ForeignException : public RuntimeException {
 public:
  ForeignException(QString className, QString message);
  QString ClassName() const override { return className_; }

 private:
  QString className_;
};

// Any error as a ForeignException named after its class.
ForeignException Foreign(const std::exception& e);
// Inside a catch (...): the error being handled, whatever its type.
ForeignException ForeignCurrent();

// The current call stack, innermost first, one frame a line.
QStringList CaptureStack(int skip = 0);

}  // namespace fw
