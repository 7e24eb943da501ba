// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/spel.h"

#include <utility>

#include "platform/errors.h"
#include "rules/messages.h"

namespace reki {

// Each Wire call files its rules in the maps by control name; a later call for the same control
// replaces the earlier rule, so this order decides which part wins.
Spel::Spel() {
  WireWindowCommands();
  WireSetAnalysis();
  WireSetStorage();
  WireNumberEntry();
  WireChoosing();
  WirePlaying();
  WireClock();
  WireSolutions();
  WireKeys();
}

// Level 1 is element 0; a level outside 1..kLevelCount throws RangeCheckError instead of reaching
// outside NiveauLijst.
std::vector<std::string>& Spel::Lijst(int level) {
  if (level < 1 || level > kLevelCount) {
    throw RangeCheckError();
  }
  return NiveauLijst[level - 1];
}

// Answers, idle slices and ticks are handled before the check on open questions, so they still
// reach the rules while a question waits.
void Spel::Act(const Action& action) {
  if (action.kind == Action::Kind::kAnswer) {
    Answer(action.yes);
    return;
  }
  if (action.kind == Action::Kind::kIdle) {
    if (idle_) {
      idle_(action);
    }
    return;
  }
  if (action.kind == Action::Kind::kTick) {
    if (const auto rule = ticks_.find(action.control); rule != ticks_.end()) {
      rule->second(action);
    }
    return;
  }
  // A modal message holds back every other input until it is answered.
  if (!vragen_.empty()) {
    return;
  }
  if (action.kind == Action::Kind::kKey) {
    Toets(action.control);
    return;
  }
  // A digit typed on the calculator that still waits for a second one came before the press: it
  // is taken first, and the press is dropped when taking it ended the exercise.
  if (action.kind == Action::Kind::kPress && !GetypteGetalEerst()) {
    return;
  }
  // Any remaining kind that is neither a press nor typed text is looked up among the exits.
  const auto& rules = action.kind == Action::Kind::kPress  ? presses_
                      : action.kind == Action::Kind::kType ? types_
                                                           : leaves_;
  if (const auto rule = rules.find(action.control); rule != rules.end()) {
    rule->second(action);
  }
}

std::optional<Question> Spel::OpenQuestion() const {
  if (vragen_.empty()) {
    return std::nullopt;
  }
  return vragen_.back().question;
}

void Spel::Vraag(int kind, int nr, std::function<void(bool)> then) {
  vragen_.push_back({{kind, nr, {}}, std::move(then)});
  BerichtGesloten = false;
}

void Spel::Vraag(std::string text, std::function<void(bool)> then) {
  vragen_.push_back({{kNotice, 0, std::move(text)}, std::move(then)});
  BerichtGesloten = false;
}

void Spel::Answer(bool yes) {
  if (vragen_.empty()) {
    return;
  }
  // The rest of the rule is moved out and its question popped before it runs, so a question it
  // asks lands on the stack that remains. With two open, answering one leaves BerichtGesloten
  // false.
  std::function<void(bool)> then = std::move(vragen_.back().then);
  vragen_.pop_back();
  BerichtGesloten = vragen_.empty();
  if (then) {
    then(yes);
  }
}

// A second rule for the same control overwrites the first.
void Spel::OnPress(const std::string& control, Rule rule) {
  presses_[control] = std::move(rule);
}
void Spel::OnType(const std::string& control, Rule rule) {
  types_[control] = std::move(rule);
}
void Spel::OnLeave(const std::string& control, Rule rule) {
  leaves_[control] = std::move(rule);
}
void Spel::OnTick(const std::string& timer, Rule rule) {
  ticks_[timer] = std::move(rule);
}
void Spel::OnIdle(Rule rule) {
  idle_ = std::move(rule);
}

}  // namespace reki
