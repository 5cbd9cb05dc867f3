#pragma once
#include <QString>
#include <QStringList>
#include <exception>

namespace fw {

// The framework's error kinds. Each carries a message, a number and the call
// stack captured where it was made.
class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(QString message = {}, int errorNumber = 0);
  const QString& Message() const { return message_; }
  int ErrorNumber() const { return number_; }
  const QStringList& Stack() const { return stack_; }
  virtual QString ClassName() const { return QStringLiteral("RuntimeException"); }
  const char* what() const noexcept override { return what_.constData(); }

 private:
  QString message_;
  int number_;
  QStringList stack_;
  QByteArray what_;
};

#define FW_ERROR_KIND(Name)                                                   \
  class Name : public RuntimeException {                                      \
   public:                                                                    \
    using RuntimeException::RuntimeException;                                 \
    QString ClassName() const override { return QStringLiteral(#Name); }      \
  };

FW_ERROR_KIND(OutOfBoundsException)
FW_ERROR_KIND(TypeMismatchException)
FW_ERROR_KIND(UnsupportedOperationException)
FW_ERROR_KIND(NilObjectException)

#undef FW_ERROR_KIND

// The current call stack, innermost first, one frame a line.
QStringList CaptureStack(int skip = 0);

}  // namespace fw
