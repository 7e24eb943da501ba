// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/reki_form.h"
#include "game/wiring.h"

namespace reki {

void TRekitoSpelForm::WireClock() {
  // Both timers share one handler: the tick carries the timer's object name, so the rules tell
  // them apart, and their changes are drawn at once.
  for (Timer* timer : {StatusTimer, PlaatjesTimer}) {
    connect(timer, &Timer::Tick, this, Guarded([this, timer] {
              spel_.Act(Action::Tick(timer->objectName().toStdString()));
              DrawRules();
            }));
  }
}

}  // namespace reki
