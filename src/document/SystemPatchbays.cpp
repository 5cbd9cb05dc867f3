/*
 * Builds the window listing the built-in patchbays. Layout sets the window's size, title and
 * hidden state. CreateControls adds one list filling the window and fills it from the definitions.
 * GridlistSystemBays finds that list again by its name. Instance reaches the window through the
 * framework's implicit instance.
 */
#include "document/SystemPatchbays.h"

#include "document/PatchbayDefinition.h"
#include "document/SystemPatchbayDefinitions.h"
#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"

SystemPatchbays::SystemPatchbays() = default;

SystemPatchbays& SystemPatchbays::Instance() {
  return fw::ImplicitInstance<SystemPatchbays>::Get();
}

fw::Listbox* SystemPatchbays::GridlistSystemBays() const {
  return ControlAs<fw::Listbox>(QStringLiteral("GridlistSystemBays"));
}

void SystemPatchbays::Layout() {
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 517)
                                .Int("Height", 200)
                                .Text("Title", "System Patchbays")
                                .Bool("Visible", false));
}

void SystemPatchbays::CreateControls() {
  // The control is added before it is looked up, so GridlistSystemBays finds it from this point
  // on.
  _AddControl(QStringLiteral("GridlistSystemBays"), New<fw::Listbox>());
  fw::Listbox* list = GridlistSystemBays();
  fw::_SetProperties(*list, fw::DesignRecord()
                                .Int("Left", 0)
                                .Int("Top", 0)
                                .Int("Width", 517)
                                .Int("Height", 200)
                                .Text("Name", "GridlistSystemBays"));
  // The column count is set before the headings and rows, which fill columns 0 to 4.
  list->ColumnCount(PatchbayDefinition::ColumnCount);
  list->HasHeading(true);
  for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c)
    list->Heading(c, PatchbayDefinitionHeadings()[c]);
  for (const auto& definition : SystemPatchbayDefinitions()) {
    QStringList cells;
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) cells << definition.Cell(c);
    list->AddRow(cells);
  }
}
