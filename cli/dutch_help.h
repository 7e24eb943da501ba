// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc's help in Dutch throughout: the command-line parser writes its own headings and marks
// ("Usage:", "Options:", "REQUIRED", ...) in English, beside our Dutch descriptions.
#pragma once

#include <CLI/CLI.hpp>

namespace reki::cli {

// Gives app the Dutch headings and marks. Call it before the commands are added: they take the
// formatter and the heading of their list from app when they are made.
void UseDutchHelp(CLI::App& app);

}  // namespace reki::cli
