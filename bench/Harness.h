#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// A plain timer harness: each measurement runs the program's side and its
// reference in turn, run after run, and is printed as the median with the
// smallest and largest run beside it.
namespace bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Summary {
  double median = 0, min = 0, max = 0;
};

inline Summary Summarise(std::vector<double> v) {
  Summary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  s.min = v.front();
  s.max = v.back();
  return s;
}

// One printed line: a figure of the program and of its reference (none when
// reference is empty), in one unit.
struct Figure {
  std::string name;
  std::string unit;
  std::vector<double> ours;
  std::vector<double> reference;
};

inline std::string Cell(const std::vector<double>& v, const std::string& unit) {
  if (v.empty()) return "-";
  const Summary s = Summarise(v);
  const int digits = s.median >= 100 ? 1 : s.median >= 10 ? 2 : 3;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.*f %s [%.*f .. %.*f]", digits, s.median, unit.c_str(), digits,
                s.min, digits, s.max);
  return buf;
}

inline void PrintHeader() {
  std::printf("%-34s %-34s %-34s %s\n", "", "Quorvin median [min .. max]",
              "reference median [min .. max]", "ratio");
}

inline void Print(const Figure& f) {
  std::string ratio = "-";
  if (!f.ours.empty() && !f.reference.empty()) {
    const double r = Summarise(f.ours).median / Summarise(f.reference).median;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    ratio = buf;
  }
  std::printf("%-34s %-34s %-34s %s\n", f.name.c_str(), Cell(f.ours, f.unit).c_str(),
              Cell(f.reference, f.unit).c_str(), ratio.c_str());
  std::fflush(stdout);
}

// Runs ours and then the reference, runs times over; each returns the
// milliseconds of its one run. A missing reference is skipped.
inline Figure Alternate(const std::string& name, int runs, const std::function<double()>& ours,
                        const std::function<double()>& reference) {
  Figure f{name, "ms", {}, {}};
  for (int i = 0; i < runs; ++i) {
    f.ours.push_back(ours());
    if (reference) f.reference.push_back(reference());
  }
  return f;
}

}  // namespace bench
