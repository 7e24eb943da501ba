// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercise_measures.h"

#include "engine/grading.h"

namespace reki {

const SolutionMeasures& ExerciseMeasures::Of(const std::string& entry, std::int32_t target) {
  // An entry is its four numbers, so what is known holds for every set with this target.
  if (target != target_) {
    known_.clear();
    target_ = target;
  }
  if (const auto found = known_.find(entry); found != known_.end()) {
    return found->second;
  }
  const auto [a, b, c, d] = ParseOpgaveTekst(entry);
  return known_.emplace(entry, MeasureExercise(a, b, c, d, target)).first->second;
}

std::vector<int> ExerciseMeasures::WithWholeWay(const std::vector<std::string>& list,
                                                std::int32_t target) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (HasWholeWay(list[i], target)) {
      positions.push_back(static_cast<int>(i));
    }
  }
  return positions;
}

}  // namespace reki
