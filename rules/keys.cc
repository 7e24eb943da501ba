// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the calculator and the first focus of each status. Every key presses a control, so
// that a key does exactly what the same press does.
#include "rules/keys.h"

#include <utility>

#include "platform/int_text.h"
#include "rules/spel.h"

namespace reki {
namespace {

constexpr std::string_view kNumberButtons[] = {"G1", "G2", "G3", "G4"};
constexpr std::string_view kResultButtons[] = {"R1", "R2", "R3"};

// The keys of the calculator during an exercise, each with the button that it presses; "=" takes
// the first intermediate result that is still free.
struct KeyRule {
  std::string_view key;
  std::string_view control;
};
constexpr KeyRule kCalculatorKeys[] = {
    {"+", "PlusButton"}, {"-", "MinButton"},  {"x", "MaalButton"},
    {"*", "MaalButton"}, {":", "DeelButton"}, {"/", "DeelButton"},
    {"?", "TipButton"},  {"F2", "TipButton"}, {"=", ""},
};

// "Terug" starts the answer afresh during an exercise, and leads back after the solutions.
constexpr std::string_view kBackKey = "Backspace";
constexpr std::string_view kBackButton = "FoutButton";

// The control that each status starts on; the level choice starts on the level chosen.
constexpr std::pair<int, std::string_view> kFirstFocus[] = {
    {kBerekenen, "AnnuleerButton"},
    {kInvoeren, "GetalEdit1"},
    {kSetKiezen, "StringGrid1"},
    {kOpgaveMaken, "G1"},
    {kOplossingTonen, "OplossingenListBox"},
    {kDocentModus, "NiveauButton"},
};

bool IsDigit(std::string_view key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

}  // namespace

TypedNumber MatchTypedNumber(const std::vector<std::string>& captions, std::string_view typed) {
  int exact = -1;
  bool longer = false;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::string& caption = captions[i];
    if (typed.empty() || caption.empty() || caption.compare(0, typed.size(), typed) != 0) {
      continue;
    }
    if (caption.size() > typed.size()) {
      longer = true;
    } else if (exact < 0) {
      exact = static_cast<int>(i);
    }
  }
  if (longer) {
    return {TypedNumber::kWait, exact};
  }
  return {exact >= 0 ? TypedNumber::kPress : TypedNumber::kNoMatch, exact};
}

void Spel::WireKeys() {
  OnTick("DigitTimer", [this](const Action&) { DigitTimerTick(); });
}

bool Spel::Toets(std::string_view key) {
  if (!vragen_.empty()) {
    return false;
  }
  if (key == kBackKey && Drukbaar(kBackButton)) {
    NeemGetypteGetal();
    Druk(kBackButton);
    return true;
  }
  if (SpelStatus != kOpgaveMaken || Scherm().Now("RekenPanel").visible == false) {
    return false;
  }
  if (IsDigit(key)) {
    TypCijfer(key[0]);
    return true;
  }
  const KeyRule* rule = nullptr;
  for (const KeyRule& each : kCalculatorKeys) {
    if (each.key == key) {
      rule = &each;
    }
  }
  if (rule == nullptr) {
    return false;
  }
  // The number being typed is complete once another key comes; it goes first.
  NeemGetypteGetal();
  if (SpelStatus != kOpgaveMaken) {
    return true;
  }
  std::string_view control = rule->control;
  if (control.empty()) {
    for (const std::string_view result : kResultButtons) {
      if (Drukbaar(result)) {
        control = result;
        break;
      }
    }
  }
  if (!control.empty()) {
    Druk(control);
  }
  return true;
}

std::vector<std::string> Spel::GetalOpschriften() const {
  std::vector<std::string> captions;
  for (const std::string_view number : kNumberButtons) {
    captions.push_back(Drukbaar(number) ? Scherm().Now(number).text.value_or("") : std::string());
  }
  return captions;
}

void Spel::TypCijfer(char digit) {
  const std::string typed = GetypteGetal + digit;
  const TypedNumber match = MatchTypedNumber(GetalOpschriften(), typed);
  switch (match.kind) {
    case TypedNumber::kPress:
      VergeetGetypteGetal();
      Druk(kNumberButtons[match.button]);
      return;
    case TypedNumber::kWait:
      // The button that the digits fit so far shows pressed while the next digit may come.
      VergeetGetypteGetal();
      GetypteGetal = typed;
      if (match.button >= 0) {
        GetypteKnop = kNumberButtons[match.button];
        Scherm().SetDown(GetypteKnop, true);
      }
      GetalWacht = kDigitWaitTicks;
      Scherm().Enable("DigitTimer", true);
      return;
    case TypedNumber::kNoMatch:
      // "1" then "5" with 1 and 12 on the buttons, but no 15: the 1, then the 5 on its own.
      if (!GetypteGetal.empty()) {
        NeemGetypteGetal();
        if (SpelStatus == kOpgaveMaken) {
          TypCijfer(digit);
        }
      }
      return;
  }
}

// The pause after a digit that waits ends with the number as it is typed.
void Spel::DigitTimerTick() {
  if (GetypteGetal.empty()) {
    VergeetGetypteGetal();
  } else if (--GetalWacht <= 0) {
    NeemGetypteGetal();
  }
}

void Spel::NeemGetypteGetal() {
  if (GetypteGetal.empty()) {
    return;
  }
  const TypedNumber match = MatchTypedNumber(GetalOpschriften(), GetypteGetal);
  VergeetGetypteGetal();
  // Under a message the calculator cannot be pressed; the digits are dropped.
  if (match.button >= 0 && SpelStatus == kOpgaveMaken && vragen_.empty()) {
    Druk(kNumberButtons[match.button]);
  }
}

bool Spel::GetypteGetalEerst() {
  const int status = SpelStatus;
  NeemGetypteGetal();
  return SpelStatus == status;
}

void Spel::VergeetGetypteGetal() {
  GetypteGetal.clear();
  GetalWacht = 0;
  Scherm().Enable("DigitTimer", false);
  if (!GetypteKnop.empty()) {
    Scherm().SetDown(GetypteKnop, false);
    GetypteKnop.clear();
  }
}

// A button of the calculator can be pressed while the calculator shows and the button is enabled;
// the form disables them until an exercise enables them.
bool Spel::Drukbaar(std::string_view knop) const {
  return Scherm().Now("RekenPanel").visible.value_or(false) &&
         Scherm().Now(knop).enabled.value_or(false);
}

void Spel::Druk(std::string_view knop) {
  if (Drukbaar(knop)) {
    Act(Action::Press(std::string(knop)));
  }
}

// Every screen starts on its first control, so that the keys work at once. A front end gives
// the focus only to a control that it shows enabled, as a tab does: an edit's number is then
// selected and typing replaces it.
void Spel::FocusFirstControl() {
  VergeetGetypteGetal();
  if (SpelStatus == kNiveauKiezen) {
    Scherm().Focus("RadioGroup1_" + IntToStr(NiveauKeuze));
    return;
  }
  if (SpelStatus == kSetKiezen) {
    // The grid shows the row that "Selecteer spel" restores.
    Scherm().SetValue("StringGrid1", GekozenRij - 1);
  }
  for (const auto& [status, control] : kFirstFocus) {
    if (status == SpelStatus) {
      Scherm().Focus(control);
    }
  }
}

}  // namespace reki
