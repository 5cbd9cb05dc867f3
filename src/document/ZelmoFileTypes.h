#pragma once
#include <QString>
#include <QVector>

#include "framework/FileDialogs.h"

// The program's two kinds of document file, as the open and save dialogs
// know them. A Bay File chosen in those dialogs is read and written as a
// Label File; user.bay itself is opened by name, without a dialog.
class ZelmoFileTypes {
 public:
  static const fw::FileType& pLabelFiles();  // "Label File", ".lbl"
  static const fw::FileType& pBayFile();     // "Bay File", ".bay"
  // Both, Label File first: what the dialogs are given.
  static const QVector<fw::FileType>& Types();
  // The types' names, each followed by ";": "Label File;Bay File;".
  static QString All();
};
