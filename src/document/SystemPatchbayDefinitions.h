#pragma once
#include <QVector>

#include "document/PatchbayDefinition.h"

// The four built-in patchbays, in menu order; they never change. Entry 0,
// "System Spacing", is also the layout of every fresh document.
const QVector<PatchbayDefinition>& SystemPatchbayDefinitions();
