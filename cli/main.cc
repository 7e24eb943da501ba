// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/rekicalc_app.h"
#include "platform/file_io.h"

int main(int argc, char** argv) {
  // Output to a file beyond the file size limit then fails with a message, as on a full disk.
  reki::LetFileSizeLimitFailWrites();
  return reki::cli::RunRekicalc(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
}
