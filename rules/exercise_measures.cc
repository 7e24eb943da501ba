// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercise_measures.h"

#include <algorithm>

#include "engine/grading.h"

namespace reki {

const SolutionMeasures& ExerciseMeasures::Of(const std::string& entry, std::int32_t target) {
  // An entry is its four numbers, so what is known holds for every set with this target.
  if (!known_.contains(target) && known_.size() >= kTargetsKept) {
    known_.clear();
  }
  auto& forTarget = known_[target];
  if (const auto found = forTarget.find(entry); found != forTarget.end()) {
    return found->second;
  }
  const auto [a, b, c, d] = ParseOpgaveTekst(entry);
  return forTarget.emplace(entry, MeasureExercise(a, b, c, d, target)).first->second;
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

bool ExerciseMeasures::AnyWithWholeWay(const std::vector<std::string>& list, std::int32_t target) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& entry) { return HasWholeWay(entry, target); });
}

}  // namespace reki
