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

// A queue of scripted answers for one kind of question.
template <class T>
class ScriptedAnswers {
 public:
  void Push(T answer) { queue_.push_back(std::move(answer)); }
  void Clear() { queue_.clear(); }
  bool Empty() const { return queue_.empty(); }
  std::optional<T> Pop() {
    if (queue_.empty()) return std::nullopt;
    T v = std::move(queue_.front());
    queue_.pop_front();
    return v;
  }

 private:
  std::deque<T> queue_;
};

}  // namespace fw
