// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The options that several of rekicalc's commands share: each with the same name, help and checks
// in every command.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace reki::cli {

// The ten numbers N1 .. N10 of a set, required.
void AddNumbersArgument(CLI::App& command, std::vector<std::string>& numbers);

// --target, -t: the target, 24 unless given.
void AddTargetOption(CLI::App& command, std::string& target);

// --file, -f: the set file; the game's own file unless given.
CLI::Option* AddFileOption(CLI::App& command, std::string& file);

// --json: the output as JSON.
void AddJsonFlag(CLI::App& command, bool& json);

}  // namespace reki::cli
