#pragma once
#include <QVector>

#include "document/PatchbayDefinition.h"
#include "framework/Listbox.h"
#include "framework/PushButton.h"
#include "framework/Window.h"

// The "User Patchbays" dialog, and the one store of the user's patchbay
// definitions while the program runs: row i of its list is one definition,
// and right after each load entry i of the main window's user menu. Its
// buttons only ever hide it, so the rows outlive each showing; New discards
// it.
class UserPatchbays : public fw::Window {
 public:
  UserPatchbays();

  // The one dialog, made (hidden) on first use.
  static UserPatchbays& Instance();
  static UserPatchbays* Existing();
  // Drops the dialog with its rows (New); the next use makes a fresh one.
  static void Discard();

  fw::Listbox* GridlistUserBays() const;
  fw::PushButton* ButtonOK() const;
  fw::PushButton* ButtonCancel() const;
  fw::PushButton* BottonNew() const;
  fw::PushButton* ButtonDelete() const;

  // Replaces the rows with the definitions in user.bay, refills the main
  // window's user menu and selects its first entry (which copies that
  // definition into the dimension fields). A user.bay that cannot be read
  // shows the caution message and changes nothing.
  void OpenUserBays();
  // Writes every row to user.bay, replacing the file in one step, then
  // reloads it. A file that cannot be written shows the caution message and
  // keeps both the previous file and the rows.
  void SaveUserBays();

  // The rows as definitions, and a row by index ("" fields outside the list).
  QVector<PatchbayDefinition> Definitions() const;
  PatchbayDefinition Definition(int row) const;

  void GridlistUserBays_Open();
  void ButtonOK_Action();
  void ButtonCancel_Action();
  void BottonNew_Action();
  void ButtonDelete_Action();

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  void showLoaded(const QVector<PatchbayDefinition>& rows);
};
