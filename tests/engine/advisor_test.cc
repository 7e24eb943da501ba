// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/advisor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/complete_search.h"
#include "engine/solution_space.h"
#include "engine/solver.h"

namespace reki {
namespace {

// Level sizes of a set graded exercise by exercise with the solver itself.
std::array<std::int32_t, kLevelCount> LevelSizesBySolver(const NumberSet& numbers,
                                                         std::int32_t target) {
  // One counter per level, all starting at zero.
  std::array<std::int32_t, kLevelCount> sizes{};
  // Grades every exercise by running the full solver, a slow reference for the figures
  // AdviseTargets gives.
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
    // LevelForCount returns 1..6, so minus one gives the array slot; a count of 0 means level 6
    // and lands in the last slot.
    ++sizes[LevelForCount(FindSolutions(a, b, c, d, target, false).count) - 1];
  }
  return sizes;
}

TEST(AdviseTargetsTest, EveryTargetSpreadsAllExercisesAsGradingDoes) {
  const NumberSet numbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  const std::vector<TargetAdvice> table = AdviseTargets(numbers);
  // One entry per target 1..999, so table[t - 1] belongs to target t.
  ASSERT_EQ(table.size(), 999u);
  for (std::int32_t t = kMinTarget; t <= kMaxTarget; ++t) {
    const TargetAdvice& advice = table[t - 1];
    ASSERT_EQ(advice.target, t);
    // 715 is the number of ways to pick four of ten numbers when numbers may repeat: C(13, 4) =
    // 13·12·11·10 / 24 = 715.
    EXPECT_EQ(std::accumulate(advice.levelSizes.begin(), advice.levelSizes.end(), 0), 715) << t;
    // Hidden solutions belong to exercises graded impossible, so there can be no more of them than
    // that level holds.
    EXPECT_LE(advice.hiddenSolutions, advice.levelSizes[kImpossibleLevel - 1]) << t;
  }
  for (const std::int32_t t : {1, 24, 36, 77, 500, 999}) {
    // For a few targets the advice must equal the slow per-exercise grading and the
    // hidden-solution search run on GradeSet's table.
    EXPECT_EQ(table[t - 1].levelSizes, LevelSizesBySolver(numbers, t)) << t;
    EXPECT_EQ(
        table[t - 1].hiddenSolutions,
        static_cast<std::int32_t>(FindHiddenSolutions(numbers, t, GradeSet(numbers, t)).size()))
        << t;
  }
  // table[35] is target 36; 1 + 0 + 1 + 15 + 58 + 640 = 715.
  EXPECT_EQ(table[35].levelSizes, (std::array<std::int32_t, 6>{1, 0, 1, 15, 58, 640}));
  EXPECT_EQ(table[35].hiddenSolutions, 57);
}

// The counts of whole-number ways and needed fractions are those of the measures of each target.
TEST(AdviseTargetsTest, WholeWaysAndFractionsAreThoseOfTheMeasures) {
  const NumberSet numbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  const std::vector<TargetAdvice> table = AdviseTargets(numbers);
  for (const std::int32_t t : {1, 24, 36, 500, 997}) {
    const SetMeasures set = MeasureSet(numbers, t);
    // Counts the exercises whose measures pass the given test.
    const auto count = [&set](auto test) {
      return static_cast<std::int32_t>(std::count_if(set.begin(), set.end(), test));
    };
    EXPECT_EQ(table[t - 1].wholeNumberWay,
              count([](const SolutionMeasures& m) { return m.whole_solutions > 0; }))
        << t;
    EXPECT_EQ(table[t - 1].needsFraction,
              count([](const SolutionMeasures& m) { return m.needs_fraction; }))
        << t;
  }
  // Some exercises of the numbers 1..10 have a whole way to 24; none has both.
  const TargetAdvice default24 = AdviseTargets(kDefaultNumbers)[23];
  // Index 23 is target 24.
  EXPECT_GT(default24.wholeNumberWay, 0);
  // Since no exercise counts in both, the two counts together cannot pass the number of exercises.
  EXPECT_LE(default24.wholeNumberWay + default24.needsFraction, kCombinationCount);
}

TEST(AdviseTargetsTest, OrderOfTheNumbersDoesNotMatter) {
  // The same numbers 1..10 in another order must give an equal table, entry for entry.
  NumberSet shuffled = {10, 3, 7, 1, 9, 2, 8, 4, 6, 5};
  EXPECT_EQ(AdviseTargets(shuffled), AdviseTargets(kDefaultNumbers));
}

TEST(BestSpreadFirstTest, OnlyTargetsWithEveryPlayableLevelFullestSmallestLevelFirst) {
  const auto advice = [](std::int32_t target, std::array<std::int32_t, 6> sizes) {
    return TargetAdvice{target, sizes, 0};
  };
  // Sizes are per level 1..6; the sixth is "Onmogelijk" and does not count as playable.
  const std::vector<TargetAdvice> table = {
      advice(1, {300, 200, 100, 50, 0, 65}),    // no "Heel lastig": left out
      advice(2, {100, 100, 100, 100, 5, 305}),  // smallest level 5
      advice(3, {10, 20, 30, 40, 50, 565}),     // smallest level 10, 150 playable
      advice(4, {10, 10, 10, 10, 10, 665}),     // smallest level 10, 50 playable
      advice(5, {50, 40, 30, 20, 10, 565}),     // as target 3: the smaller target first
  };
  std::vector<std::int32_t> order;
  for (const TargetAdvice& a : BestSpreadFirst(table)) {
    order.push_back(a.target);
  }
  // Target 1 is dropped for its empty level 5. The rest go by smallest playable level, largest
  // first: 3, 5 and 4 have 10, target 2 has 5. Among those with 10, more playable exercises come
  // first (150 before 50), and at a tie (3 and 5, both 150) the smaller target.
  EXPECT_EQ(order, (std::vector<std::int32_t>{3, 5, 4, 2}));
  // A single empty level among levels 1..5 is enough to fail.
  EXPECT_FALSE(HasEveryPlayableLevel(table[0]));
  EXPECT_TRUE(HasEveryPlayableLevel(table[1]));
}

}  // namespace
}  // namespace reki
