// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script may ask of the engine: the solutions of four numbers, the grading of a
// set in slices that the page schedules itself (so that it never freezes), and what each game
// status shows, as the game's rules describe it for the window too. Every answer is a plain
// JavaScript object; bad input gives an object with an "error" text instead of an exception that
// would reach the page.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "engine/number_set.h"
#include "engine/solver.h"
#include "platform/errors.h"
#include "rules/screen.h"

namespace reki {
namespace {

using emscripten::val;

val ErrorObject(const std::string& text) {
  val result = val::object();
  result.set("error", text);
  return result;
}

val StringArray(const std::vector<std::string>& texts) {
  val array = val::array();
  for (const std::string& text : texts) {
    array.call<void>("push", text);
  }
  return array;
}

bool IsTarget(std::int32_t target) {
  return target >= kMinTarget && target <= kMaxTarget;
}

// {count, lines} of four numbers for a target, the lines in the solver's order. The numbers are
// taken in ascending order, as the game draws an exercise and rekicalc lists one.
val Solve(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t target) {
  try {
    std::array<std::int32_t, 4> n{a, b, c, d};
    std::sort(n.begin(), n.end());
    const SolverResult solved = FindSolutions(n[0], n[1], n[2], n[3], target, true);
    val result = val::object();
    result.set("count", solved.count);
    result.set("lines", StringArray(solved.lines));
    return result;
  } catch (const PlatformError& error) {
    return ErrorObject(error.what());
  }
}

// Grades the 715 exercises of a set one by one, as many at a time as the page asks for, in the
// same order and by the same rule as the window's idle-time computation.
class SetGrader {
 public:
  SetGrader(val numbers, std::int32_t target) : target_(target) {
    const auto given = emscripten::vecFromJSArray<std::int32_t>(numbers);
    if (given.size() != numbers_.size()) {
      error_ = "Er zijn " + std::to_string(numbers_.size()) + " getallen nodig";
      return;
    }
    std::copy(given.begin(), given.end(), numbers_.begin());
    if (!IsValidNumberSet(numbers_) || !IsTarget(target)) {
      error_ = "Geen geldige verzameling getallen of resultaat";
      return;
    }
    SortNumbers(numbers_);
  }

  std::string Error() const { return error_; }

  // Grades up to count more exercises; returns how many are graded in all.
  int GradeNext(int count) {
    if (!error_.empty()) {
      return 0;
    }
    const int end = std::min(kCombinationCount, graded_ + std::max(count, 0));
    for (; graded_ < end; ++graded_) {
      table_[graded_] = static_cast<std::uint8_t>(GradeExercise(numbers_, target_, graded_) - 1);
    }
    return graded_;
  }

  int Graded() const { return graded_; }

  bool Done() const { return error_.empty() && graded_ == kCombinationCount; }

  // The sorted numbers, the target and the six level lists, once every exercise is graded.
  val Result() const {
    if (!Done()) {
      return ErrorObject(error_.empty() ? "Nog niet alle combinaties zijn berekend" : error_);
    }
    val result = val::object();
    result.set("numbers", val::array(numbers_.begin(), numbers_.end()));
    result.set("target", target_);
    val levels = val::array();
    for (const std::vector<std::string>& list : BuildLevelLists(numbers_, table_)) {
      levels.call<void>("push", StringArray(list));
    }
    result.set("levels", levels);
    return result;
  }

 private:
  NumberSet numbers_{};
  std::int32_t target_;
  LevelTable table_{};
  int graded_ = 0;
  std::string error_;
};

// What a game status does to the window's controls, as {control: {visible, enabled, left}}; a
// control that the status leaves as it is does not appear. A trailing '*' in a name stands for
// every control whose name begins with the rest.
val StatusScreenObject(int status) {
  const std::optional<StatusScreen> screen = DescribeStatus(status);
  if (!screen) {
    return ErrorObject("Geen spelstatus: " + std::to_string(status));
  }
  val controls = val::object();
  for (const ControlState& state : screen->controls) {
    val control = val::object();
    if (state.visible) {
      control.set("visible", *state.visible);
    }
    if (state.enabled) {
      control.set("enabled", *state.enabled);
    }
    controls.set(std::string(state.control), control);
  }
  // During an exercise the pictures stand in the left column; otherwise they go where the
  // window's size puts the right column.
  if (const auto left = screen->actions.plaatjesLeft) {
    val control =
        controls["PlaatjesPanel"].isUndefined() ? val::object() : controls["PlaatjesPanel"];
    control.set("left", *left == window_layout::kLeftColumn ? val(*left) : val::null());
    controls.set("PlaatjesPanel", control);
  }
  return controls;
}

std::string LevelNameOf(int level) {
  return level >= 1 && level <= kLevelCount ? std::string(LevelName(level)) : std::string();
}

}  // namespace

EMSCRIPTEN_BINDINGS(rekiplus_engine) {
  emscripten::function("solve", &Solve);
  emscripten::function("statusScreen", &StatusScreenObject);
  emscripten::function("levelName", &LevelNameOf);
  emscripten::constant("combinationCount", kCombinationCount);
  emscripten::class_<SetGrader>("SetGrader")
      .constructor<val, std::int32_t>()
      .function("error", &SetGrader::Error)
      .function("gradeNext", &SetGrader::GradeNext)
      .function("graded", &SetGrader::Graded)
      .function("done", &SetGrader::Done)
      .function("result", &SetGrader::Result);
}

}  // namespace reki
