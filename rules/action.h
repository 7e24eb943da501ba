// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player does, as the rules receive it from a front end.
#pragma once

#include <string>
#include <utility>

namespace reki {

struct Action {
  enum class Kind {
    // A control was pressed or chosen: a button, a menu item, a radio item (index), a line of a
    // list or a row of the grid (index, from 0).
    kPress,
    // The text of an edit changed to text, by typing or pasting.
    kType,
    // The focus left an edit for another control of the window.
    kLeave,
    // A timer named by control ran out its interval.
    kTick,
    // The front end has nothing else to do: a slice of background work may run.
    kIdle,
    // The player answered the open question: yes for "OK" and "Ja".
    kAnswer,
    // A key, named in control as Spel::Toets names it ("3", "+", "Backspace").
    kKey,
  };

  Kind kind = Kind::kPress;
  // The object name of the control, as in the form definitions.
  std::string control;
  std::string text;
  int index = -1;
  bool yes = false;

  static Action Press(std::string control, int index = -1) {
    return {Kind::kPress, std::move(control), {}, index, false};
  }
  static Action Type(std::string control, std::string text) {
    return {Kind::kType, std::move(control), std::move(text), -1, false};
  }
  static Action Leave(std::string control) {
    return {Kind::kLeave, std::move(control), {}, -1, false};
  }
  static Action Tick(std::string timer) { return {Kind::kTick, std::move(timer), {}, -1, false}; }
  static Action Idle() { return {Kind::kIdle, {}, {}, -1, false}; }
  static Action Answer(bool yes) { return {Kind::kAnswer, {}, {}, -1, yes}; }
  static Action Key(std::string key) { return {Kind::kKey, std::move(key), {}, -1, false}; }
};

}  // namespace reki
