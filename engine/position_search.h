// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways to finish an exercise from wherever the pupil stands: the values still free (numbers
// not yet used and results of finished steps), perhaps a step half built, and the target. A way is
// the list of the remaining steps, each with its exact operands and result; every free value is
// used once and the last step gives the target. Any bracketing counts, not only the solver's
// patterns, and a division by zero reaches nothing.
//
// The search works in unreduced 64-bit fractions and reduces only the steps of a way it hands out,
// so a caller can walk every way of a fresh exercise in a few tens of microseconds and allocates
// nothing per way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/fraction.h"

namespace reki {

// One step of a way: left op right = result, all in lowest terms.
struct SolutionStep {
  Fraction left;
  OpCode op = kOpPlus;
  Fraction right;
  Fraction result;

  friend bool operator==(const SolutionStep&, const SolutionStep&) = default;
};

// An exercise has four numbers, so a position has at most four free values and a way at most
// three steps.
inline constexpr std::size_t kMaxFreeValues = 4;
inline constexpr std::size_t kMaxWaySteps = kMaxFreeValues - 1;

// The remaining steps, in an order the pupil can take them: a step's operands are free values or
// results of earlier steps of the way. A position whose single free value is the target has one
// way of no steps.
struct Way {
  std::array<SolutionStep, kMaxWaySteps> steps{};
  std::uint8_t stepCount = 0;

  std::span<const SolutionStep> Steps() const { return {steps.data(), stepCount}; }
};

// The step the pupil is building. Its operands are taken for good (only "Terug" gives them back,
// and it starts the whole answer again), so every way begins with a step on them: left as the left
// operand (either side for + and x), right as the other one. The operation can still be changed,
// so it only sets which way is preferred.
struct OpenStep {
  std::optional<Fraction> left;
  std::optional<Fraction> right;
  std::optional<OpCode> op;
};

struct Position {
  // Every value not used by a finished step, the open step's operands included. A value with
  // denominator 0 is the undefined result of a division by zero: nothing made with it is defined.
  std::array<Fraction, kMaxFreeValues> values{};
  std::uint8_t valueCount = 0;
  std::int32_t target = 0;
  OpenStep open;
};

// The start of an exercise: its four numbers free, nothing built.
Position FreshPosition(const std::array<std::int32_t, 4>& numbers, std::int32_t target);

// The callback of ForEachWay: true stops the walk.
using WayVisitor = bool (*)(void* context, const Way& way);

// Hands every way to visit until it returns true, and then returns true itself. Each pair of free
// values is taken once per operation: a + b and a x b once (written with the larger operand first,
// or the open step's left operand first), a - b, b - a, a : b and b : a each. A way whose steps
// are independent comes once for each order of those steps, and equal free values give the same
// way more than once; callers that count distinct ways merge those. Throws RangeCheckError when
// valueCount is 0 or above kMaxFreeValues, or an open operand is not among the free values, and
// IntegerOverflowError when an exact value leaves 64 bits before reduction or 32 bits after (never
// for positions reached from numbers 0..99).
bool ForEachWay(const Position& position, WayVisitor visit, void* context);

// The same with any callable taking const Way&; it may return bool (true stops) or nothing.
template <class Visit>
requires(!std::is_convertible_v<Visit, WayVisitor>) bool ForEachWay(const Position& position,
                                                                    Visit&& visit) {
  using Callable = std::remove_reference_t<Visit>;
  const WayVisitor trampoline = [](void* context, const Way& way) -> bool {
    Callable& callable = *static_cast<Callable*>(context);
    if constexpr (std::is_same_v<std::invoke_result_t<Callable&, const Way&>, void>) {
      callable(way);
      return false;
    } else {
      return static_cast<bool>(callable(way));
    }
  };
  return ForEachWay(position, trampoline, const_cast<void*>(static_cast<const void*>(&visit)));
}

// Whether any way finishes from the position; false is a dead end.
bool HasWay(const Position& position);

// Whether a step gives a whole number of at least 0; a way or solution of only such steps is the
// easiest to follow.
bool IsPlainStep(const SolutionStep& step);
bool IsPlainWay(const Way& way);

// The way a hint shows: among all ways, first the plain ones, then those whose first step keeps
// the operation the pupil chose, and among equals the first found. Nothing for a dead end.
std::optional<Way> PreferredWay(const Position& position);

}  // namespace reki
