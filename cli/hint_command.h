// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc hint: the game's hint from the command line, for the steps a pupil wrote down.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace reki::cli {

struct HintRequest {
  std::vector<std::string> numbers;  // the four numbers of the exercise
  std::string target = "24";
  std::string steps;  // finished steps, separated by ';'
  bool json = false;
};

// Adds the command "hint" to app, filling request as it is parsed.
CLI::App* AddHintCommand(CLI::App& app, HintRequest& request);

// Prints the next step, "9 + 6 = 15", or that the steps lead nowhere; with json
// {"dead_end": false, "step": "9 + 6 = 15"}. Bad input is a UsageError.
int PrintHint(const HintRequest& request, std::ostream& out);

}  // namespace reki::cli
