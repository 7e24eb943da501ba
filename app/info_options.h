// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own command-line options: --help and --version print and end the program before Qt
// starts, so they need no display. Every other argument is Qt's (such as -platform or -style).
#pragma once

#include <optional>
#include <ostream>

namespace reki {

// The exit status when argv asks for the help or the version (which is then printed on out);
// nothing when the game should start.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& out);

}  // namespace reki
