// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Building an answer on the calculator, and the hint for a stuck pupil. The hint starts from the
// pupil's own steps: the first press names the two values to combine next, the second the whole
// step; when those steps can no longer reach the target it says so. An exercise finished after a
// hint counts neither as right nor as wrong.
#include <array>
#include <string>
#include <string_view>

#include "engine/hint.h"
#include "engine/step_text.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

constexpr std::array<std::string_view, 4> kGetalKnoppen = {"G1", "G2", "G3", "G4"};
constexpr std::array<std::string_view, 3> kResultaatKnoppen = {"R1", "R2", "R3"};

struct Operatie {
  std::string_view knop;
  OpCode op;
};
constexpr Operatie kOperaties[] = {{"PlusButton", kOpPlus},
                                   {"MinButton", kOpMinus},
                                   {"MaalButton", kOpTimes},
                                   {"DeelButton", kOpDivide}};

}  // namespace

void Spel::WirePlaying() {
  for (std::size_t i = 0; i < kGetalKnoppen.size(); ++i) {
    OnPress(std::string(kGetalKnoppen[i]), [this, i](const Action&) { GetalClick(i); });
  }
  for (std::size_t step = 0; step < kResultaatKnoppen.size(); ++step) {
    OnPress(std::string(kResultaatKnoppen[step]),
            [this, step](const Action&) { ResultaatClick(step); });
  }
  for (const Operatie& operatie : kOperaties) {
    OnPress(std::string(operatie.knop),
            [this, op = operatie.op](const Action&) { OperatieClick(op); });
  }
  OnPress("FoutButton", [this](const Action&) { FoutButtonClick(); });
  OnPress("TipButton", [this](const Action&) { TipButtonClick(); });
}

// The calculator's buttons are disabled in the form until an exercise enables them. A press of a
// disabled one does nothing: it would take a value a second time.
bool Spel::KnopActief(std::string_view knop) const {
  return scherm_.Now(knop).enabled.value_or(false);
}

// A number button's value is its caption, a whole number.
void Spel::GetalClick(std::size_t nummer) {
  const std::string_view knop = kGetalKnoppen.at(nummer);
  if (!KnopActief(knop)) {
    return;
  }
  if (AantalOperanden < 2) {
    NeemOperand(knop, ParseFraction(scherm_.Now(knop).text.value_or("")));
  }
  ToonStap();
}

// A result button's value is the exact result kept when its step was finished, not a number read
// back from its caption, which may be broken over two lines.
void Spel::ResultaatClick(std::size_t step) {
  const std::string_view knop = kResultaatKnoppen.at(step);
  if (!KnopActief(knop)) {
    return;
  }
  if (AantalOperanden < 2) {
    NeemOperand(knop, StapResultaat.at(step));
  }
  ToonStap();
}

// The first operand taken is the left one. Each source can be used once.
void Spel::NeemOperand(std::string_view knop, Fraction value) {
  ++AantalOperanden;
  (AantalOperanden == 1 ? HuidigeStap.left : HuidigeStap.right) = value;
  scherm_.Enable(knop, false);
}

// The operation buttons stay enabled: a press sets or replaces the operation of the open step,
// before or after its operands. Only while an exercise is played: once it is over (its solutions
// listed, the clock run out) a press would judge it a second time, and before the next one it
// would carry its sign into that exercise's first step.
void Spel::OperatieClick(OpCode op) {
  if (SpelStatus != kOpgaveMaken) {
    return;
  }
  HuidigeStap.op = op;
  OperatieGekozen = true;
  ToonStap();
}

// "Terug" undoes the whole answer; the clock runs on. After the solutions it leads back to the
// level choice.
void Spel::FoutButtonClick() {
  BeginAntwoord();
  ZetSpelStatus(SpelStatus == kOpgaveMaken ? kOpgaveMaken : kNiveauKiezen);
}

void Spel::BeginAntwoord() {
  StapNummer = 1;
  AantalOperanden = 0;
  OperatieGekozen = false;
}

void Spel::ToonStap() {
  if (StapNummer < 1 || StapNummer > 3) {
    return;
  }
  const std::string_view knop = kResultaatKnoppen[static_cast<std::size_t>(StapNummer - 1)];
  scherm_.SetText(knop, FullStepText(HuidigeStap, AantalOperanden, OperatieGekozen));
  if (AantalOperanden < 2 || !OperatieGekozen) {
    return;
  }
  if (StapNummer < 3) {
    RondStapAf(knop);
  } else {
    BeoordeelAntwoord();
  }
}

// A complete step 1 or 2 becomes an operand of the later steps, unless it divides by zero: then
// it waits, complete, for another operation.
void Spel::RondStapAf(std::string_view knop) {
  const Fraction value = CalculateStep(HuidigeStap);
  if (value.denominator <= 0) {
    return;
  }
  StapResultaat[static_cast<std::size_t>(StapNummer - 1)] = value;
  scherm_.Enable(knop, true);
  WisTip();
  ++StapNummer;
  AantalOperanden = 0;
  OperatieGekozen = false;
}

// The answer is right when the third step gives exactly the target.
void Spel::BeoordeelAntwoord() {
  const Fraction value = CalculateStep(HuidigeStap);
  if (value.numerator == Quotum && value.denominator == 1) {
    GoedAntwoord();
  } else {
    FoutAntwoord();
  }
}

// The calculator is already reset while the question is open. Listing the solutions counts as
// wrong, so the count is lowered first: a right answer never counts as wrong. After a hint the
// answer counts neither way, and the message says so.
void Spel::GoedAntwoord() {
  scherm_.Enable("StatusTimer", false);
  const bool telt = !TipGebruikt;
  if (telt) {
    ++GoedAantal;
  }
  ToonScore();
  FoutButtonClick();
  Vraag(kQuestion, telt ? kMsgAntwoordGoed : kMsgAntwoordGoedMetTip, [this, telt](bool yes) {
    if (!yes) {
      ZetSpelStatus(kNiveauKiezen);
      return;
    }
    DirectTonen = true;
    if (telt) {
      --FoutAantal;
    }
    OplossingButtonClick();
    ZetSpelStatus(kOplossingTonen);
  });
}

// After "Nee" the pupil may go on: change the last operation, start again with "Terug", or let
// the clock run out. The next request for the solutions no longer asks.
void Spel::FoutAntwoord() {
  DirectTonen = true;
  Vraag(kQuestion, kMsgAntwoordFout, [this](bool yes) {
    if (yes) {
      OplossingButtonClick();
      ZetSpelStatus(kOplossingTonen);
    } else {
      scherm_.Enable("OplossingButton", false);
    }
  });
}

void Spel::TipButtonClick() {
  if (SpelStatus != kOpgaveMaken) {
    return;
  }
  TipGebruikt = true;
  const std::optional<SolutionStep> step = HintStep(HuidigePositie());
  std::string text;
  if (!step) {
    text = DeadEndText(Quotum) + " Druk op Terug.";
  } else if (TipStand == 0) {
    text = "Tip: begin met " + FractionText(step->left) + " en " + FractionText(step->right);
    TipStand = 1;
  } else {
    text = "Tip: " + StepNotation(*step);
    TipStand = 2;
  }
  scherm_.SetText("TipLabel", std::move(text));
}

void Spel::WisTip() {
  TipStand = 0;
  scherm_.SetText("TipLabel", "");
}

// The values still free: the number buttons not pressed, the results of finished steps not used
// yet, and the operands of the open step, which the step must use.
Position Spel::HuidigePositie() const {
  Position position;
  position.target = Quotum;
  const auto add = [&position](Fraction value) { position.values[position.valueCount++] = value; };
  for (const std::string_view knop : kGetalKnoppen) {
    if (KnopActief(knop)) {
      add(ParseFraction(scherm_.Now(knop).text.value_or("")));
    }
  }
  for (int step = 0; step + 1 < StapNummer; ++step) {
    if (KnopActief(kResultaatKnoppen[static_cast<std::size_t>(step)])) {
      add(StapResultaat[static_cast<std::size_t>(step)]);
    }
  }
  if (AantalOperanden >= 1) {
    add(HuidigeStap.left);
    position.open.left = HuidigeStap.left;
  }
  if (AantalOperanden == 2) {
    add(HuidigeStap.right);
    position.open.right = HuidigeStap.right;
  }
  if (OperatieGekozen) {
    position.open.op = static_cast<OpCode>(HuidigeStap.op);
  }
  return position;
}

}  // namespace reki
