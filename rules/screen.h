// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules without a window: what the player does, and what the screen then shows.
//
// Everything here is plain C++ on top of the engine. A front end (the Qt window, the page) builds
// its controls from the same form definitions, names them by the forms' object names (G1, R1,
// PlusButton, NiveauPanel, QuotumEdit, ...), draws the description that the rules give, and
// passes the player's actions on. So both front ends show the same game from one copy of each
// rule, and the rules are tested without a display.
//
// Messages that wait for an answer (a question in the middle of a rule) will go through a
// message port of this library: the rule stops at the question and hands it to the front end in
// the screen description; the front end's answer comes back as an action, and the rule goes on
// from there. The page cannot block in a nested event loop as the window's modal dialogs do, and
// rules split at the question keep the order of events the same in both.
//
// What lives here so far: the game statuses and what each shows (status_table.h, DescribeStatus
// below). The rest moves from game/ in this order, each step a slice that leaves the window
// pixel-identical:
//   1. the clock as ticks and the score (GoedAantal, FoutAantal, the seconds left): clock.cc;
//   2. the number set being entered and its checks (the ten numbers, the target, the messages
//      of a wrong entry): number_entry.cc; here the message port comes in;
//   3. the set choice of the grid (GekozenRij, the rows): set_storage.cc's rules, not its file;
//   4. the step state of the calculator (HuidigeStap, the steps, the answer): playing.cc;
//   5. the level lists and the draw, with the random source passed in: choosing.cc;
//   6. the solutions list: solutions.cc; the teacher panel's state: teacher.cc;
//   7. the key rules (which key presses which control, a digit that waits for a second digit):
//      keyboard.cc;
//   8. ZetSpelStatus itself, with the captions and the level choice that it still does in the
//      window (status.cc), once the state it reads (Getallen, Edit1..Edit4, EersteNiveauKeuze,
//      the level lists) lives here; then the window holds no rule, and a soak drives the rules
//      alone.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/status_table.h"

namespace reki {

// What a status does to one control: each property that it sets; a property that it leaves as it
// was is empty.
struct ControlState {
  // The object name; a trailing '*' stands for every control whose name begins with the rest.
  std::string_view control;
  std::optional<bool> visible;
  // For a timer: whether it runs.
  std::optional<bool> enabled;
};

struct StatusScreen {
  int status;
  // One entry per control that the status changes, in the order in which they are to be set.
  std::vector<ControlState> controls;
  // What the status does beyond showing, hiding, enabling and disabling.
  StatusActions actions;
};

// What the screen shows on entering a status, or nothing for a value that is no status.
std::optional<StatusScreen> DescribeStatus(int status);

}  // namespace reki
