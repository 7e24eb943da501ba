// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"

namespace reki::cli {

void AddNumbersArgument(CLI::App& command, std::vector<std::string>& numbers) {
  command.add_option("numbers", numbers, "de tien getallen N1 .. N10")
      ->type_name("GETAL")
      ->required();
}

void AddTargetOption(CLI::App& command, std::string& target) {
  command.add_option("--target,-t", target, "het resultaat, 1..999")
      ->type_name("GETAL")
      ->capture_default_str();
}

// An empty name would silently stand for the game's own file: refused, as a name is expected.
CLI::Option* AddFileOption(CLI::App& command, std::string& file) {
  return command.add_option("--file,-f", file, "het setbestand (standaard dat van het spel)")
      ->type_name("BESTAND")
      ->check(CLI::Validator(
          [](const std::string& name) { return name.empty() ? "de bestandsnaam is leeg" : ""; }, "",
          "BESTAND"));
}

void AddJsonFlag(CLI::App& command, bool& json) {
  command.add_flag("--json", json, "uitvoer als JSON");
}

}  // namespace reki::cli
