// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/spel.h"

namespace reki {

void Spel::WireSolutions() {}

// The window still lists the solutions.
void Spel::OplossingButtonClick() {
  if (venster.oplossingButtonClick) {
    venster.oplossingButtonClick();
  }
}

}  // namespace reki
