// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of the exercises in the level lists (whole-number ways, difficulty), worked out
// once per exercise: a draw with "Alleen hele getallen" on then costs what a draw without it
// costs, and the teacher panel fills its lists at once when it comes round again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/solution_space.h"

namespace reki {

class ExerciseMeasures {
 public:
  // The measures of the exercise of a level-list entry for the target. Throws what
  // ParseOpgaveTekst throws for an entry that is no exercise.
  const SolutionMeasures& Of(const std::string& entry, std::int32_t target);

  // Whether the exercise can be done with whole numbers of at least 0 in every step.
  bool HasWholeWay(const std::string& entry, std::int32_t target) {
    return Of(entry, target).whole_solutions > 0;
  }

  // The positions in list of the entries that have a whole-number way, in list order.
  std::vector<int> WithWholeWay(const std::vector<std::string>& list, std::int32_t target);

 private:
  std::int32_t target_ = 0;
  std::unordered_map<std::string, SolutionMeasures> known_;
};

}  // namespace reki
