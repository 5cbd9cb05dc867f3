#include "mergegrid/MergedLBEF.h"

// The editor's own design values on top of the text area's.
void MergedLBEF::DeclareProperties(fw::PropertyTable& t) {
  fw::TextArea::DeclareProperties(t);
  t.Text("OriginalText", [this](const QString& v) { OriginalText = v; });
  t.Int("column", [this](int v) { column = v; });
  t.Int("Row", [this](int v) { Row = v; });
  t.Int("YPos", [this](int v) { YPos = v; });
  t.Int("XPos", [this](int v) { XPos = v; });
  t.Text("LastKey", [this](const QString& v) { LastKey = v; });
}
