// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of faults that a program meets while it writes (a damaged or protected file, a full
// disk, a file size limit, a full device as its output, a held lock), each run in a child
// process of its own: the program must end with one line on its error stream and a failure
// status, never by a signal, and leave what it would have written exactly as it was.
//
// A row puts its fault in place, names the program's command line and the conditions of the run,
// and the reason that the line must end with. Rows for another program need only another command
// line: the run and the checks are the same.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

extern char** environ;

namespace reki::testing {

struct RunConditions {
  // Where the program's standard output goes (as /dev/full); empty: a file of the runner's.
  std::string standardOutput;
  // The most bytes that any file of the program may grow to (ulimit -f); nothing: no limit.
  std::optional<rlim_t> fileSizeLimit;
  // "NAME=value" settings added to the program's environment.
  std::vector<std::string> environment;
};

struct ProgramRun {
  int status = 0;  // the exit status, or minus the signal that ended the program
  std::string out;
  std::string err;
};

inline std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Runs argv (a program's path first) under the conditions and waits for it; its streams go
// through files in `scratch`, which are removed again.
inline ProgramRun RunProgram(const std::vector<std::string>& argv, const RunConditions& conditions,
                             const ScratchFolder& scratch) {
  // Everything the child needs is made before the fork.
  const std::string outPath =
      conditions.standardOutput.empty() ? scratch.Path(".run-out") : conditions.standardOutput;
  const std::string errPath = scratch.Path(".run-err");
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  std::vector<std::string> settings(conditions.environment);
  for (char** setting = environ; *setting != nullptr; ++setting) {
    settings.emplace_back(*setting);
  }
  std::vector<char*> env;
  for (std::string& setting : settings) {
    env.push_back(setting.data());
  }
  env.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
      ::_exit(126);
    }
    if (conditions.fileSizeLimit) {
      const rlimit limit{*conditions.fileSizeLimit, *conditions.fileSizeLimit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execve(args[0], args.data(), env.data());
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "cannot run " << argv.front();
    return {-1, "", ""};
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  if (conditions.standardOutput.empty()) {
    run.out = FileBytes(outPath);
    ::unlink(outPath.c_str());
  }
  run.err = FileBytes(errPath);
  ::unlink(errPath.c_str());
  return run;
}

struct FaultRow {
  const char* what;
  // Puts the fault in place for the file at the given path; what it returns is kept until the
  // run has ended (a lock that another process holds, ...).
  std::function<std::shared_ptr<void>(const std::string& file)> make;
  RunConditions conditions;
  std::string reason;  // the end of the one line on the error stream
};

// Runs each row's command line (from commandFor, given the file's path) on a file of its own in
// `scratch` and checks: failure status 1, never a signal; one line on the error stream that
// begins with `prefixFor(file)` and ends with the row's reason; the file and the folder beside it
// exactly as the fault left them.
inline void ExpectEveryFaultReportedAndNothingLost(
    const std::vector<FaultRow>& rows, const ScratchFolder& scratch,
    const std::function<std::vector<std::string>(const std::string& file)>& commandFor,
    const std::function<std::string(const std::string& file)>& prefixFor) {
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const FaultRow& row = rows[n];
    // Each row in a folder of its own, so that what a run leaves is seen.
    const std::string folder = scratch.Path("row" + std::to_string(n));
    std::filesystem::create_directory(folder);
    const std::string file = folder + "/Rekiplus.ini";
    const std::shared_ptr<void> kept = row.make(file);
    const std::string before = FileBytes(file);
    const std::set<std::string> entries = ScratchFolder::EntriesOf(folder);
    const ProgramRun run = RunProgram(commandFor(file), row.conditions, scratch);
    EXPECT_EQ(run.status, 1) << row.what << "\n" << run.err;
    const std::string line = prefixFor(file) + row.reason + "\n";
    EXPECT_EQ(run.err, line) << row.what;
    EXPECT_EQ(FileBytes(file), before) << row.what;
    EXPECT_EQ(ScratchFolder::EntriesOf(folder), entries) << row.what << ": nothing left beside it";
  }
}

}  // namespace reki::testing
