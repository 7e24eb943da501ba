// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/rules_soak.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/fraction.h"
#include "engine/grading.h"
#include "engine/number_set.h"
#include "rules/status_table.h"

namespace reki::testing {
namespace {

// The object names of the form's controls of the given classes, and of its menu items.
std::vector<std::string> NamesInForm(const std::string& form, const std::string& classes,
                                     bool actions) {
  std::vector<std::string> names;
  // The pattern expects class before name, as in a .ui file. Group 1 is the class alternation and
  // group 2 the object name.
  const std::regex widget("class=\"(" + classes + ")\" name=\"([A-Za-z0-9_]+)\"");
  for (auto it = std::sregex_iterator(form.begin(), form.end(), widget);
       it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[2]);
  }
  if (actions) {
    // Only actions whose name attribute directly follows "<action " are found.
    const std::regex action("<action name=\"([A-Za-z0-9_]+)\"");
    for (auto it = std::sregex_iterator(form.begin(), form.end(), action);
         it != std::sregex_iterator(); ++it) {
      names.push_back((*it)[1]);
    }
  }
  return names;
}

std::string ReadForm(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    throw std::runtime_error("cannot read " + file);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quoted(const std::optional<std::string>& text) {
  // Quotes make an empty text show as "" and set it apart from no text, shown as "-".
  return text ? '"' + *text + '"' : "-";
}

}  // namespace

// Both this generator and the game's Willekeurig take the same seed, so the seed alone replays a
// whole run.
RulesSoak::RulesSoak(std::uint64_t seed, const std::string& formFile) : random_(seed) {
  spel_.Willekeurig.Seed(seed);
  const std::string form = ReadForm(formFile);
  buttons_ = NamesInForm(form, "QPushButton|QListWidget|QTableWidget", true);
  buttons_.emplace_back("RadioGroup1Buttons");
  edits_ = NamesInForm(form, "QLineEdit", false);
  // The number edits GetalEdit1..GetalEdit<kNumberCount> are added to the edits taken from the
  // form.
  for (int i = 1; i <= kNumberCount; ++i) {
    edits_.push_back("GetalEdit" + std::to_string(i));
  }
  // The game starts as the window starts it: the built-in set graded, the levels to choose from.
  spel_.NiveauLijst = BuildLevelLists(spel_.Getallen, GradeSet(spel_.Getallen, spel_.Quotum));
  spel_.ZetSpelStatus(kNiveauKiezen);
}

std::string RulesSoak::TypedText() {
  // Mostly numbers a pupil types, now and then the odd ones: out of range, empty, not a number.
  static const char* const kOdd[] = {"", "0", "100", "997", "1000", "-3", "x", "12a", "99"};
  // One text in four is odd. The rest are 1..30, so typed numbers fall both inside and outside a
  // set.
  if (random_() % 4 == 0) {
    return kOdd[random_() % std::size(kOdd)];
  }
  return std::to_string(1 + random_() % 30);
}

Action RulesSoak::PressSomething() {
  // The index ranges over -1..6; -1 means none, and Describe prints no index for it.
  const std::string& control = buttons_[random_() % buttons_.size()];
  // An index for the lists, the grid and the radio group; the buttons ignore it.
  return Action::Press(control, static_cast<int>(random_() % 8) - 1);
}

// The calculator's keys, "Terug" and the hint, and keys that mean nothing to the game.
Action RulesSoak::KeySomething() {
  static const char* const kKeys[] = {"0", "1", "2",  "3",         "4",     "5", "6", "7",
                                      "8", "9", "+",  "-",         "x",     "*", ":", "/",
                                      "=", "?", "F2", "Backspace", "Enter", "q"};
  return Action::Key(kKeys[random_() % std::size(kKeys)]);
}

Action RulesSoak::NextAction() {
  // An open question is answered three times in four. Otherwise another action comes while it
  // stays open.
  if (spel_.OpenQuestion() && random_() % 4 != 0) {
    ++answered_;
    return Action::Answer(random_() % 2 == 0);
  }
  // Cases 0 to 4 each get one chance in 11; the other six values press something. StatusTimer is
  // listed twice, so it ticks twice as often as each other timer.
  switch (random_() % 11) {
    case 0: {
      static const char* const kTimers[] = {"PlaatjesTimer", "StatusTimer", "StatusTimer",
                                            "DigitTimer"};
      return Action::Tick(kTimers[random_() % std::size(kTimers)]);
    }
    case 4:
      return KeySomething();
    case 1:
      return Action::Idle();
    case 2:
      return Action::Type(edits_[random_() % edits_.size()], TypedText());
    case 3:
      return Action::Leave(edits_[random_() % edits_.size()]);
    default:
      return PressSomething();
  }
}

std::string RulesSoak::Describe(const Action& action) const {
  // Indexed by the kind's value, so this order must follow Action::Kind.
  static const char* const kKinds[] = {"press", "type", "leave", "tick", "idle", "answer", "key"};
  std::ostringstream out;
  out << "status " << spel_.SpelStatus << ": " << kKinds[static_cast<int>(action.kind)] << ' '
      << action.control;
  if (action.kind == Action::Kind::kType) {
    out << " \"" << action.text << '"';
  } else if (action.kind == Action::Kind::kAnswer) {
    out << (action.yes ? " ja" : " nee");
  } else if (action.index >= 0) {
    out << " [" << action.index << ']';
  }
  return out.str();
}

// No step on the screen shows a false value: each finished step on R1..R3 is a true equation.
std::string RulesSoak::CheckSteps() const {
  for (const char* name : {"R1", "R2", "R3"}) {
    const std::optional<std::string>& step = spel_.Scherm().Now(name).text;
    // A step without " = " is not finished and is not checked.
    const std::size_t equals = step ? step->find(" = ") : std::string::npos;
    if (equals == std::string::npos) {
      continue;
    }
    std::istringstream sum(step->substr(0, equals));
    std::string left, op, right;
    // For example, "12 : 4 = 3" reads as left "12", op ":", right "4", with the value "3".
    sum >> left >> op >> right;
    const std::string value = step->substr(equals + 3);
    // A value beginning with "---" is right only for a division whose divisor has numerator 0.
    const bool divisionByZero = value.rfind("---", 0) == 0;
    const bool holds = divisionByZero
                           ? op == ":" && ParseFraction(right).numerator == 0
                           : op.size() == 1 && Calculate(ParseFraction(left), ParseFraction(right),
                                                         op[0]) == ParseFraction(value);
    if (!holds) {
      return std::string(name) + " shows the false step " + Quoted(step);
    }
  }
  return {};
}

std::string RulesSoak::Check() {
  std::ostringstream broken;
  // Status 0 is accepted besides the statuses of the table.
  if (!StatusColumn(spel_.SpelStatus) && spel_.SpelStatus != 0) {
    broken << "status " << spel_.SpelStatus << " is no status of the game; ";
  }
  if (!IsValidNumberSet(spel_.Getallen)) {
    broken << "the number set is not ten different numbers 1..99; ";
  }
  if (spel_.Quotum < kMinTarget || spel_.Quotum > kMaxTarget) {
    broken << "target " << spel_.Quotum << " out of range; ";
  }
  // goed_ keeps the score from the previous check; the number of right answers may never fall.
  if (spel_.GoedAantal < goed_) {
    broken << "the score of right answers fell from " << goed_ << " to " << spel_.GoedAantal
           << "; ";
  }
  goed_ = spel_.GoedAantal;
  if (spel_.StapNummer < 1 || spel_.StapNummer > 3 || spel_.AantalOperanden < 0 ||
      spel_.AantalOperanden > 2) {
    broken << "step " << spel_.StapNummer << " with " << spel_.AantalOperanden << " operands; ";
  }
  // BerichtGesloten must be exactly the opposite of there being an open question.
  if (spel_.BerichtGesloten != !spel_.OpenQuestion().has_value()) {
    broken << "a message counts as " << (spel_.BerichtGesloten ? "closed" : "open")
           << " against the questions open; ";
  }
  // Typed digits may only wait while an exercise is being made with DigitTimer's enabled equal to
  // true.
  if (!spel_.GetypteGetal.empty() &&
      (spel_.SpelStatus != kOpgaveMaken || spel_.Scherm().Now("DigitTimer").enabled != true)) {
    broken << "the digits \"" << spel_.GetypteGetal << "\" wait in status " << spel_.SpelStatus
           << " without their timer; ";
  }
  // ParseFraction may throw on text that is no number; the exception is reported as a broken state
  // instead of ending the run.
  try {
    broken << CheckSteps();
  } catch (const std::exception& error) {
    broken << "a step on the screen does not read as a step: " << error.what();
  }
  return broken.str();
}

std::optional<std::string> RulesSoak::Run(int actions) {
  for (int i = 1; i <= actions; ++i) {
    const Action action = NextAction();
    // The description is taken before Act, so it shows the status the action met. Only the last 12
    // are kept for the report.
    recent_.push_back(Describe(action));
    if (recent_.size() > 12) {
      recent_.pop_front();
    }
    std::string broken;
    try {
      // A throw is recorded, and the checks still run, so one report can name both.
      spel_.Act(action);
    } catch (const std::exception& error) {
      // The window would show it in an error box, which the game never means to show.
      broken = std::string("the rules threw: ") + error.what() + "; ";
    }
    // What a front end does after every action: draw the changes (here: take them).
    spel_.Scherm().TakeChanges();
    spel_.Scherm().TakeFocus();
    // Counts how often each status is reached after an action, across the whole run.
    ++statuses_[spel_.SpelStatus];
    broken += Check();
    // The first action that breaks anything ends the run. Its number counts from 1.
    if (!broken.empty()) {
      std::string report = "action " + std::to_string(i) + ": " + broken + "\nlast actions:";
      for (const std::string& each : recent_) {
        report += "\n  " + each;
      }
      return report;
    }
  }
  // No report: every action left the game in a valid state.
  return std::nullopt;
}

}  // namespace reki::testing
