// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A hint for a stuck pupil: the next step of a way that finishes from the pupil's own position, or
// the news that the steps taken so far lead nowhere. The game and rekicalc share it, down to the
// reading of steps written as the game writes them ("9407/97 x 97 = 9407").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/position_search.h"

namespace reki {

// The first step of the preferred way; nothing at a dead end.
std::optional<SolutionStep> HintStep(const Position& position);

// A step as the game writes it: "9 + 6 = 15", "1 : 5 = 1/5".
std::string StepNotation(const SolutionStep& step);

// "Zo kom je niet op 24."
std::string DeadEndText(std::int32_t target);

// A step that cannot be taken from where it is written: its message, in Dutch, says why.
class StepError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a step written as the game writes it; spaces around the signs may be left out, and * and
// / stand for x and :. Values are whole numbers or fractions ("24/5", "-3"). Throws StepError for
// anything else.
SolutionStep ParseStep(std::string_view text);

// The position after the finished steps, each of which must take free values and give the right
// result; at most kMaxWaySteps - 1 of them, since the last step ends the exercise. Throws
// StepError naming the first step that cannot be taken.
Position PositionAfter(const std::array<std::int32_t, 4>& numbers, std::int32_t target,
                       std::span<const SolutionStep> steps);

}  // namespace reki
