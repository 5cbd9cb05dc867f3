#pragma once
#include "framework/Listbox.h"
#include "framework/Window.h"

// The hidden window whose list holds the built-in patchbay definitions, one
// row each in menu order, the five fields in columns 0 to 4 under the
// definition headings. Made on first reach, never shown, never changed.
class SystemPatchbays : public fw::Window {
 public:
  SystemPatchbays();

  static SystemPatchbays& Instance();

  fw::Listbox* GridlistSystemBays() const;

 protected:
  void Layout() override;
  void CreateControls() override;
};
