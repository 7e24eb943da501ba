// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/solution_space.h"
#include "engine/solver.h"
#include "platform/errors.h"

namespace reki {
namespace {

// The ten numbers come unsorted (99 first), then target 77. The levels {5, 3, 4, 3} are out of
// order and hold a duplicate. The request asks for 12 exercises with the given seed.
WorksheetRequest TwoDigitRequest(std::uint32_t seed) {
  return {{99, 3, 7, 12, 19, 25, 31, 44, 58, 77}, 77, {5, 3, 4, 3}, 12, seed};
}

// The sheet depends only on the request: the same seed gives equal exercises, and another seed
// gives a different draw.
TEST(MakeWorksheetTest, SameSeedSameSheet) {
  const Worksheet first = MakeWorksheet(TwoDigitRequest(2024));
  const Worksheet again = MakeWorksheet(TwoDigitRequest(2024));
  const Worksheet other = MakeWorksheet(TwoDigitRequest(2025));
  EXPECT_EQ(first.exercises, again.exercises);
  EXPECT_NE(first.exercises, other.exercises);
}

// The sheet reports the numbers sorted and the levels sorted without the duplicate. Each index is
// a combination rank into those sorted numbers.
TEST(MakeWorksheetTest, DistinctExercisesOfTheChosenLevelsEachWithItsAnswer) {
  const Worksheet sheet = MakeWorksheet(TwoDigitRequest(7));
  EXPECT_EQ(sheet.numbers, (NumberSet{3, 7, 12, 19, 25, 31, 44, 58, 77, 99}));
  EXPECT_EQ(sheet.levels, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(sheet.seed, 7u);
  ASSERT_EQ(sheet.exercises.size(), 12u);
  const LevelTable table = GradeSet(sheet.numbers, 77);
  std::set<std::int32_t> indexes;
  for (const WorksheetExercise& e : sheet.exercises) {
    indexes.insert(e.index);
    // GradeSet stores levels one lower than the sheet shows, so a sheet level of 3 is a table
    // entry of 2.
    EXPECT_EQ(e.level, table[e.index] + 1);
    EXPECT_TRUE(e.level >= 3 && e.level <= 5) << e.level;
    EXPECT_EQ(e.numbers, ExerciseNumbers(sheet.numbers, UnrankCombination(e.index)));
    const auto [a, b, c, d] = e.numbers;
    const SolverResult solved = FindSolutions(a, b, c, d, 77, true);
    // The answer must be one of the solver's lines. If any solution avoids negatives and
    // fractions, the chosen answer must be one of those.
    EXPECT_NE(std::ranges::find(solved.lines, e.solution), solved.lines.end()) << e.solution;
    if (std::ranges::any_of(solved.solutions, IsPlainSolution)) {
      // Position in lines doubles as the index into solutions, because the two are parallel.
      const auto line = std::ranges::find(solved.lines, e.solution) - solved.lines.begin();
      EXPECT_TRUE(IsPlainSolution(solved.solutions[line])) << e.solution;
    }
  }
  // Twelve distinct indexes means no combination was drawn twice.
  EXPECT_EQ(indexes.size(), 12u);
}

// The numbers 1..10 with target 24 have exercises that only a fraction solves (1 5 5 5, 3 3 8 8),
// in the levels the game calls hard.
TEST(MakeWorksheetTest, WholeOnlyLeavesOutWhatNeedsAFractionAndOrderPutsTheEasiestFirst) {
  // A count of 0 is enough here, since WorksheetCandidates lists every exercise in the levels
  // whatever the count.
  WorksheetRequest request{kDefaultNumbers, 24, {4, 5}, 0, 11};
  const std::vector<std::int32_t> all = WorksheetCandidates(request);
  request.wholeOnly = true;
  const std::vector<std::int32_t> whole = WorksheetCandidates(request);
  ASSERT_LT(whole.size(), all.size());
  const SetMeasures measures = MeasureSet(kDefaultNumbers, 24);
  for (const std::int32_t index : all) {
    const bool kept = std::find(whole.begin(), whole.end(), index) != whole.end();
    // A candidate survives wholeOnly exactly when its measures count at least one whole solution.
    EXPECT_EQ(kept, measures[index].whole_solutions > 0) << index;
  }

  // Asking for every whole-only candidate makes the draw take them all, in draw order.
  request.count = static_cast<std::int32_t>(whole.size());
  const Worksheet drawn = MakeWorksheet(request);
  for (const WorksheetExercise& e : drawn.exercises) {
    EXPECT_EQ(e.difficulty, measures[e.index].difficulty);
    EXPECT_GT(measures[e.index].whole_solutions, 0);
  }
  // Sorting by difficulty only reorders the same exercises. The inequality shows the draw order
  // was not already sorted, so the ordering did real work.
  request.order = WorksheetOrder::kDifficulty;
  const Worksheet ordered = MakeWorksheet(request);
  EXPECT_TRUE(
      std::is_sorted(ordered.exercises.begin(), ordered.exercises.end(),
                     [](const auto& x, const auto& y) { return x.difficulty < y.difficulty; }));
  EXPECT_TRUE(std::is_permutation(ordered.exercises.begin(), ordered.exercises.end(),
                                  drawn.exercises.begin(), drawn.exercises.end()));
  EXPECT_NE(ordered.exercises, drawn.exercises);
  // One more than the candidates can supply is refused.
  EXPECT_THROW(
      {
        request.count += 1;
        MakeWorksheet(request);
      },
      RangeCheckError);
}

// For 4 5 9 10 the answer skips the solver's first line, which passes through -4 and -6, and takes
// one whose steps stay whole and not negative. When only fractions work, the solver's first line
// is used.
TEST(AnswerKeyLineTest, PrefersStepsThatStayWholeAndNotNegative) {
  const std::pair<std::array<std::int32_t, 4>, const char*> cases[] = {
      // The solver finds "(5 - 9) x (4 - 10) = 24" first.
      {{4, 5, 9, 10}, "((10 + 5) - 9) x 4 = 24"},
      {{1, 2, 3, 4}, "((1 + 2) + 3) x 4 = 24"},
      // Only through fractions: the solver's first line.
      {{1, 5, 5, 5}, "5 x (5 - (1 : 5)) = 24"},
  };
  for (const auto& [numbers, line] : cases) {
    EXPECT_EQ(AnswerKeyLine(numbers, 24), line);
  }
}

// A request for all 100 candidates returns all of them, and a request for 0 returns none.
TEST(DrawExercisesTest, FixedForASeedOnEveryMachine) {
  std::vector<std::int32_t> candidates(100);
  std::iota(candidates.begin(), candidates.end(), 0);
  // Pinned: a change here changes every sheet a teacher printed before.
  EXPECT_EQ(DrawExercises(candidates, 5, 42), (std::vector<std::int32_t>{6, 78, 98, 16, 57}));
  EXPECT_EQ(DrawExercises(candidates, 100, 1).size(), 100u);
  EXPECT_TRUE(DrawExercises(candidates, 0, 1).empty());
}

// Levels 6 and 0 are refused. For level 1, the table must come from the sorted numbers, because
// indexes rank into them; exactly that many exercises succeed, and one more throws.
TEST(MakeWorksheetTest, RefusesUnplayableLevelsAndTooFewExercises) {
  WorksheetRequest request = TwoDigitRequest(1);
  request.levels = {6};
  EXPECT_THROW(MakeWorksheet(request), RangeCheckError);
  request.levels = {0};
  EXPECT_THROW(MakeWorksheet(request), RangeCheckError);
  request.levels = {1};
  const NumberSet sorted = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  const auto available = ExercisesInLevels(GradeSet(sorted, 77), {1}).size();
  request.count = static_cast<std::int32_t>(available);
  EXPECT_EQ(MakeWorksheet(request).exercises.size(), available);
  request.count = static_cast<std::int32_t>(available + 1);
  EXPECT_THROW(MakeWorksheet(request), RangeCheckError);
}

}  // namespace
}  // namespace reki
