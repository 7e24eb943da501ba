// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {

void Spel::WireWindowCommands() {
  OnPress("Normaal1", [this](const Action&) { Normaal1Click(); });
  OnPress("Groot1", [this](const Action&) { Groot1Click(); });
  OnPress("AlleenHeleGetallen1", [this](const Action&) { AlleenHeleGetallen1Click(); });
  OnPress("InfoButton", [this](const Action&) { InfoButtonClick(); });
  OnPress("Einde1", [this](const Action&) { EindeClick(); });
}

// The game as it starts: the built-in set, ready to play.
void Spel::FormCreate() {
  Scherm().SetMaximum("WachtGauge", kCombinationCount);
  WisNiveauLijsten();
  LeesSet(0);
}

void Spel::Normaal1Click() {
  ZetGrootte(false);
}

void Spel::Groot1Click() {
  ZetGrootte(true);
}

// The front end lays itself out for the size; the menu shows which one is chosen.
void Spel::ZetGrootte(bool groot) {
  Groot = groot;
  Scherm().Check("Normaal1", !groot);
  Scherm().Check("Groot1", groot);
}

// The front end keeps the choice for the next start.
void Spel::AlleenHeleGetallen1Click() {
  AlleenHeleGetallen = !AlleenHeleGetallen;
  Scherm().Check("AlleenHeleGetallen1", AlleenHeleGetallen);
  // The level shown may now have exercises to draw, or none.
  if (SpelStatus == kNiveauKiezen) {
    RadioGroup1Click();
  }
}

void Spel::InfoButtonClick() {
  Vraag(kNotice, kMsgInfo);
}

void Spel::EindeClick() {
  Vraag(kQuestion, kMsgVerlaten, [this](bool yes) { Sluiten = yes; });
}

}  // namespace reki
