// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc worksheet: exercises of one set on an A4 sheet with its answer sheet, as a PDF in a file
// or on the standard output.
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/rekicalc_app.h"

namespace reki::cli {

// The command's arguments as they were given, checked only when the sheet is made.
struct WorksheetArguments {
  std::vector<std::string> numbers;  // the ten numbers; none with set
  std::string target = "24";
  std::string set;                  // a set number of the set file; empty: none
  std::string file;                 // the set file; empty: the game's own
  std::vector<std::string> levels;  // empty: every playable level
  std::string count = "10";
  std::string seed;  // empty: a new one
  bool whole = false;
  std::string order = "random";
  std::string output = "werkblad.pdf";  // "-": the standard output
};

// Adds the command "worksheet" to app, filling arguments as it is parsed.
CLI::App* AddWorksheetCommand(CLI::App& app, WorksheetArguments& arguments);

// Draws the sheet that the arguments ask for, has makePdf render it, and writes it: to the file,
// which it replaces only with a whole sheet, reporting the seed on out; or with output "-" to out
// itself, the seed then going to notes. Bad arguments are a UsageError, a sheet that cannot be
// made or written a WorkError.
int MakeWorksheetFile(const WorksheetArguments& arguments, const WorksheetPdfMaker& makePdf,
                      std::ostream& out, std::ostream& notes);

}  // namespace reki::cli
