// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace reki {
namespace {

// A plain exact fraction for the brute force, kept in lowest terms.
struct Q {
  std::int64_t n = 0;
  std::int64_t d = 1;

  static Q Of(std::int64_t n, std::int64_t d) {
    const std::int64_t g = std::gcd(n, d) * (d < 0 ? -1 : 1);
    return {n / g, d / g};
  }
  bool Whole() const { return d == 1; }
  std::string Text() const { return std::to_string(n) + "/" + std::to_string(d); }
};

std::optional<Q> Apply(const Q& x, char op, const Q& y) {
  switch (op) {
    case '+':
      return Q::Of(x.n * y.d + y.n * x.d, x.d * y.d);
    case '-':
      return Q::Of(x.n * y.d - y.n * x.d, x.d * y.d);
    case 'x':
      return Q::Of(x.n * y.n, x.d * y.d);
    default:
      if (y.n == 0) {
        return std::nullopt;
      }
      return Q::Of(x.n * y.d, x.d * y.n);
  }
}

struct BruteCount {
  std::set<std::string> whole;
  std::set<std::string> all;
  std::set<std::string> fractionFree;
};

// Every ordered pair of the values at hand with every operation, as deep as it goes: slow and
// plain, with the solutions told apart by the written-out texts of their steps.
void Search(const std::vector<Q>& values, std::vector<std::pair<std::string, Q>>& steps,
            std::int64_t target, BruteCount& count) {
  if (values.size() == 1) {
    if (values[0].n != target || values[0].d != 1) {
      return;
    }
    std::vector<std::string> texts;
    bool whole = true;
    bool fractionFree = true;
    for (const auto& [text, result] : steps) {
      texts.push_back(text);
      whole = whole && result.Whole() && result.n >= 0;
      fractionFree = fractionFree && result.Whole();
    }
    std::sort(texts.begin(), texts.end());
    std::string key;
    for (const std::string& t : texts) {
      key += t + "; ";
    }
    count.all.insert(key);
    if (whole) {
      count.whole.insert(key);
    }
    if (fractionFree) {
      count.fractionFree.insert(key);
    }
    return;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (i == j) {
        continue;
      }
      for (const char op : {'+', '-', 'x', ':'}) {
        const std::optional<Q> result = Apply(values[i], op, values[j]);
        if (!result) {
          continue;
        }
        std::string left = values[i].Text();
        std::string right = values[j].Text();
        if ((op == '+' || op == 'x') && right < left) {
          std::swap(left, right);
        }
        std::vector<Q> rest{*result};
        for (std::size_t k = 0; k < values.size(); ++k) {
          if (k != i && k != j) {
            rest.push_back(values[k]);
          }
        }
        steps.emplace_back(left + " " + op + " " + right, *result);
        Search(rest, steps, target, count);
        steps.pop_back();
      }
    }
  }
}

BruteCount Brute(std::array<std::int32_t, 4> n, std::int32_t target) {
  BruteCount count;
  std::vector<std::pair<std::string, Q>> steps;
  Search({Q{n[0]}, Q{n[1]}, Q{n[2]}, Q{n[3]}}, steps, target, count);
  return count;
}

struct Case {
  std::array<std::int32_t, 4> numbers;
  std::int32_t target;
  // Known by hand; -1 where only the brute force says.
  std::int32_t whole;
  bool needsFraction;
};

// 1 1 13 13: (13 + 13) - 1 - 1, 13 + 13 - (1 + 1), (13 - 1) + (13 - 1), 13 - 1 + 13 - 1 in two
// orders, ... ; 1 5 5 5 only as 5 x (5 - 1 : 5); 3 3 8 8 only as 8 : (3 - 8 : 3).
const Case kCases[] = {
    {{1, 1, 13, 13}, 24, -1, false},    {{4, 5, 6, 9}, 24, -1, false},
    {{1, 5, 5, 5}, 24, 0, true},        {{3, 3, 8, 8}, 24, 0, true},
    {{1, 1, 1, 1}, 24, 0, false},       {{6, 6, 6, 6}, 24, -1, false},
    {{1, 2, 3, 4}, 24, -1, false},      {{0, 0, 7, 7}, 49, -1, false},
    {{63, 73, 87, 91}, 997, 1, false},  {{69, 74, 81, 89}, 997, 1, false},
    {{99, 98, 97, 96}, 997, -1, false}, {{5, 5, 5, 5}, 997, 0, false},
    {{4, 5, 9, 10}, 24, -1, false},     {{2, 2, 7, 11}, 100, -1, false},
};

TEST(SolutionSpaceTest, CountsEqualBruteForce) {
  for (const Case& c : kCases) {
    const auto [a, b, d, e] = c.numbers;
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(d) + " " +
                 std::to_string(e) + " -> " + std::to_string(c.target));
    const BruteCount brute = Brute(c.numbers, c.target);
    const SolutionMeasures m = MeasureExercise(a, b, d, e, c.target);
    EXPECT_EQ(m.whole_solutions, static_cast<std::int32_t>(brute.whole.size()));
    EXPECT_EQ(m.all_solutions, static_cast<std::int32_t>(brute.all.size()));
    EXPECT_EQ(m.needs_fraction, !brute.all.empty() && brute.fractionFree.empty());
    EXPECT_EQ(m.needs_fraction, c.needsFraction);
    if (c.whole >= 0) {
      EXPECT_EQ(m.whole_solutions, c.whole);
    }
    // The order of the numbers changes nothing.
    EXPECT_EQ(MeasureExercise(e, d, b, a, c.target), m);
  }
}

// Exercises of small numbers, often with repeats, for targets that they reach in many ways.
TEST(SolutionSpaceTest, CountsEqualBruteForceOnDrawnExercises) {
  std::mt19937 generator(2024);
  std::uniform_int_distribution<std::int32_t> number(1, 9);
  std::uniform_int_distribution<std::int32_t> target(1, 60);
  for (int i = 0; i < 40; ++i) {
    const std::array<std::int32_t, 4> n = {number(generator), number(generator), number(generator),
                                           number(generator)};
    const std::int32_t t = target(generator);
    const BruteCount brute = Brute(n, t);
    const SolutionMeasures m = MeasureExercise(n[0], n[1], n[2], n[3], t);
    ASSERT_EQ(m.whole_solutions, static_cast<std::int32_t>(brute.whole.size()))
        << n[0] << ' ' << n[1] << ' ' << n[2] << ' ' << n[3] << " -> " << t;
    ASSERT_EQ(m.all_solutions, static_cast<std::int32_t>(brute.all.size()));
  }
}

TEST(SolutionSpaceTest, KnownExercises) {
  const SolutionMeasures none = MeasureExercise(1, 1, 1, 1, 24);
  EXPECT_EQ(none, (SolutionMeasures{0, 0, false, kHardestDifficulty}));
  const SolutionMeasures fraction = MeasureExercise(1, 5, 5, 5, 24);
  EXPECT_EQ(fraction, (SolutionMeasures{0, 1, true, 9}));
  EXPECT_EQ(MeasureExercise(3, 3, 8, 8, 24), (SolutionMeasures{0, 1, true, 9}));
  // The game calls it "Onmogelijk"; a pupil sees several whole ways at once.
  EXPECT_LE(MeasureExercise(1, 1, 13, 13, 24).difficulty, 4);
  EXPECT_GE(MeasureExercise(1, 1, 13, 13, 24).whole_solutions, 3);
}

TEST(SolutionSpaceTest, NumbersOutsideTheRangeAreRefused) {
  EXPECT_THROW(MeasureExercise(1, 2, 3, 100, 24), RangeCheckError);
  EXPECT_THROW(MeasureExercise(-1, 2, 3, 4, 24), RangeCheckError);
  EXPECT_THROW(FindReachedTargets(1, 2, 3, 100), RangeCheckError);
}

TEST(SolutionSpaceTest, ReachedTargetsAgreeWithTheMeasuresOfEachTarget) {
  for (const auto& n : {std::array<std::int32_t, 4>{1, 5, 5, 5}, {4, 5, 6, 9}, {3, 7, 12, 99}}) {
    const ReachedTargets reached = FindReachedTargets(n[0], n[1], n[2], n[3]);
    for (std::int32_t t = kMinTarget; t <= kMaxTarget; ++t) {
      const SolutionMeasures m = MeasureExercise(n[0], n[1], n[2], n[3], t);
      ASSERT_EQ(reached.any[t], m.all_solutions > 0) << t;
      ASSERT_EQ(reached.whole[t], m.whole_solutions > 0) << t;
      ASSERT_EQ(reached.any[t] && !reached.fractionFree[t], m.needs_fraction) << t;
    }
  }
}

// Pairs of solution spaces where the first is at least as easy as the second for a pupil.
TEST(DifficultyTest, IsMonotoneOnPairs) {
  struct Pair {
    SolutionSpace easier;
    SolutionSpace harder;
  };
  const Pair kPairs[] = {
      // More whole ways, all else the same.
      {{2, 2, true, true}, {1, 1, true, true}},
      {{5, 9, true, false}, {4, 9, true, false}},
      {{40, 60, true, true}, {19, 60, true, true}},
      // A plain whole way beside the same count.
      {{3, 3, true, true}, {3, 3, true, false}},
      // Any whole way beats only negative ways, which beat only fractional ones.
      {{1, 1, true, false}, {0, 30, true, false}},
      {{0, 1, true, false}, {0, 30, false, false}},
      // Any solution beats none.
      {{0, 1, false, false}, {0, 0, false, false}},
  };
  for (const Pair& p : kPairs) {
    EXPECT_LE(Difficulty(p.easier), Difficulty(p.harder))
        << p.easier.wholeSolutions << " against " << p.harder.wholeSolutions;
  }
  // Over every count of whole ways: never harder with one more, always 1..7 with a whole way.
  for (const bool plain : {false, true}) {
    for (std::int32_t ways = 1; ways < 200; ++ways) {
      const int fewer = Difficulty({ways, ways, true, plain});
      const int more = Difficulty({ways + 1, ways + 1, true, plain});
      EXPECT_LE(more, fewer);
      EXPECT_GE(more, kEasiestDifficulty);
      EXPECT_LE(fewer, kHardestDifficulty - 3);
    }
  }
}

// Real exercises: one that needs a fraction is harder than every exercise with a whole way, and
// none is hardest of all.
TEST(DifficultyTest, FractionsAndNoSolutionAreHarderThanAnyWholeWay) {
  const SetMeasures set = MeasureSet(kDefaultNumbers, 24);
  int easiestFraction = kHardestDifficulty + 1;
  int hardestWhole = 0;
  for (const SolutionMeasures& m : set) {
    ASSERT_GE(m.difficulty, kEasiestDifficulty);
    ASSERT_LE(m.difficulty, kHardestDifficulty);
    ASSERT_EQ(m.difficulty == kHardestDifficulty, m.all_solutions == 0);
    if (m.needs_fraction) {
      easiestFraction = std::min(easiestFraction, m.difficulty);
    }
    if (m.whole_solutions > 0) {
      hardestWhole = std::max(hardestWhole, m.difficulty);
    }
  }
  EXPECT_LT(hardestWhole, easiestFraction);
  EXPECT_LT(easiestFraction, kHardestDifficulty);
}

TEST(SolutionSpaceTest, MeasureSetFollowsTheCombinationOrder) {
  const NumberSet numbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  const SetMeasures set = MeasureSet(numbers, 997);
  for (const std::int32_t index : {0, 1, 357, 714}) {
    const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
    EXPECT_EQ(set[index], MeasureExercise(a, b, c, d, 997)) << index;
  }
}

}  // namespace
}  // namespace reki
