// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_set.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/errors.h"

namespace reki {
namespace {

// Tests the mapping between colexicographic indexes 0..714 and combinations, which are four
// non-decreasing positions from 1 to 10. It also covers the insertion sort of a ten-number set,
// the validity and default-set checks, and ExerciseNumbers, which picks the set's numbers at a
// combination's positions. UnrankCombination and RankCombination must be inverses over the whole
// table, and any index outside it must raise RangeCheckError.
TEST(UnrankCombinationTest, ReferenceIndexes) {
  // Colexicographic ranks of the positions, counted by hand from C(p4+2,4) + C(p3+1,3) + C(p2,2).
  const std::pair<std::int32_t, Combination> cases[] = {
      {0, {1, 1, 1, 1}},   {1, {1, 1, 1, 2}},   {2, {1, 1, 2, 2}},    {3, {1, 2, 2, 2}},
      {4, {2, 2, 2, 2}},   {5, {1, 1, 1, 3}},   {6, {1, 1, 2, 3}},    {14, {3, 3, 3, 3}},
      {34, {4, 4, 4, 4}},  {35, {1, 1, 1, 5}},  {100, {1, 5, 5, 6}},  {209, {7, 7, 7, 7}},
      {210, {1, 1, 1, 8}}, {494, {9, 9, 9, 9}}, {495, {1, 1, 1, 10}}, {714, {10, 10, 10, 10}},
  };
  // Worked example for index 100: C(8,4) = 70 for p4 = 6, plus C(6,3) = 20 for p3 = 5, plus C(5,2)
  // = 10 for p2 = 5, gives 100 with p1 = 1.
  for (const auto& [index, expected] : cases) {
    EXPECT_EQ(UnrankCombination(index), expected) << "index " << index;
  }
}

TEST(UnrankCombinationTest, AllIndexesAreDistinctAscendingAndRankBack) {
  std::set<std::tuple<int, int, int, int>> seen;
  // Covers every index; the set of tuples catches duplicates, and its size of 715 = C(13,4) is the
  // number of multisets of four positions taken from ten.
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    const Combination c = UnrankCombination(index);
    EXPECT_TRUE(1 <= c.p1 && c.p1 <= c.p2 && c.p2 <= c.p3 && c.p3 <= c.p4 && c.p4 <= 10) << index;
    EXPECT_EQ(RankCombination(c), index);
    seen.insert({c.p1, c.p2, c.p3, c.p4});
  }
  EXPECT_EQ(seen.size(), 715u);
}

TEST(UnrankCombinationTest, RefusesIndexesOutsideTheTable) {
  // The values just outside both ends, a far index and the int32 minimum must all be refused, not
  // reduced into range.
  for (const std::int32_t index : {-1, 715, 100000, -2147483647 - 1}) {
    EXPECT_THROW(UnrankCombination(index), RangeCheckError) << index;
  }
}

TEST(SortNumbersTest, InsertionSortReportsWhetherAnythingMoved) {
  NumberSet sorted = kDefaultNumbers;
  // For a set that is already in order, SortNumbers returns false and leaves it unchanged.
  EXPECT_FALSE(SortNumbers(sorted));
  EXPECT_EQ(sorted, kDefaultNumbers);

  NumberSet reversed = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_TRUE(SortNumbers(reversed));
  EXPECT_EQ(reversed, kDefaultNumbers);

  // Only the last element is out of place, and it has to move all the way to the front.
  NumberSet lastSmallest = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  EXPECT_TRUE(SortNumbers(lastSmallest));
  EXPECT_EQ(lastSmallest, kDefaultNumbers);

  // Duplicates stay in the result; the sort only reorders.
  NumberSet withEqual = {5, 5, 1, 7, 7, 2, 3, 4, 6, 8};
  EXPECT_TRUE(SortNumbers(withEqual));
  EXPECT_EQ(withEqual, (NumberSet{1, 2, 3, 4, 5, 5, 6, 7, 7, 8}));
}

TEST(NumberSetTest, DefaultSetAndExercises) {
  EXPECT_TRUE(IsDefaultSet(kDefaultNumbers, 24));
  EXPECT_FALSE(IsDefaultSet(kDefaultNumbers, 25));
  // One swapped pair is enough to fail, so IsDefaultSet compares order as well as content, and it
  // also requires target 24.
  EXPECT_FALSE(IsDefaultSet({2, 1, 3, 4, 5, 6, 7, 8, 9, 10}, 24));
  // Index 0 takes position 1 four times and index 714 takes position 10 four times, which in the
  // default set are the numbers 1 and 10.
  EXPECT_EQ(ExerciseNumbers(kDefaultNumbers, UnrankCombination(0)),
            (std::array<std::int32_t, 4>{1, 1, 1, 1}));
  EXPECT_EQ(ExerciseNumbers(kDefaultNumbers, UnrankCombination(714)),
            (std::array<std::int32_t, 4>{10, 10, 10, 10}));
}

TEST(NumberSetTest, ValidSetsHoldTenDifferentNumbersFromOneTo99) {
  EXPECT_TRUE(IsValidNumberSet(kDefaultNumbers));
  // Unlike IsDefaultSet, this check accepts any order; only the range 1..99 and distinct values
  // matter.
  EXPECT_TRUE(IsValidNumberSet({99, 1, 50, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(IsValidNumberSet({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(IsValidNumberSet({100, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(IsValidNumberSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

}  // namespace
}  // namespace reki
