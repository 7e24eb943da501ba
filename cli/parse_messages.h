// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The Dutch for what rekicalc's command-line parser refused, on one line.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace reki::cli {

// The message for error, which app raised while it parsed the command line; commands lists the
// names of the commands, for the messages that ask for one. The parser's own messages are English:
// the names and values in them are taken out by their fixed forms ("NAME is required", "A
// excludes B", ...), and anything else gets a general line.
std::string DutchParseMessage(const CLI::ParseError& error, const CLI::App& app,
                              const std::string& commands);

}  // namespace reki::cli
