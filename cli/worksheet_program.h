// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-off of the worksheet command from rekicalc to rekicalc-worksheet.
//
// Qt's GUI library, which the PDF writer needs, costs every process that links it more than the
// rest of its start (it brings some 30 more shared libraries to load and relocate), and only the
// worksheet command draws. So rekicalc links no GUI library, and a second build of it that does,
// rekicalc-worksheet (in the libexec folder), writes the sheets.
#pragma once

#include <string>
#include <vector>

namespace reki::cli {

// Replaces this process with rekicalc-worksheet, run with the same command line (commandLine,
// program name first), which checks, computes and writes the sheet exactly as rekicalc would;
// rekicalc has printed nothing yet, so the output is that program's alone. Returns only by ending
// the process with a message and status 1 when the program cannot be started.
[[noreturn]] void HandOverToWorksheetProgram(const std::vector<std::string>& commandLine);

}  // namespace reki::cli
