// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <unistd.h>

#include <iostream>

#include "cli/checked_output.h"
#include "cli/rekicalc_app.h"
#include "platform/file_io.h"

int main(int argc, char** argv) {
  reki::cli::ReserveClosedStandardStreams();
  // Output to a file beyond the file size limit then fails with a message, as on a full disk.
  reki::LetFileSizeLimitFailWrites();
  // Ctrl+C while a worksheet is written leaves no half-written file beside it.
  reki::RemoveNewFileOnInterrupt();
  reki::cli::CheckedOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  return reki::cli::RunRekicalc(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
