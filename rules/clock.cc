// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>

#include "platform/int_text.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {

void Spel::WireClock() {
  scherm_.SetMaximum("TijdGauge", kOpgaveSeconden);
  // The clock counts only while it runs: a tick that comes after it stopped (an answer judged,
  // the time over) neither counts a second nor ends the exercise a second time.
  OnTick("StatusTimer", [this](const Action&) {
    if (scherm_.Now("StatusTimer").enabled.value_or(false)) {
      TimerStatusTimer();
    }
  });
  OnTick("PlaatjesTimer", [this](const Action&) { TimerPlaatjesTimer(); });
}

// One second more on the gauge. While a message is open the clock stops one second short of the
// end, so the time cannot run out under a question; the next tick after it ends the exercise.
void Spel::TimerStatusTimer() {
  if (BerichtGesloten || Tijd() < kOpgaveSeconden - 1) {
    ZetTijd(Tijd() + 1);
  }
  if (Tijd() == kOpgaveSeconden) {
    TijdVerstreken();
  }
}

void Spel::TijdVerstreken() {
  DirectTonen = true;
  scherm_.Enable("StatusTimer", false);
  Vraag(kNotice, kMsgTijdVerstreken, [this](bool) {
    ZetSpelStatus(kOplossingTonen);
    OplossingButtonClick();
  });
}

void Spel::ZetTijd(int seconds) {
  scherm_.SetValue("TijdGauge", std::clamp(seconds, 0, kOpgaveSeconden));
}

int Spel::Tijd() const {
  return scherm_.Now("TijdGauge").value.value_or(0);
}

// One corner per tick, top left, top right, bottom left, bottom right, and round again; the cycle
// goes on where it stopped when the timer runs again.
void Spel::TimerPlaatjesTimer() {
  PlaatjeFase = PlaatjeFase % 4 + 1;
  const int drawn = Willekeurig.Next(kNumberCount);
  scherm_.SetText("PlaatjeLabel" + std::to_string(PlaatjeFase), IntToStr(Getallen[drawn]));
}

void Spel::ToonScore() {
  scherm_.SetText("GoedAantalLabel", IntToStr(GoedAantal));
  scherm_.SetText("FoutAantalLabel", IntToStr(FoutAantal));
  scherm_.Show("NietGeteldLabel", TipGebruikt);
}

}  // namespace reki
