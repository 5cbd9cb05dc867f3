#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <optional>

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
// on another window): it runs when the question is asked, before the answer
// is given.
template <class T>
class ScriptedAnswers {
 public:
  void Push(T answer, std::function<void()> meanwhile = {}) {
    queue_.push_back({std::move(answer), std::move(meanwhile)});
  }
  void Clear() { queue_.clear(); }
  bool Empty() const { return queue_.empty(); }
  std::optional<T> Pop() {
    if (queue_.empty()) return std::nullopt;
    Entry e = std::move(queue_.front());
    queue_.pop_front();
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
