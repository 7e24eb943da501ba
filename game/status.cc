// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/reki_form.h"

namespace reki {

// The rules arrange the screen; the window draws it at once, for its parts that read the
// controls after a status switch.
void TRekitoSpelForm::ZetSpelStatus(int status) {
  spel_.ZetSpelStatus(status);
  DrawRules();
}

}  // namespace reki
