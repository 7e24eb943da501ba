// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How rekicalc shows the measures of exercises (solutions in whole numbers and in all, whether a
// fraction is needed, the difficulty 1..10): one exercise as a line or JSON fields, and the spread
// of the difficulty over the exercises of each level of a set.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/packing.h"
#include "engine/solution_space.h"

namespace reki::cli {

// "Oplossingen met alle haakjes: 6, in hele getallen: 3, breuk nodig: nee, moeilijkheid: 4 van
// 10"
std::string MeasuresLine(const SolutionMeasures& measures);

// Adds "whole_solutions", "all_solutions", "needs_fraction" and "difficulty" to an object.
void AddMeasures(nlohmann::json& object, const SolutionMeasures& measures);

// The difficulty of the exercises of one level: their count per difficulty 1..10.
struct DifficultySpread {
  std::array<std::int32_t, kHardestDifficulty> counts{};  // element 0 holds difficulty 1

  std::int32_t Exercises() const;
  int Lowest() const;
  int Highest() const;
  // The difficulty of the middle exercise (the lower of the two middle ones).
  int Median() const;
};

// The spread of each level 1..6 (element 0 holds level 1).
std::array<DifficultySpread, kLevelCount> SpreadPerLevel(const GradedSet& set,
                                                         const SetMeasures& measures);

// ", moeilijkheid 2 tot 7, mediaan 4" (", moeilijkheid 10" when all are the same), or nothing for
// a level without exercises.
std::string SpreadText(const DifficultySpread& spread);

// {"lowest", "median", "highest", "counts": [10 counts]}, or null without exercises.
nlohmann::json SpreadJson(const DifficultySpread& spread);

}  // namespace reki::cli
