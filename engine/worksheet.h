// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The content of a printable worksheet: exercises drawn at random from chosen levels of a set,
// each with one solution for the answer key. The same seed always gives the same sheet, on every
// machine: the draw uses the mt19937 generator, defined to the bit by the C++ standard, and its own
// bounded draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "engine/number_set.h"

namespace reki {

// The order of the exercises on a sheet: as drawn, or easiest first by their difficulty (equal
// ones as drawn).
enum class WorksheetOrder { kDrawn, kDifficulty };

struct WorksheetRequest {
  NumberSet numbers{};
  std::int32_t target = kDefaultTarget;
  std::vector<int> levels;  // playable levels 1..5 to draw from
  std::int32_t count = 0;   // exercises on the sheet
  std::uint32_t seed = 0;
  // Only exercises that can be done in whole numbers of at least 0, for the younger classes.
  bool wholeOnly = false;
  WorksheetOrder order = WorksheetOrder::kDrawn;
};

struct WorksheetExercise {
  std::int32_t index = 0;  // combination index 0..714 in the sorted set
  std::array<std::int32_t, 4> numbers{};
  int level = 0;
  std::string solution;  // see AnswerKeyLine
  int difficulty = 0;    // 1..10, as pupils find it

  friend bool operator==(const WorksheetExercise&, const WorksheetExercise&) = default;
};

struct Worksheet {
  NumberSet numbers{};  // sorted
  std::int32_t target = 0;
  std::vector<int> levels;  // ascending, each once
  std::uint32_t seed = 0;
  bool wholeOnly = false;
  std::vector<WorksheetExercise> exercises;
};

// The combination indexes of the exercises in the given levels, in combination order.
std::vector<std::int32_t> ExercisesInLevels(const LevelTable& table,
                                            const std::vector<int>& levels);

// count different indexes drawn at random from candidates, in the order drawn. Throws
// RangeCheckError when there are fewer candidates than count.
std::vector<std::int32_t> DrawExercises(const std::vector<std::int32_t>& candidates,
                                        std::int32_t count, std::uint32_t seed);

// The exercises that a request draws from, in combination order: those of its levels, and with
// wholeOnly only those with a whole-number way. Throws RangeCheckError for a level outside 1..5.
std::vector<std::int32_t> WorksheetCandidates(const WorksheetRequest& request);

// The answer key's line for an exercise that the solver solves: one whose steps stay whole and not
// negative, which a pupil can check step by step, when any bracketing has one (the solver's first
// such line, else the complete search's); otherwise the solver's first line.
std::string AnswerKeyLine(const std::array<std::int32_t, 4>& numbers, std::int32_t target);

// Grades the set, draws the exercises and finds a solution and the difficulty for each. Throws
// RangeCheckError for a level outside 1..5 or when the levels hold fewer exercises than asked for.
Worksheet MakeWorksheet(const WorksheetRequest& request);

}  // namespace reki
