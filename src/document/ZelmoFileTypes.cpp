/*
 * Builds each file type once, on its first call, as a function-local static returned by reference.
 */
#include "document/ZelmoFileTypes.h"

const fw::FileType& ZelmoFileTypes::pLabelFiles() {
  static const fw::FileType type{QStringLiteral("Label File"), {QStringLiteral(".lbl")}};
  return type;
}

const fw::FileType& ZelmoFileTypes::pBayFile() {
  static const fw::FileType type{QStringLiteral("Bay File"), {QStringLiteral(".bay")}};
  return type;
}

const QVector<fw::FileType>& ZelmoFileTypes::Types() {
  static const QVector<fw::FileType> types{pLabelFiles(), pBayFile()};
  return types;
}

// Written out by hand rather than built from the types, so renaming a type needs this text changed
// too.
QString ZelmoFileTypes::All() { return QStringLiteral("Label File;Bay File;"); }
