// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A solution of an exercise as a value: the order in which a bracket shape reads the four numbers,
// the shape, its three operations and the three steps it takes, with their exact values. Every
// written solution line is drawn from one of these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/patterns.h"
#include "engine/position_search.h"

namespace reki {

// Longest solution line; longer lines are cut without a mark.
inline constexpr std::size_t kSolutionLineLength = 40;

struct Solution {
  std::array<std::int32_t, 4> numbers{};  // a, b, c, d of the shape
  Shape shape = Shape::kTypeI;
  std::array<char, 3> ops{'+', '+', '+'};  // o1, o2, o3 as '+', '-', 'x', ':'
  // a o1 b first, then c o2 d or the step on c, then the step with o3, whose result is the value
  // of the whole solution.
  std::array<SolutionStep, 3> steps{};

  friend bool operator==(const Solution&, const Solution&) = default;
};

// Works the steps out. A division by zero leaves an undefined value (denominator 0) in its step
// and every later one. Throws IntegerOverflowError when a value leaves 32 bits.
Solution MakeSolution(Shape shape, const std::array<std::int32_t, 4>& numbers,
                      const std::array<char, 3>& ops);

// The line of a solution, as "(3 + 1) x (2 + 4) = 24": each number cut to two characters, the
// line to kSolutionLineLength, the value after " = " written as a fraction when it is one.
std::string SolutionLine(const Solution& solution);

// Whether every step gives a whole number of at least 0 (see IsPlainStep).
bool IsPlainSolution(const Solution& solution);

}  // namespace reki
