// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/worksheet_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/rekicalc_app.h"

#ifndef REKICALC_WORKSHEET_PROGRAM
#error "REKICALC_WORKSHEET_PROGRAM: the PDF program's path relative to rekicalc's folder"
#endif

namespace reki::cli {
namespace {

// The worksheet program's path relative to rekicalc's own folder, fixed when the program is built.
constexpr const char* kWorksheetProgram = REKICALC_WORKSHEET_PROGRAM;

// Reports on cerr and ends the process with the failure status; since it never returns, code after
// execv needs no return path.
[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "rekicalc: kan het werkblad niet maken: " << what << '\n';
  std::exit(kExitFailure);
}

}  // namespace

void HandOverToWorksheetProgram(const std::vector<std::string>& commandLine) {
  std::error_code error;
  // On Linux, /proc/self/exe links to the running executable, so the program is found next to
  // rekicalc whatever the current folder is.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    Fail("eigen pad onbekend (" + error.message() + ")");
  }
  // lexically_normal removes "." and ".." parts without touching the file system.
  const std::filesystem::path program = (self.parent_path() / kWorksheetProgram).lexically_normal();
  std::vector<std::string> args = commandLine;
  if (args.empty()) {
    Fail("eigen opdrachtregel ontbreekt");
  }
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // execv needs non-const char*, so the arguments are copied and the copies must outlive the call.
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  // execv replaces the process image, so output still in a buffer would otherwise be lost.
  std::cout.flush();
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  // execv returns only when it fails, and errno then says why.
  Fail(program.string() + ": " + std::strerror(errno));
}

}  // namespace reki::cli
