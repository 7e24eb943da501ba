// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/worksheet.h"

#include <algorithm>
#include <random>

#include "engine/complete_search.h"
#include "engine/solution_space.h"
#include "engine/solver.h"
#include "platform/errors.h"

namespace reki {
namespace {

// A number in 0..bound-1 without bias, by rejecting the top of the generator's range that does not
// divide evenly (std::uniform_int_distribution differs between standard libraries).
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t bound) {
  // limit is the largest multiple of bound not above the generator's maximum, so every remainder
  // 0..bound-1 comes from equally many accepted values; with bound 3 only the maximum itself is
  // rejected. bound must be at least 1.
  const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % bound;
  std::uint64_t value = 0;
  do {
    value = generator();
  } while (value >= limit);
  return value % bound;
}

// A level outside 1..kImpossibleLevel-1 throws before anything is sorted; then duplicates go, so
// {3, 1, 3} becomes {1, 3}, and an empty list stays empty.
std::vector<int> SortedLevels(std::vector<int> levels) {
  for (const int level : levels) {
    if (level < 1 || level >= kImpossibleLevel) {
      throw RangeCheckError();
    }
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

}  // namespace

std::vector<std::int32_t> ExercisesInLevels(const LevelTable& table,
                                            const std::vector<int>& levels) {
  std::vector<std::int32_t> indexes;
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    // The table holds levels counted from 0, the request from 1, hence the + 1.
    if (std::find(levels.begin(), levels.end(), table[index] + 1) != levels.end()) {
      indexes.push_back(index);
    }
  }
  return indexes;
}

std::vector<std::int32_t> DrawExercises(const std::vector<std::int32_t>& candidates,
                                        std::int32_t count, std::uint32_t seed) {
  // A count of 0 gives an empty sheet; a count equal to the candidates gives all of them in a
  // random order.
  if (count < 0 || static_cast<std::size_t>(count) > candidates.size()) {
    throw RangeCheckError();
  }
  // The first count steps of a Fisher-Yates shuffle.
  std::vector<std::int32_t> pool = candidates;
  std::mt19937_64 generator(seed);
  for (std::int32_t i = 0; i < count; ++i) {
    // j runs over the places not drawn yet, i..size-1; with 5 candidates and count 2 the first j
    // is 0..4 and the second 1..4, so one seed always draws the same ordered selection.
    const std::size_t j = i + DrawBelow(generator, pool.size() - i);
    std::swap(pool[i], pool[j]);
  }
  pool.resize(count);
  return pool;
}

std::vector<std::int32_t> WorksheetCandidates(const WorksheetRequest& request) {
  NumberSet numbers = request.numbers;
  // Sorted exactly as MakeWorksheet sorts, so the indexes returned here name the same four numbers
  // there.
  SortNumbers(numbers);
  std::vector<std::int32_t> candidates =
      ExercisesInLevels(GradeSet(numbers, request.target), SortedLevels(request.levels));
  if (request.wholeOnly) {
    // erase_if keeps the order of the rest, so the candidates stay in combination order.
    std::erase_if(candidates, [&](std::int32_t index) {
      const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
      return MeasureExercise(a, b, c, d, request.target).whole_solutions == 0;
    });
  }
  return candidates;
}

std::string AnswerKeyLine(const std::array<std::int32_t, 4>& n, std::int32_t target) {
  // The last fallback reads the first line, so the solver must find at least one solution.
  const SolverResult solved = FindSolutions(n[0], n[1], n[2], n[3], target, true);
  // Plain iterator algorithms: the page's standard library has no ranges versions of them.
  const auto plain =
      std::find_if(solved.solutions.begin(), solved.solutions.end(), IsPlainSolution);
  if (plain != solved.solutions.end()) {
    return SolutionLine(*plain);
  }
  // The complete search is asked only when no solver line is plain, and its solution counts only
  // when it is plain too.
  if (const std::optional<Solution> any = FindAnySolution(n[0], n[1], n[2], n[3], target);
      any && IsPlainSolution(*any)) {
    return SolutionLine(*any);
  }
  return solved.lines.front();
}

Worksheet MakeWorksheet(const WorksheetRequest& request) {
  Worksheet sheet;
  sheet.numbers = request.numbers;
  SortNumbers(sheet.numbers);
  sheet.target = request.target;
  sheet.levels = SortedLevels(request.levels);
  sheet.seed = request.seed;
  sheet.wholeOnly = request.wholeOnly;
  const LevelTable table = GradeSet(sheet.numbers, sheet.target);
  for (const std::int32_t index :
       DrawExercises(WorksheetCandidates(request), request.count, request.seed)) {
    WorksheetExercise exercise;
    exercise.index = index;
    exercise.numbers = ExerciseNumbers(sheet.numbers, UnrankCombination(index));
    // Same shift from 0-based table levels as in ExercisesInLevels.
    exercise.level = table[index] + 1;
    exercise.solution = AnswerKeyLine(exercise.numbers, sheet.target);
    const auto [a, b, c, d] = exercise.numbers;
    exercise.difficulty = MeasureExercise(a, b, c, d, sheet.target).difficulty;
    sheet.exercises.push_back(std::move(exercise));
  }
  // stable_sort keeps the draw order among exercises of equal difficulty, so the seed still fixes
  // the sheet.
  if (request.order == WorksheetOrder::kDifficulty) {
    std::stable_sort(sheet.exercises.begin(), sheet.exercises.end(),
                     [](const WorksheetExercise& x, const WorksheetExercise& y) {
                       return x.difficulty < y.difficulty;
                     });
  }
  return sheet;
}

}  // namespace reki
