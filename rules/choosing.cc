// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <numeric>

#include "platform/errors.h"
#include "platform/int_text.h"
#include "rules/spel.h"

namespace reki {
namespace {

// The playable levels 1..5: the items of RadioGroup1 and of the "Niveau" menu.
constexpr int kPlayableLevels = kImpossibleLevel - 1;

// The items of the "Niveau" menu in their order; item i carries Tag i + 1.
constexpr std::array<std::string_view, kPlayableLevels> kLevelItems = {
    "ErgEenvoudig1", "Eenvoudig1", "Gaatwel1", "Lastig1", "Zeerlastig1"};

// The menu "Niveau" itself: its Tag names no level.
constexpr int kLevelMenuTag = 20;

}  // namespace

void Spel::WireChoosing() {
  // Opening the menu presses it first, so that its check marks are right before the items appear.
  OnPress("NiveauKiezen1", [this](const Action&) { NiveauClick(kLevelMenuTag); });
  for (int i = 0; i < kPlayableLevels; ++i) {
    OnPress(std::string(kLevelItems[i]), [this, i](const Action&) { NiveauClick(i + 1); });
  }
  OnPress("RadioGroup1Buttons", [this](const Action& action) { KiesNiveauItem(action.index); });
  OnPress("OpgaveSelectButton", [this](const Action&) { OpgaveKiezenClick(); });
  OnPress("OpgaveKiezen1", [this](const Action&) { OpgaveKiezenClick(); });
  for (std::size_t i = 0; i < Opgave.size(); ++i) {
    OnType(OpgaveEdit(i), [this, i](const Action& action) { TypOpgaveGetal(i, action.text); });
  }
}

// The exercise holds whole numbers only, which the calculator's buttons take as their values: a
// text that is none is not taken, and the edit shows the exercise's number again.
void Spel::TypOpgaveGetal(std::size_t i, const std::string& text) {
  try {
    StrToInt(text);
    Opgave[i] = text;
  } catch (const ConvertError&) {
    // Opgave[i] stays.
  }
  Scherm().SetText(OpgaveEdit(i), Opgave[i]);
}

std::string Spel::OpgaveEdit(std::size_t i) {
  return "Edit" + std::to_string(i + 1);
}

// The check marks show the radio group's choice as it was before this press; a level item then
// chooses its level in the radio group, and its mark follows when the menu opens again.
void Spel::NiveauClick(int tag) {
  for (int i = 0; i < kPlayableLevels; ++i) {
    Scherm().Check(kLevelItems[i], i == NiveauKeuze);
  }
  if (tag >= 1 && tag <= kPlayableLevels) {
    KiesNiveauItem(tag - 1);
  }
}

// Choosing the item that is chosen already changes nothing, as a radio group raises no change.
void Spel::KiesNiveauItem(int index) {
  if (index < 0 || index >= kPlayableLevels || index == NiveauKeuze) {
    return;
  }
  NiveauKeuze = index;
  Scherm().SetValue("RadioGroup1Buttons", index);
  RadioGroup1Click();
}

void Spel::RadioGroup1Click() {
  const int level = NiveauKeuze + 1;
  if (!HeeftTrekbareOpgaven(level)) {
    // The pupil keeps the level chosen before until a level with exercises is chosen.
    ToonGeenOpgaven();
    return;
  }
  HuidigNiveau = level;
  Scherm().Show("NiveauMemo_ENG", false);
  Scherm().Show("NiveauMemo", false);
  Scherm().Show("OpgaveSelectButton", true);
  Scherm().Show("AndereGetallenButton", true);
}

std::vector<int> Spel::Trekbaar(int level) {
  if (AlleenHeleGetallen) {
    return OpgaveMaten.WithWholeWay(Lijst(level), Quotum);
  }
  std::vector<int> all(Lijst(level).size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

bool Spel::HeeftTrekbareOpgaven(int level) {
  return !Trekbaar(level).empty();
}

void Spel::ToonGeenOpgaven() {
  Scherm().Show("NiveauMemo", true);
  Scherm().Show("OpgaveSelectButton", false);
  Scherm().Show("AndereGetallenButton", false);
}

// Draws from HuidigNiveau, and only when that is the level that the radio group (and so the menu)
// shows: a level shown without exercises keeps HuidigNiveau at the level chosen before, and the
// pupil must never get an exercise of a level other than the one shown. Then nothing is drawn and
// the notice says so. With "Alleen hele getallen" a level without whole-number exercises is such
// an empty level too.
void Spel::OpgaveKiezenClick() {
  const int shown = NiveauKeuze + 1;
  const std::vector<int> drawable =
      HuidigNiveau == shown ? Trekbaar(HuidigNiveau) : std::vector<int>{};
  if (drawable.empty()) {
    ToonGeenOpgaven();
    return;
  }
  const int drawn = drawable[Willekeurig.Next(static_cast<int>(drawable.size()))];
  // Parsed before anything changes: an entry that does not parse leaves the screen as it was.
  ZetOpgave(ParseOpgaveTekst(Lijst(HuidigNiveau)[drawn]));
  TipGebruikt = false;
  ZetSpelStatus(kOpgaveMaken);
  ZetTijd(0);
}

// After a set has been computed or restored, the level drawn from is its easiest level with
// exercises, and the radio group shows it (with its buttons, should the notice of an empty level
// still be up). False, and HuidigNiveau 6, when no playable level has an exercise.
bool Spel::KiesMakkelijksteNiveau() {
  HuidigNiveau = 1;
  while (Lijst(HuidigNiveau).empty() && HuidigNiveau < kImpossibleLevel) {
    ++HuidigNiveau;
  }
  if (HuidigNiveau == kImpossibleLevel) {
    return false;
  }
  if (NiveauKeuze == HuidigNiveau - 1) {
    RadioGroup1Click();
  } else {
    KiesNiveauItem(HuidigNiveau - 1);
  }
  return true;
}

void Spel::ZetOpgave(const std::array<std::int32_t, 4>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    Opgave[i] = IntToStr(numbers[i]);
    Scherm().SetText(OpgaveEdit(i), Opgave[i]);
  }
}

std::array<std::int32_t, 4> Spel::LeesOpgave() const {
  std::array<std::int32_t, 4> numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    numbers[i] = StrToInt(Opgave[i]);
  }
  return numbers;
}

}  // namespace reki
