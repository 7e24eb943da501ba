// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the game's rules alone: random actions on every control of the main form, as a player
// could give them in any status, with the game's invariants checked after each. No window, so it
// runs many times faster than the soak of the real window, and the page's game is soaked with it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/action.h"
#include "rules/spel.h"

namespace reki::testing {

class RulesSoak {
 public:
  // formFile: the main form's definition, whose buttons, menu items, edits and lists are played.
  RulesSoak(std::uint64_t seed, const std::string& formFile);

  // Plays actions; the first broken invariant, with the actions that led to it, or nothing.
  std::optional<std::string> Run(int actions);

  const Spel& Game() const { return spel_; }
  // How many actions ended in each status, and how many questions were answered.
  const std::map<int, int>& Statuses() const { return statuses_; }
  int Answered() const { return answered_; }

 private:
  Action NextAction();
  Action PressSomething();
  Action KeySomething();
  std::string TypedText();
  // The broken invariant, or empty.
  std::string Check();
  std::string CheckSteps() const;
  std::string Describe(const Action& action) const;

  Spel spel_;
  std::mt19937_64 random_;
  std::vector<std::string> buttons_;
  std::vector<std::string> edits_;
  std::deque<std::string> recent_;
  std::map<int, int> statuses_;
  int answered_ = 0;
  int goed_ = 0;
};

}  // namespace reki::testing
