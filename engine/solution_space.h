// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How hard an exercise feels to a pupil, measured on all of its solutions in any bracketing.
//
// The levels of the game count how many of the solver's 45 operator patterns reach the target;
// that says little about what a pupil meets at the table. Here a solution is what the pupil
// writes down: three steps, each two values and an operation. Two solutions are the same when
// they consist of the same three steps in any order, where a + b is b + a and a x b is b x a; so
// the two 13s of 1 1 13 13 or the two halves of (1 + 2) x (3 + 5) never count twice.
//
// Of those solutions we count the ones a pupil of a primary school can write without knowing
// fractions or negative numbers (every step a whole number of at least 0), and all of them; from
// that comes one difficulty 1..10. The grading of the game and the stored sets do not use any of
// this.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "engine/number_set.h"

namespace reki {

inline constexpr int kEasiestDifficulty = 1;
inline constexpr int kHardestDifficulty = 10;

// What the difficulty is made of; each part is about the distinct solutions of one exercise.
struct SolutionSpace {
  // Solutions whose three results are all whole numbers of at least 0.
  std::int32_t wholeSolutions = 0;
  // All solutions: also those with a negative or fractional step.
  std::int32_t allSolutions = 0;
  // A solution whose steps are all whole numbers, negative ones allowed.
  bool fractionFree = false;
  // A whole-number solution without a division and without a step above what pupils reckon with
  // (kLargeResult, or the target when that is larger).
  bool plainWholeWay = false;
};

// A step result above this, and above the target, is a large number for a pupil.
inline constexpr std::int32_t kLargeResult = 100;

// The difficulty 1 (easiest) .. 10 (no solution at all) of a solution space.
int Difficulty(const SolutionSpace& space);

// The measures of one exercise for one target, with the names under which rekicalc shows them.
struct SolutionMeasures {
  std::int32_t whole_solutions = 0;
  std::int32_t all_solutions = 0;
  // There is a solution, and each of them has a step whose result is a fraction.
  bool needs_fraction = false;
  int difficulty = kHardestDifficulty;

  friend bool operator==(const SolutionMeasures&, const SolutionMeasures&) = default;
};

// The solution space of four numbers in 0..99 (RangeCheckError otherwise) for a target.
SolutionSpace FindSolutionSpace(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                std::int32_t target);

SolutionMeasures MeasuresOf(const SolutionSpace& space);

SolutionMeasures MeasureExercise(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                 std::int32_t target);

// The measures of all 715 exercises of a set, by combination index.
using SetMeasures = std::array<SolutionMeasures, kCombinationCount>;
SetMeasures MeasureSet(const NumberSet& numbers, std::int32_t target);

// For every target 1..999 at once (bit t for target t), in one pass over the ways of an exercise
// (a walk of its own, in unreduced fractions, that a whole table of targets can afford):
// the targets with any way, with a way whose steps are whole (negative allowed), and with a way
// whose steps are whole and at least 0. A target of `any` without `fractionFree` needs a fraction.
struct ReachedTargets {
  std::bitset<kMaxTarget + 1> any;
  std::bitset<kMaxTarget + 1> fractionFree;
  std::bitset<kMaxTarget + 1> whole;
};
ReachedTargets FindReachedTargets(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);

}  // namespace reki
