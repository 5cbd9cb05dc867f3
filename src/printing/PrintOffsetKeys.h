#pragma once
#include <QString>

// The keys the print offset fields take: digits, ".", "-", Return and the
// editing keys (Backspace, End, Home, Delete, left, right, Tab). True: the
// key is refused.
bool RefusesPrintOffsetKey(const QString& key);
