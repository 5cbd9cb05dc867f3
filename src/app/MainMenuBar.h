#pragma once
#include <initializer_list>

#include "framework/MenuBar.h"

// The application's one menu bar: File, Edit and About with their thirteen
// items. It is built complete when it is made and never changes; every item
// reaches its command only through the handler bound to its name.
class MainMenuBar : public fw::MenuBar {
 public:
  MainMenuBar();

  // Builds the three menus, left to right.
  void Constructor();
  void Untitled0();  // File
  void Untitled1();  // Edit
  void Untitled2();  // About

 private:
  // Appends the menu to the bar, then its items, each with automatic
  // enabling on and its shortcut ("" for none).
  struct Entry {
    const char* name;
    const char* text;
    const char* shortcut;
  };
  void addMenu(const Entry& menu, std::initializer_list<Entry> items);
};
