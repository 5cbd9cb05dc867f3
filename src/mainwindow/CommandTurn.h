#pragma once
#include "mainwindow/MainEditingWindow.h"

// A command's turn, held while it runs: Refused() when another command was
// running, and the command then does nothing at all (it is not run later).
class CommandTurn {
 public:
  explicit CommandTurn(MainEditingWindow& w) : w_(w), started_(w.StartCommand()) {}
  ~CommandTurn() {
    if (started_) w_.EndCommand();
  }
  CommandTurn(const CommandTurn&) = delete;
  CommandTurn& operator=(const CommandTurn&) = delete;
  bool Refused() const { return !started_; }

 private:
  MainEditingWindow& w_;
  bool started_;
};
