/*
 * Builds the menu bar from fixed tables of name, caption and shortcut. Constructor calls the three
 * builders in order, and each builder hands one menu and its items to addMenu. addMenu appends the
 * menu first, then looks the menu up by its name to append each item.
 */
#include "app/MainMenuBar.h"

MainMenuBar::MainMenuBar() { Constructor(); }

void MainMenuBar::Constructor() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void MainMenuBar::addMenu(const Entry& menu, std::initializer_list<Entry> items) {
  const QString menuName = QString::fromLatin1(menu.name);
  Append(fw::MenuItem::Create(menuName, QString::fromLatin1(menu.text)));
  // Menu(menuName) finds the menu by name, so the menu must be appended before this loop runs; an
  // empty shortcut string becomes an empty QString.
  for (const Entry& item : items)
    Menu(menuName)->Append(fw::MenuItem::Create(QString::fromLatin1(item.name),
                                                QString::fromLatin1(item.text),
                                                QString::fromLatin1(item.shortcut)));
}

void MainMenuBar::Untitled0() {
  addMenu({"FileMenu", "&File", ""}, {{"NewMenu", "New Label Project", "Cmd+N"},
                                      {"OpenMenu", "Open", "Cmd+O"},
                                      {"SaveMenu", "Save", "Cmd+S"},
                                      {"SaveAsMenu", "Save As", ""},
                                      {"PrintMenu", "Print", "Cmd+P"},
                                      {"FileExit", "Exit", "Cmd+Q"}});
}

void MainMenuBar::Untitled1() {
  addMenu({"EditMenu", "&Edit", ""}, {{"Copy", "Copy", "Cmd+C"},
                                      {"Paste", "Paste", "Cmd+V"},
                                      {"Merge", "Merge", "Cmd+F"},
                                      {"Unmerge", "Unmerge", "Cmd+R"},
                                      {"Draw", "Draw", "Cmd+D"},
                                      {"Erase", "Erase", "Cmd+E"}});
}

void MainMenuBar::Untitled2() { addMenu({"AboutMenu", "About", ""}, {{"Help", "Help", "Cmd+H"}}); }
