// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/rekicalc_app.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <new>
#include <nlohmann/json.hpp>

#include "cli/advice_output.h"
#include "cli/arguments.h"
#include "cli/checked_output.h"
#include "cli/command_options.h"
#include "cli/dutch_help.h"
#include "cli/graded_output.h"
#include "cli/hint_command.h"
#include "cli/measures_output.h"
#include "cli/messages.h"
#include "cli/parse_messages.h"
#include "cli/stored_sets.h"
#include "cli/worksheet_command.h"
#include "engine/advisor.h"
#include "engine/complete_search.h"
#include "engine/grading.h"
#include "engine/solver.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/version_notice.h"

#ifndef REKIPLUS_VERSION
// This is the fallback when the build passes no version; it appears in the text that --version
// prints.
#define REKIPLUS_VERSION "unknown"
#endif

namespace reki::cli {
namespace {

// One set of fields serves all commands. The parser writes the values of the chosen command into
// its fields, and the rest keep their defaults.
struct Options {
  std::vector<std::string> numbers;
  std::string target = "24";
  bool json = false;
  bool csv = false;
  bool all = false;
  bool complete = false;
  std::string set;                // a set number of the set file; empty: none
  std::string file;               // the set file; empty: the game's own
  // notes and makePdf are set by RunCommand before parsing and are dereferenced only in
  // WriteWorksheet.
  std::ostream* notes = nullptr;  // the error stream, for what goes beside a binary output
  const WorksheetPdfMaker* makePdf = nullptr;
  HintRequest hint;
  WorksheetArguments worksheet;
};

// Every refusal and failure is one line on stderr; what came from outside (an argument, a path)
// cannot break it or act on the terminal.
int Report(std::ostream& err, const std::string& message, int status) {
  // Printable is applied to the whole message, including any Quoted argument or path in it, so a
  // line break or terminal escape from outside stays escaped on this one line.
  err << "rekicalc: " << Printable(message) << '\n';
  return status;
}

int Report(std::ostream& err, const std::exception& error, int status) {
  return Report(err, error.what(), status);
}

int Solve(const Options& options, std::ostream& out) {
  // Ascending, as the game draws an exercise: the solver's lines follow the order of the numbers.
  auto n = ParseExercise(options.numbers);
  std::sort(n.begin(), n.end());
  const std::int32_t target = ParseTarget(options.target);
  const SolverResult result = FindSolutions(n[0], n[1], n[2], n[3], target, true);
  const SolutionMeasures measures = MeasureExercise(n[0], n[1], n[2], n[3], target);
  if (options.json) {
    nlohmann::json json{{"count", result.count}, {"lines", result.lines}};
    AddMeasures(json, measures);
    out << json.dump(2) << '\n';
    return kExitOk;
  }
  // The count is cast to int so the stream writes it as digits.
  out << static_cast<int>(result.count) << '\n';
  for (const auto& line : result.lines) {
    out << line << '\n';
  }
  out << MeasuresLine(measures) << '\n';
  return kExitOk;
}

int Hint(const Options& options, std::ostream& out) {
  return PrintHint(options.hint, out);
}

int WriteWorksheet(const Options& options, std::ostream& out) {
  return MakeWorksheetFile(options.worksheet, *options.makePdf, out, *options.notes);
}

// Hidden solutions are searched only with --complete. Without it a null pointer goes to the output
// functions, which then leave the hidden part out.
void PrintSet(const Options& options, const GradedSet& set, std::ostream& out) {
  std::vector<HiddenSolution> hidden;
  if (options.complete) {
    hidden = FindHiddenSolutions(set.numbers, set.target, set.levels);
  }
  const std::vector<HiddenSolution>* marked = options.complete ? &hidden : nullptr;
  if (options.json) {
    out << GradedSetJson(set, marked).dump(2) << '\n';
  } else {
    PrintGradedSet(out, set, marked);
  }
}

int Grade(const Options& options, std::ostream& out) {
  GradedSet set;
  set.numbers = ParseNumberSet(options.numbers);
  set.target = ParseTarget(options.target);
  // The numbers are sorted before GradeSet, so the levels are computed for the same order that
  // set.numbers keeps for the output.
  SortNumbers(set.numbers);
  set.levels = GradeSet(set.numbers, set.target);
  PrintSet(options, set, out);
  return kExitOk;
}

int Sets(const Options& options, std::ostream& out) {
  const SetFile file = SetFileAt(options.file);
  const StoredSets stored = file.Read();  // one reading for the list and its check
  if (options.json) {
    out << SetListJson(file, stored).dump(2) << '\n';
  } else {
    // The list is written before the check for unreadable parts, so the readable sets still reach
    // stdout even when the command then ends with the error's status.
    PrintSetList(out, file, stored);
  }
  ThrowIfPartUnreadable(file, stored);
  return kExitOk;
}

int Show(const Options& options, std::ostream& out) {
  PrintSet(options, LoadSet(SetFileAt(options.file), options.set), out);
  return kExitOk;
}

int Advise(const Options& options, std::ostream& out) {
  // The numbers are parsed before the --csv/--json conflict is checked, so bad numbers are
  // reported first; both checks come before any advising work.
  NumberSet numbers = ParseNumberSet(options.numbers);
  if (options.csv && options.json) {
    throw UsageError("kies --csv of --json, niet allebei");
  }
  SortNumbers(numbers);
  const std::vector<TargetAdvice> table = AdviseTargets(numbers);
  if (options.json) {
    out << AdviceJson(numbers, table).dump(2) << '\n';
  } else if (options.csv) {
    PrintAdviceCsv(out, table);
  } else {
    PrintAdvice(out, numbers, table, options.all);
  }
  return kExitOk;
}

// The command line, checked and carried out; what it printed is checked by the caller.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const WorksheetPdfMaker& makePdf) {
  // A new parser and new Options are built for each call, so nothing from an earlier run carries
  // over.
  CLI::App app{"Rekiplus-rekenmachine: oplossingen en niveaus van Rekito-opgaven", "rekicalc"};
  UseDutchHelp(app);
  app.set_help_flag("-h,--help", "toon deze hulp en stop");
  app.set_version_flag("--version",
                       std::string("rekicalc ") + REKIPLUS_VERSION + "\n" + kVersionNotice,
                       "toon de versie en stop");
  // Exactly one command is required, so once parse returns without throwing, exactly one callback
  // below has set run.
  app.require_subcommand(1);

  Options options;
  options.notes = &err;
  options.makePdf = &makePdf;
  // Each command's callback stores its function here during parsing, and run is called only after
  // parse has finished.
  int (*run)(const Options&, std::ostream&) = nullptr;

  CLI::App* solve = app.add_subcommand("solve", "alle oplossingen van vier getallen");
  solve->set_help_flag("-h,--help", "toon deze hulp en stop");
  solve->add_option("numbers", options.numbers, "de vier getallen A B C D")
      ->type_name("GETAL")
      ->required();
  AddTargetOption(*solve, options.target);
  AddJsonFlag(*solve, options.json);
  solve->callback([&run] { run = Solve; });

  CLI::App* grade = app.add_subcommand("grade", "alle 715 opgaven van tien getallen, per niveau");
  grade->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddNumbersArgument(*grade, options.numbers);
  AddTargetOption(*grade, options.target);
  AddJsonFlag(*grade, options.json);
  grade->add_flag("--complete", options.complete,
                  "zoek ook met alle haakjes: welke \"Onmogelijk\"-opgaven toch kunnen");
  grade->callback([&run] { run = Grade; });

  CLI::App* advise =
      app.add_subcommand("advise", "welk resultaat geeft opgaven op alle niveaus? (1..999)");
  advise->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddNumbersArgument(*advise, options.numbers);
  advise->add_flag("--all", options.all, "alle resultaten 1..999, op volgorde");
  advise->add_flag("--csv", options.csv, "de hele tabel als CSV");
  AddJsonFlag(*advise, options.json);
  advise->callback([&run] { run = Advise; });

  AddWorksheetCommand(app, options.worksheet)->callback([&run] { run = WriteWorksheet; });

  CLI::App* sets = app.add_subcommand("sets", "de opgeslagen sets van het spel");
  sets->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddFileOption(*sets, options.file);
  AddJsonFlag(*sets, options.json);
  sets->callback([&run] { run = Sets; });

  CLI::App* show = app.add_subcommand("show", "de niveaus van een opgeslagen set, zoals grade");
  show->set_help_flag("-h,--help", "toon deze hulp en stop");
  show->add_option("set", options.set, "het nummer van de set (0: de ingebouwde set 1..10, 24)")
      ->type_name("NUMMER")
      ->required();
  AddFileOption(*show, options.file);
  AddJsonFlag(*show, options.json);
  show->add_flag("--complete", options.complete,
                 "zoek ook met alle haakjes: welke \"Onmogelijk\"-opgaven toch kunnen");
  show->callback([&run] { run = Show; });

  AddHintCommand(app, options.hint)->callback([&run] { run = Hint; });

  // The same list appears in the three messages that ask for a command, including those built by
  // DutchParseMessage.
  const std::string commands = "solve, grade, advise, worksheet, sets, show, hint";
  // The parser expects a program name first; the pointers point into args, which outlives the
  // parse.
  std::vector<const char*> argv{"rekicalc"};
  for (const auto& arg : args) {
    argv.push_back(arg.c_str());
  }
  try {
    // With no arguments at all, the message lists the commands instead of the parser's general
    // complaint.
    if (args.empty()) {
      throw UsageError("geef een opdracht: " + commands + " (zie --help)");
    }
    const bool known = !app.get_subcommands([&args](CLI::App* command) {
                             return command->check_name(args.front());
                           })
                            .empty();
    // A first word that is neither an option nor a known command gets a message that lists the
    // commands. A first word starting with '-', such as --help or --version, goes on to the
    // parser.
    if (args.front().rfind('-', 0) != 0 && !known) {
      throw UsageError("onbekende opdracht '" + args.front() + "'; kies uit " + commands);
    }
    app.parse(static_cast<int>(argv.size()), argv.data());
    return run(options, out);
  } catch (const CLI::Success& e) {
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    return Report(err, DutchParseMessage(e, app, commands), kExitUsage);
  } catch (const UsageError& e) {
    return Report(err, e, kExitUsage);
  } catch (const WorkError& e) {
    return Report(err, e, kExitFailure);
  } catch (const SetFileReadError& e) {
    return Report(
        err, "kan setbestand " + Quoted(e.Path().native()) + " niet lezen: " + FaultText(e.Fault()),
        kExitFailure);
  } catch (const PlatformError& e) {
    return Report(err, e, kExitFailure);
  } catch (const std::bad_alloc&) {
    return Report(err, "onvoldoende geheugen", kExitFailure);
  } catch (const std::exception& e) {
    // Never an abort: whatever else went wrong is a failure of the work, on one line.
    return Report(err, std::string("onverwachte fout: ") + e.what(), kExitFailure);
  }
}

}  // namespace

int RunRekicalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const WorksheetPdfMaker& makePdf) {
  const int status = RunCommand(args, out, err, makePdf);
  // Every command, and the help and version too, has done its work only once all that it printed
  // has been taken by the system: a script must not take a cut or lost result for a whole one.
  if (!out.flush() && status == kExitOk) {
    return Report(err, "kan de uitvoer niet schrijven: " + OutputFaultText(out), kExitFailure);
  }
  return status;
}

int RekicalcMain(int argc, char** argv, const WorksheetPdfMaker& makePdf) {
  // These setups run before any command, so they hold for everything the command writes or
  // creates.
  ReserveClosedStandardStreams();
  // Output to a file beyond the file size limit then fails with a message, as on a full disk.
  LetFileSizeLimitFailWrites();
  // Ctrl+C while a worksheet is written leaves no half-written file beside it.
  RemoveNewFileOnInterrupt();
  // out writes through CheckedOutput on STDOUT_FILENO, and RunRekicalc's flush at the end must
  // succeed for the run to end with status 0.
  CheckedOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  // argv + 1 drops the program name; RunCommand puts its own "rekicalc" back in front for the
  // parser.
  return RunRekicalc(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr, makePdf);
}

}  // namespace reki::cli
