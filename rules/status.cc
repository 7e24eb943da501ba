// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_text.h"
#include "rules/screen.h"
#include "rules/spel.h"

namespace reki {
namespace {

constexpr std::string_view kNumberButtons[] = {"G1", "G2", "G3", "G4"};
constexpr std::string_view kResultButtons[] = {"R1", "R2", "R3"};
constexpr std::string_view kPictures[] = {"PlaatjeLabel1", "PlaatjeLabel2", "PlaatjeLabel3",
                                          "PlaatjeLabel4"};

}  // namespace

void Spel::ZetSpelStatus(int status) {
  const std::optional<StatusScreen> screen = DescribeStatus(status);
  // Check first, then switch: a number being typed is checked while the screen that it belongs to
  // still shows, not from under a half-switched screen when its panel goes.
  if (screen && status != kInvoeren && venster.verlaatGetalEdit) {
    venster.verlaatGetalEdit();
  }
  SpelStatus = status;
  WisTip();
  if (!screen) {
    // A programming fault, not the player's: said plainly, and the screen stays as it was.
    Vraag("SpelStatus : Onjuiste Invoer: " + IntToStr(status));
    return;
  }
  for (const ControlState& state : screen->controls) {
    if (state.visible) {
      Scherm().Show(state.control, *state.visible);
    }
    if (state.enabled) {
      Scherm().Enable(state.control, *state.enabled);
    }
  }
  const StatusActions& actions = screen->actions;
  if (actions.plaatjesLeft) {
    Scherm().Move("PlaatjesPanel", *actions.plaatjesLeft);
  }
  ZetOpschriften(actions.captions);
  if (actions.resetGridPick) {
    GekozenRij = 1;
    // The pick is highlighted: the row that a person sees chosen is the row restored.
    Scherm().SetValue("StringGrid1", GekozenRij - 1);
  }
  if (actions.levelChoice) {
    Scherm().Show("InfoPanel", EersteNiveauKeuze);
    Scherm().Show("GoedFoutPanel", !EersteNiveauKeuze);
    EersteNiveauKeuze = false;
    if (!HeeftTrekbareOpgaven(NiveauKeuze + 1)) {
      ToonGeenOpgaven();
    }
  }
  FocusFirstControl();
}

std::string Spel::QuotumTekst() const {
  return venster.quotumTekst ? venster.quotumTekst() : IntToStr(Quotum);
}

void Spel::ZetOpschriften(Captions captions) {
  switch (captions) {
    case Captions::kUntouched:
      break;
    case Captions::kEmptyCalculator:
    case Captions::kExercise: {
      // The answer is as empty as the calculator now shows it. Closing the teacher panel comes
      // here too: the panel may have put another exercise on the buttons, so the steps made
      // before it opened are not kept.
      BeginAntwoord();
      const bool playing = captions == Captions::kExercise;
      for (std::size_t i = 0; i < Opgave.size(); ++i) {
        Scherm().SetText(kNumberButtons[i], playing ? Opgave[i] : std::string());
      }
      for (const std::string_view result : kResultButtons) {
        Scherm().SetText(result, "");
      }
      if (playing) {
        for (std::size_t i = 0; i < Opgave.size(); ++i) {
          Scherm().SetText(kPictures[i], Opgave[i]);
        }
        Scherm().SetText("QuotumLabel1", QuotumTekst());
      }
      break;
    }
    case Captions::kRandomPictures:
      for (const std::string_view picture : kPictures) {
        Scherm().SetText(picture, IntToStr(Getallen[Willekeurig.Next(kNumberCount)]));
      }
      Scherm().SetText("QuotumLabel1", QuotumTekst());
      break;
  }
}

}  // namespace reki
