#pragma once
#include <QString>

// A merge, line or bold flag of the tracked values is set only when its text
// is exactly "1": on screen, in files and in print alike. The program only
// ever writes "0" and "1"; a hand-made file may hold anything.
inline bool IsFlagSet(const QString& flag) { return flag == QLatin1String("1"); }
