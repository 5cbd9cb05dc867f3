#pragma once
// The failure messages of a session's checks: every check is counted, and
// the first that fails is the one reported, said as what it read against
// what the user should see.
#include <QString>
#include <string>
#include <type_traits>

namespace session {

inline std::string Quoted(const QString& s) { return '"' + s.toStdString() + '"'; }
// A strip's cell as the messages name it: "strip 1 cell 0,14".
inline std::string StripCell(int strip, int row, int column) {
  return "strip " + std::to_string(strip) + " cell " + std::to_string(row) + "," +
         std::to_string(column);
}

class Failures {
 public:
  explicit Failures(long long& checks) : checks_(checks) {}

  // One check; `what` says what is wrong when it fails.
  void Expect(bool ok, const std::string& what) {
    ++checks_;
    if (!ok && first_.empty()) first_ = what;
  }
  // One check of a value the window shows against the one expected, said
  // as "<where>: <what> <shown>, expected <wanted>" when they differ.
  template <class T>
  void Same(const std::string& where, const std::string& what, const T& shown, const T& wanted) {
    ++checks_;
    if (shown != wanted && first_.empty())
      first_ = where + ": " + what + " " + Show(shown) + ", expected " + Show(wanted);
  }
  // A check that passed, counted.
  void Passed() { ++checks_; }
  bool Failed() const { return !first_.empty(); }
  const std::string& First() const { return first_; }

 private:
  static std::string Show(const QString& s) { return Quoted(s); }
  template <class T>
  static std::string Show(const T& n) {
    static_assert(std::is_arithmetic_v<T>);
    return std::to_string(n);
  }

  long long& checks_;
  std::string first_;
};

}  // namespace session
