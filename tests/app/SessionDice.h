#pragma once
// The randomness of a session: one seeded generator, so that a seed drafts
// the same session again, and tables of weighted choices read by one roll.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace session {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : rng_(seed) {}
  // A whole number from 0 to n - 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  template <class T>
  const T& PickOf(const std::vector<T>& v) {
    return v[std::size_t(Pick(int(v.size())))];
  }

 private:
  std::mt19937_64 rng_;
};

// Choices, each with its weight: one roll over the weights' total picks
// the row it lands in, rows taken in their order.
template <class T>
class Weighted {
 public:
  struct Row {
    int weight;
    T what;
  };
  Weighted(std::initializer_list<Row> rows) : rows_(rows) {}
  const T& Pick(Dice& dice) const {
    int roll = dice.Pick(Total());
    for (const Row& row : rows_) {
      if (roll < row.weight) return row.what;
      roll -= row.weight;
    }
    return rows_.back().what;
  }
  int Total() const {
    int total = 0;
    for (const Row& row : rows_) total += row.weight;
    return total;
  }

 private:
  std::vector<Row> rows_;
};

}  // namespace session
