/*
 * Accepts keys sorting between "0" and "9" as text, "." and "-", and the listed control
 * characters; refuses all others.
 */
#include "printing/PrintOffsetKeys.h"

bool RefusesPrintOffsetKey(const QString& key) {
  if (key >= QLatin1String("0") && key <= QLatin1String("9")) return false;
  if (key == QLatin1String(".") || key == QLatin1String("-")) return false;
  for (int code : {13, 8, 4, 1, 127, 28, 29, 9})
    if (key == QString(QChar(code))) return false;
  return true;
}
