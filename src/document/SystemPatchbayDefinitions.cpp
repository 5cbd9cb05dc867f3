/*
 * Holds the four built-in definitions in one static list, built on first call and returned by
 * reference.
 */
#include "document/SystemPatchbayDefinitions.h"

const QVector<PatchbayDefinition>& SystemPatchbayDefinitions() {
  static const QVector<PatchbayDefinition> rows{
      {"System Spacing", "7", "7", "48", "10"},
      {"Redco 96point", "5", "6.65", "48", "8"},
      {"Switchcraft (old)", "5", "6.58", "48", "6"},
      {"Video Bay", "8", "12.2", "24", "0"},
  };
  return rows;
}
