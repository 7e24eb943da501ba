// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/advisor.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <tuple>

#include "engine/fast_count.h"
#include "engine/solution_space.h"

namespace reki {
namespace {

// Levels run from 1 up to kImpossibleLevel and level L sits in element L - 1, so the first
// kImpossibleLevel - 1 elements hold the playable levels and the "Onmogelijk" slot is left out.
constexpr int kPlayableLevels = kImpossibleLevel - 1;

std::int32_t SmallestPlayableLevel(const TargetAdvice& advice) {
  // A result of 0 means that some playable level has no exercise at all.
  return *std::min_element(advice.levelSizes.begin(), advice.levelSizes.begin() + kPlayableLevels);
}

std::int32_t PlayableExercises(const TargetAdvice& advice) {
  return std::accumulate(advice.levelSizes.begin(), advice.levelSizes.begin() + kPlayableLevels, 0);
}

}  // namespace

std::vector<TargetAdvice> AdviseTargets(const NumberSet& numbers) {
  // Target t is stored in element t - 1; for example, target 1 is in element 0.
  std::vector<TargetAdvice> table(kMaxTarget);
  for (std::int32_t t = kMinTarget; t <= kMaxTarget; ++t) {
    table[t - 1].target = t;
  }
  // Each exercise is evaluated once for all targets together, instead of once for every target.
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
    const TargetCounts counts = CountSolutionsForAllTargets(a, b, c, d);
    const ReachedTargets reached = FindReachedTargets(a, b, c, d);
    for (std::int32_t t = kMinTarget; t <= kMaxTarget; ++t) {
      TargetAdvice& advice = table[t - 1];
      const int level = LevelForCount(counts[t]);
      ++advice.levelSizes[level - 1];
      // Grading put the exercise in "Onmogelijk", but some expression of its four numbers still
      // reaches t.
      if (level == kImpossibleLevel && reached.any[t]) {
        ++advice.hiddenSolutions;
      }
      advice.wholeNumberWay += reached.whole[t] ? 1 : 0;
      // Reached by some expression, but by none whose steps stay free of fractions.
      advice.needsFraction += reached.any[t] && !reached.fractionFree[t] ? 1 : 0;
    }
  }
  return table;
}

bool HasEveryPlayableLevel(const TargetAdvice& advice) {
  return SmallestPlayableLevel(advice) > 0;
}

std::vector<TargetAdvice> BestSpreadFirst(const std::vector<TargetAdvice>& table) {
  std::vector<TargetAdvice> chosen;
  std::copy_if(table.begin(), table.end(), std::back_inserter(chosen), HasEveryPlayableLevel);
  std::sort(chosen.begin(), chosen.end(), [](const TargetAdvice& x, const TargetAdvice& y) {
    const auto key = [](const TargetAdvice& a) {
      // The first two keys are negated so that the ascending sort puts larger values first;
      // smallest playable levels of 5 and 3 give -5 < -3. Targets are unique, so ties always end
      // at the target.
      return std::make_tuple(-SmallestPlayableLevel(a), -PlayableExercises(a), a.target);
    };
    return key(x) < key(y);
  });
  return chosen;
}

}  // namespace reki
