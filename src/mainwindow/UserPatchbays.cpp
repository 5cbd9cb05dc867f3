#include "mainwindow/UserPatchbays.h"

#include "document/UserPatchbayList.h"
#include "framework/Connect.h"
#include "framework/DesignRecord.h"
#include "framework/ImplicitInstance.h"
#include "mainwindow/MainEditingWindow.h"

UserPatchbays::UserPatchbays() = default;

UserPatchbays& UserPatchbays::Instance() { return fw::ImplicitInstance<UserPatchbays>::Get(); }

UserPatchbays* UserPatchbays::Existing() { return fw::ImplicitInstance<UserPatchbays>::Existing(); }

void UserPatchbays::Discard() {
  if (UserPatchbays* w = Existing()) w->Close();
  fw::ImplicitInstance<UserPatchbays>::Discard();
}

fw::Listbox* UserPatchbays::GridlistUserBays() const {
  return ControlAs<fw::Listbox>(QStringLiteral("GridlistUserBays"));
}
fw::PushButton* UserPatchbays::ButtonOK() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonOK"));
}
fw::PushButton* UserPatchbays::ButtonCancel() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonCancel"));
}
fw::PushButton* UserPatchbays::BottonNew() const {
  return ControlAs<fw::PushButton>(QStringLiteral("BottonNew"));
}
fw::PushButton* UserPatchbays::ButtonDelete() const {
  return ControlAs<fw::PushButton>(QStringLiteral("ButtonDelete"));
}

void UserPatchbays::Layout() {
  fw::_SetProperties(*this, fw::DesignRecord()
                                .Int("Width", 517)
                                .Int("Height", 238)
                                .Int("Frame", FrameMovableModal)
                                .Text("Title", "User Patchbays")
                                .Bool("CloseButton", false)
                                .Bool("Resizeable", false)
                                .Bool("MaximizeButton", false)
                                .Bool("MinimizeButton", false)
                                .Int("Placement", 2)
                                .Bool("Visible", false));
}

void UserPatchbays::CreateControls() {
  _AddControl(QStringLiteral("GridlistUserBays"), New<fw::Listbox>());
  fw::Listbox* list = GridlistUserBays();
  fw::_SetProperties(*list, fw::DesignRecord()
                                .Int("Left", 0)
                                .Int("Top", 0)
                                .Int("Width", 517)
                                .Int("Height", 200)
                                .Int("TabIndex", 0)
                                .Text("Name", "GridlistUserBays"));
  list->ColumnCount(PatchbayDefinition::ColumnCount);
  list->HasHeading(true);
  for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c)
    list->Heading(c, PatchbayDefinitionHeadings()[c]);
  list->ColumnWidths(QStringLiteral("200,75,75,75"));
  list->Bold(true);
  list->DefaultRowHeight(20);
  list->GridLinesHorizontal(fw::Listbox::BorderThin);
  list->GridLinesVertical(fw::Listbox::BorderThin);
  list->Border(false);
  list->ScrollBarVertical(true);
  fw::Connect(list->onOpen, this, &UserPatchbays::GridlistUserBays_Open);

  struct Button {
    const char* name;
    const char* caption;
    int left, width, tabIndex;
    bool isDefault, isCancel;
    void (UserPatchbays::*action)();
  };
  const Button buttons[] = {
      {"ButtonOK", "Save and Exit", 410, 100, 1, true, false, &UserPatchbays::ButtonOK_Action},
      {"ButtonCancel", "Cancel", 324, 80, 2, false, true, &UserPatchbays::ButtonCancel_Action},
      {"BottonNew", "New ", 7, 80, 3, true, false, &UserPatchbays::BottonNew_Action},
      {"ButtonDelete", "Delete", 92, 80, 4, true, false, &UserPatchbays::ButtonDelete_Action},
  };
  for (const Button& b : buttons) {
    const QString name = QString::fromLatin1(b.name);
    _AddControl(name, New<fw::PushButton>());
    auto* button = ControlAs<fw::PushButton>(name);
    fw::_SetProperties(*button, fw::DesignRecord()
                                    .Int("Left", b.left)
                                    .Int("Top", 207)
                                    .Int("Width", b.width)
                                    .Int("Height", 22)
                                    .Text("Caption", QString::fromLatin1(b.caption))
                                    .Bool("Default", b.isDefault)
                                    .Bool("Cancel", b.isCancel)
                                    .Int("TabIndex", b.tabIndex)
                                    .Text("Name", name));
    fw::Connect(button->onAction, this, b.action);
  }
}

void UserPatchbays::GridlistUserBays_Open() {
  fw::Listbox* list = GridlistUserBays();
  list->AddRow();
  for (int c = 1; c < PatchbayDefinition::ColumnCount; ++c)
    list->ColumnAlignment(c, fw::Listbox::AlignCenter);
}

void UserPatchbays::ButtonOK_Action() {
  SaveUserBays();
  Hide();
}

void UserPatchbays::ButtonCancel_Action() { Hide(); }

void UserPatchbays::BottonNew_Action() { GridlistUserBays()->AddRow(); }

void UserPatchbays::ButtonDelete_Action() {
  fw::Listbox* list = GridlistUserBays();
  for (int row = list->ListCount() - 1; row >= 0; --row)
    if (list->Selected(row)) list->RemoveRow(row);
}

QVector<PatchbayDefinition> UserPatchbays::Definitions() const {
  QVector<PatchbayDefinition> rows;
  for (int row = 0; row < GridlistUserBays()->ListCount(); ++row) rows << Definition(row);
  return rows;
}

PatchbayDefinition UserPatchbays::Definition(int row) const {
  fw::Listbox* list = GridlistUserBays();
  PatchbayDefinition definition;
  if (row < 0 || row >= list->ListCount()) return definition;
  for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) definition.Cell(c, list->Cell(row, c));
  return definition;
}

void UserPatchbays::OpenUserBays() {
  UserPatchbayList file;
  if (!file.OpenUserBays()) return;
  showLoaded(file.Rows());
}

void UserPatchbays::SaveUserBays() {
  UserPatchbayList file;
  for (const auto& row : Definitions()) file.AddRow(row);
  // On success the list holds what the file now holds, read back.
  if (!file.SaveUserBays()) return;
  showLoaded(file.Rows());
}

void UserPatchbays::showLoaded(const QVector<PatchbayDefinition>& rows) {
  fw::Listbox* list = GridlistUserBays();
  list->DeleteAllRows();
  for (const auto& row : rows) {
    QStringList cells;
    for (int c = 0; c < PatchbayDefinition::ColumnCount; ++c) cells << row.Cell(c);
    list->AddRow(cells);
  }
  fw::PopupMenu* menu = MainEditingWindow::Instance().UserBayCombo();
  menu->DeleteAllRows();
  for (const auto& row : rows) menu->AddRow(row.Name);
  // Selecting copies the first definition into the dimension fields.
  if (menu->ListCount() > 0) menu->ListIndex(0);
}
