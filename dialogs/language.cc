// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/language.h"

namespace reki {

QString Taal = QStringLiteral("NL");

}  // namespace reki
