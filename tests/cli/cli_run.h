// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc run in this process: its exit status and what it wrote to each stream.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/rekicalc_app.h"
#include "cli/worksheet_pdf.h"

namespace reki::cli {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun Rekicalc(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunRekicalc(args, out, err, reki::cli::RenderWorksheetPdf);
  return {status, out.str(), err.str()};
}

}  // namespace reki::cli
