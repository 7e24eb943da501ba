// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The rekicalc command line: its commands, options and error handling, apart from main() so that
// tests run it in-process.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/worksheet.h"

namespace reki::cli {

// Exit statuses: 0 success, 1 a failure of the work itself, 2 bad input on the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What the worksheet command does with a sheet that it has checked and drawn: the bytes of its PDF,
// or nothing when the PDF cannot be made. rekicalc-worksheet (and the tests) render it in-process
// (RenderWorksheetPdf); rekicalc itself hands the whole command over to that program instead
// (HandOverToWorksheetProgram), so that only it loads Qt's GUI library.
using WorksheetPdfMaker = std::function<std::optional<std::string>(const Worksheet&)>;

// Runs rekicalc with the arguments behind the program name.
int RunRekicalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const WorksheetPdfMaker& makePdf);

// The whole of a rekicalc process: its standard streams made safe, its output checked, the
// command run with argv's arguments.
int RekicalcMain(int argc, char** argv, const WorksheetPdfMaker& makePdf);

}  // namespace reki::cli
