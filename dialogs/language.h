// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language setting. The main window sets it to "NL" when it is created; exactly
// "ENG" selects the English texts of the message dialog and the help box, any other value Dutch.
#pragma once

#include <QString>

namespace reki {

extern QString Taal;

inline bool TaalIsEngels() {
  return Taal == QStringLiteral("ENG");
}

}  // namespace reki
