#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "framework/ModalInput.h"

namespace fw {

// Under test, dialogs and other blocking services are answered from queues
// filled in advance. A question nobody answered is reported to the test's
// handler (which fails the test) and gets a harmless answer instead of
// blocking.
class Seams {
 public:
  static void Activate(std::function<void(const QString&)> onUnanswered);
  static void Deactivate();
  static bool Active();
  static void Unanswered(const QString& what);
};

// A queue of scripted answers for one kind of question. An answer may come
// with something the user does while the question is up (a click or a key
// on another window).
template <class T>
class ScriptedAnswers {
 public:
  void Push(T answer, std::function<void()> meanwhile = {}) {
    queue_.push_back({std::move(answer), std::move(meanwhile)});
  }
  void Clear() { queue_.clear(); }
  bool Empty() const { return queue_.empty(); }
  // The next answer, given as the dialog would give it: the dialog is up
  // (a ModalInput::Scope, `owner` being the window shown modally, if any)
  // while what the user does meanwhile is delivered, then it answers.
  // Nothing when no answer is left.
  std::optional<T> Ask(const Window* owner = nullptr) {
    if (queue_.empty()) return std::nullopt;
    Entry e = std::move(queue_.front());
    queue_.pop_front();
    const ModalInput::Scope modal(owner);
    if (e.meanwhile) e.meanwhile();
    return std::move(e.answer);
  }

 private:
  struct Entry {
    T answer;
    std::function<void()> meanwhile;
  };
  std::deque<Entry> queue_;
};

}  // namespace fw
