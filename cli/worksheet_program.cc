// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc's own PDF writer: it hands the worksheet command over to the PDF program.
//
// Qt's GUI library, which the PDF writer needs, costs every process that links it more than the
// rest of its start (it brings some 30 more shared libraries to load and relocate), and only the
// worksheet command draws. So rekicalc links no GUI library, and a second build of it that does,
// rekicalc-worksheet (in the libexec folder, kWorksheetProgram relative to rekicalc), writes the
// sheets. When a sheet is to be written, the whole command line is handed to that program, which
// checks, computes and writes it exactly as rekicalc would; rekicalc has printed nothing yet, so
// the output is that program's alone.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/rekicalc_app.h"
#include "cli/worksheet_pdf.h"

#ifndef REKICALC_WORKSHEET_PROGRAM
#error "REKICALC_WORKSHEET_PROGRAM: the PDF program's path relative to rekicalc's folder"
#endif

namespace reki::cli {
namespace {

constexpr const char* kWorksheetProgram = REKICALC_WORKSHEET_PROGRAM;

// The arguments that this process was started with, program name first.
std::vector<std::string> OwnArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\0', start);
    args.push_back(all.substr(start, end - start));
    start = end == std::string::npos ? all.size() : end + 1;
  }
  return args;
}

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "rekicalc: kan het werkblad niet maken: " << what << '\n';
  std::exit(kExitFailure);
}

}  // namespace

std::optional<std::string> WorksheetPdf(const Worksheet& /*sheet*/) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    Fail("eigen pad onbekend (" + error.message() + ")");
  }
  const std::filesystem::path program = (self.parent_path() / kWorksheetProgram).lexically_normal();
  std::vector<std::string> args = OwnArguments();
  if (args.empty()) {
    Fail("eigen opdrachtregel onleesbaar");
  }
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  std::cout.flush();
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  Fail(program.string() + ": " + std::strerror(errno));
}

}  // namespace reki::cli
