// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What both programs print under their name and version for --version: the copyright and the
// licence, as GNU programs print them.
#pragma once

namespace reki {

inline constexpr const char* kVersionNotice =
    "Copyright (C) 2026 Rekiplus-team\n"
    "Licentie GPLv3+: GNU GPL versie 3 of later <https://gnu.org/licenses/gpl.html>.\n"
    "Dit is vrije software: je mag het veranderen en doorgeven.\n"
    "Er is GEEN GARANTIE, voor zover de wet dat toestaat.";

}  // namespace reki
