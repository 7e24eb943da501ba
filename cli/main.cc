// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc: every command but the worksheet's PDF, which rekicalc-worksheet makes.
#include <string>
#include <vector>

#include "cli/rekicalc_app.h"
#include "cli/worksheet_program.h"

int main(int argc, char** argv) {
  const std::vector<std::string> commandLine(argv, argv + argc);
  return reki::cli::RekicalcMain(
      argc, argv, [&commandLine](const reki::Worksheet& /*sheet*/) -> std::optional<std::string> {
        reki::cli::HandOverToWorksheetProgram(commandLine);
      });
}
