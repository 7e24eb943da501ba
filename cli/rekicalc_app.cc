// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/rekicalc_app.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <utility>

#include "cli/advice_output.h"
#include "cli/arguments.h"
#include "cli/checked_output.h"
#include "cli/dutch_help.h"
#include "cli/graded_output.h"
#include "cli/hint_command.h"
#include "cli/measures_output.h"
#include "cli/messages.h"
#include "cli/stored_sets.h"
#include "engine/advisor.h"
#include "engine/complete_search.h"
#include "engine/grading.h"
#include "engine/solver.h"
#include "engine/worksheet.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/version_notice.h"

#ifndef REKIPLUS_VERSION
#define REKIPLUS_VERSION "unknown"
#endif

namespace reki::cli {
namespace {

struct Options {
  std::vector<std::string> numbers;
  std::string target = "24";
  bool json = false;
  bool csv = false;
  bool all = false;
  bool complete = false;
  std::vector<std::string> levels;
  std::string count = "10";
  std::string seed;  // empty: a new one
  std::string output = "werkblad.pdf";
  std::string set;                // a set number of the set file; empty: none
  std::string file;               // the set file; empty: the game's own
  std::ostream* notes = nullptr;  // the error stream, for what goes beside a binary output
  const WorksheetPdfMaker* makePdf = nullptr;
  bool whole = false;
  std::string order = "random";
  HintRequest hint;
};

void AddNumbersArgument(CLI::App& command, Options& options) {
  command.add_option("numbers", options.numbers, "de tien getallen N1 .. N10")
      ->type_name("GETAL")
      ->required();
}

void AddTargetOption(CLI::App& command, Options& options) {
  command.add_option("--target,-t", options.target, "het resultaat, 1..999")
      ->type_name("GETAL")
      ->capture_default_str();
}

// An empty name would silently stand for the game's own file: refused, as a name is expected.
CLI::Option* AddFileOption(CLI::App& command, Options& options) {
  return command
      .add_option("--file,-f", options.file, "het setbestand (standaard dat van het spel)")
      ->type_name("BESTAND")
      ->check(CLI::Validator(
          [](const std::string& name) { return name.empty() ? "de bestandsnaam is leeg" : ""; }, "",
          "BESTAND"));
}

void AddJsonFlag(CLI::App& command, Options& options) {
  command.add_flag("--json", options.json, "uitvoer als JSON");
}

// Every refusal and failure is one line on stderr; what came from outside (an argument, a path)
// cannot break it or act on the terminal.
int Report(std::ostream& err, const std::string& message, int status) {
  err << "rekicalc: " << Printable(message) << '\n';
  return status;
}

int Report(std::ostream& err, const std::exception& error, int status) {
  return Report(err, error.what(), status);
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// By the error's type: an error of a command carries the command's name instead of its own.
template <class Error>
bool Is(const CLI::ParseError& error) {
  return dynamic_cast<const Error*>(&error) != nullptr;
}

// The text before and after the first `separator` in text, when it holds one.
std::optional<std::pair<std::string, std::string>> SplitAt(const std::string& text,
                                                           const std::string& separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, at), text.substr(at + separator.size()));
}

// What the parser did not know, without the pointer to the help.
std::string Unexpected(const std::vector<std::string>& extras) {
  if (extras.size() == 1) {
    const std::string& extra = extras.front();
    const bool option =
        extra.size() > 1 && extra[0] == '-' && !(extra[1] >= '0' && extra[1] <= '9');
    return (option ? "onbekende optie " : "onverwacht argument ") + Quoted(extra);
  }
  std::string list;
  for (const std::string& extra : extras) {
    list += (list.empty() ? "" : ", ") + Quoted(extra);
  }
  return "onverwachte argumenten " + list;
}

// The Dutch for what the command-line parser refused. Its own messages are English; the names and
// values in them are taken out by the messages' fixed forms ("NAME is required", "A excludes B",
// ...). Anything else gets a general line.
std::string DutchParseMessage(const CLI::ParseError& error, const CLI::App& app,
                              const std::string& commands) {
  const std::string message = error.what();
  if (Is<CLI::RequiredError>(error)) {
    if (message == "A subcommand is required") {
      // The parser looks for a command before it reports what it did not know ("--bogus").
      const std::vector<std::string> extras = app.remaining(true);
      return (extras.empty() ? "" : Unexpected(extras) + "; ") + "geef een opdracht: " + commands +
             " (zie --help)";
    }
    if (const auto name = SplitAt(message, " is required")) {
      if (name->first == "numbers") {
        return "de getallen ontbreken (zie --help)";
      }
      if (name->first == "set") {
        return "het nummer van de set ontbreekt (zie --help)";
      }
      return Quoted(name->first) + " ontbreekt (zie --help)";
    }
  } else if (Is<CLI::ArgumentMismatch>(error)) {
    // "--target: 1 required GETAL missing", "--level: At Most 1 required but received 2"
    if (const auto parts = SplitAt(message, ": ")) {
      const auto type = SplitAt(parts->second, " required ");
      if (type && type->second.size() > 8 && type->second.ends_with(" missing")) {
        return "bij " + parts->first + " hoort een waarde (" +
               type->second.substr(0, type->second.size() - 8) + ")";
      }
      return "verkeerd aantal waarden bij " + parts->first + " (zie --help)";
    }
  } else if (Is<CLI::ConversionError>(error)) {
    // "Could not convert: --json = maybe", "--json: too many inputs for a flag"
    if (const auto given = SplitAt(message, "Could not convert: ")) {
      if (const auto value = SplitAt(given->second, " = ")) {
        return value->first + " neemt geen waarde, ook niet " + Quoted(value->second);
      }
    } else if (const auto name = SplitAt(message, ": ")) {
      return name->first + " neemt geen waarde";
    }
  } else if (Is<CLI::ExcludesError>(error)) {
    if (const auto names = SplitAt(message, " excludes ")) {
      return names->first + " en " + names->second + " gaan niet samen: kies er één";
    }
  } else if (Is<CLI::RequiresError>(error)) {
    if (const auto names = SplitAt(message, " requires ")) {
      return names->first + " kan alleen samen met " + names->second;
    }
  } else if (Is<CLI::ValidationError>(error)) {
    // "--file: de bestandsnaam is leeg": the reason is our own.
    return message;
  } else if (Is<CLI::ExtrasError>(error)) {
    const std::vector<std::string> extras = app.remaining(true);
    if (!extras.empty()) {
      return Unexpected(extras) + " (zie --help)";
    }
  }
  return "de opdrachtregel klopt niet (zie --help)";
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

// The name of the worksheet's file that stands for the standard output, as in most tools.
constexpr char kStandardOutput[] = "-";

// A name longer than its folder takes would fail only once the sheet is made, and for a reason
// that the system does not name.
void CheckNameLength(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::size_t length = path.size() - (slash == std::string::npos ? 0 : slash + 1);
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (longest > 0 && length > static_cast<std::size_t>(longest)) {
    throw UsageError("de naam van het werkblad is te lang: " + std::to_string(length) +
                     " bytes, in die map ten hoogste " + std::to_string(longest));
  }
}

// A new seed that is easy to write down, for a sheet that should be printed again later.
std::uint32_t NewSeed() {
  std::random_device device;
  return 1 + device() % 999999;
}

std::vector<int> ChosenLevels(const std::vector<std::string>& texts) {
  if (texts.empty()) {
    return {1, 2, 3, 4, 5};
  }
  std::vector<int> levels;
  std::transform(texts.begin(), texts.end(), std::back_inserter(levels), ParseLevel);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

int MakeWorksheetFile(const Options& options, std::ostream& out) {
  WorksheetRequest request;
  if (options.set.empty()) {
    request.numbers = ParseNumberSet(options.numbers);
    request.target = ParseTarget(options.target);
  } else {
    if (!options.numbers.empty()) {
      throw UsageError("geef de tien getallen of --set, niet allebei");
    }
    const GradedSet stored = LoadSet(SetFileAt(options.file), options.set);
    request.numbers = stored.numbers;
    request.target = stored.target;
  }
  request.levels = ChosenLevels(options.levels);
  request.count = ParseWorksheetCount(options.count);
  request.seed = options.seed.empty() ? NewSeed() : ParseSeed(options.seed);
  request.wholeOnly = options.whole;
  request.order = ParseWorksheetOrder(options.order);
  const std::size_t available = WorksheetCandidates(request).size();
  if (available < static_cast<std::size_t>(request.count)) {
    throw UsageError("aantal " + options.count + " is te groot: " +
                     (request.levels.size() == 1 ? "dat niveau heeft" : "die niveaus hebben") +
                     " bij resultaat " + std::to_string(request.target) + " maar " +
                     std::to_string(available) + (available == 1 ? " opgave" : " opgaven") +
                     (request.wholeOnly ? " met hele getallen" : ""));
  }
  if (options.output.empty()) {
    throw UsageError("geef een bestandsnaam voor het werkblad (--output)");
  }
  const bool toOutput = options.output == kStandardOutput;
  if (!toOutput) {
    CheckNameLength(options.output);
  }
  if (toOutput && WritesToTerminal(out)) {
    throw UsageError("een pdf op het scherm is onleesbaar: stuur -o - naar een bestand of pijp");
  }
  const Worksheet sheet = MakeWorksheet(request);
  const std::optional<std::string> pdf = (*options.makePdf)(sheet);
  if (!pdf) {
    throw WorkError("kan werkblad '" + options.output + "' niet maken");
  }
  if (toOutput) {
    out.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
    // The seed, to print the same sheet again, goes beside the PDF; after a failed write only
    // the failure is reported.
    if (out.flush()) {
      *options.notes << "Werkblad: " << sheet.exercises.size() << " opgaven, seed " << sheet.seed
                     << '\n';
    }
    return kExitOk;
  }
  // Written beside the target and checked before it takes the target's place: a failure leaves
  // no broken file and whatever was there before.
  if (const std::optional<FileFault> fault = ReplaceFile(options.output, *pdf)) {
    throw WorkError("kan werkblad niet schrijven naar '" + options.output +
                    "': " + FaultText(*fault));
  }
  out << "Werkblad " << Printable(options.output) << ": " << sheet.exercises.size()
      << " opgaven, seed " << sheet.seed << '\n';
  return kExitOk;
}

// The command line, checked and carried out; what it printed is checked by the caller.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const WorksheetPdfMaker& makePdf) {
  CLI::App app{"Rekiplus-rekenmachine: oplossingen en niveaus van Rekito-opgaven", "rekicalc"};
  UseDutchHelp(app);
  app.set_help_flag("-h,--help", "toon deze hulp en stop");
  app.set_version_flag("--version",
                       std::string("rekicalc ") + REKIPLUS_VERSION + "\n" + kVersionNotice,
                       "toon de versie en stop");
  app.require_subcommand(1);

  Options options;
  options.notes = &err;
  options.makePdf = &makePdf;
  int (*run)(const Options&, std::ostream&) = nullptr;

  CLI::App* solve = app.add_subcommand("solve", "alle oplossingen van vier getallen");
  solve->set_help_flag("-h,--help", "toon deze hulp en stop");
  solve->add_option("numbers", options.numbers, "de vier getallen A B C D")
      ->type_name("GETAL")
      ->required();
  AddTargetOption(*solve, options);
  AddJsonFlag(*solve, options);
  solve->callback([&run] { run = Solve; });

  CLI::App* grade = app.add_subcommand("grade", "alle 715 opgaven van tien getallen, per niveau");
  grade->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddNumbersArgument(*grade, options);
  AddTargetOption(*grade, options);
  AddJsonFlag(*grade, options);
  grade->add_flag("--complete", options.complete,
                  "zoek ook met alle haakjes: welke \"Onmogelijk\"-opgaven toch kunnen");
  grade->callback([&run] { run = Grade; });

  CLI::App* advise =
      app.add_subcommand("advise", "welk resultaat geeft opgaven op alle niveaus? (1..999)");
  advise->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddNumbersArgument(*advise, options);
  advise->add_flag("--all", options.all, "alle resultaten 1..999, op volgorde");
  advise->add_flag("--csv", options.csv, "de hele tabel als CSV");
  AddJsonFlag(*advise, options);
  advise->callback([&run] { run = Advise; });

  CLI::App* worksheet = app.add_subcommand("worksheet", "een werkblad (A4-pdf) met antwoordblad");
  worksheet->set_help_flag("-h,--help", "toon deze hulp en stop");
  worksheet->add_option("numbers", options.numbers, "de tien getallen N1 .. N10 (of --set)")
      ->type_name("GETAL");
  AddTargetOption(*worksheet, options);
  worksheet
      ->add_option("--set,-s", options.set,
                   "een opgeslagen set in plaats van getallen en resultaat (0: de ingebouwde)")
      ->type_name("NUMMER")
      ->excludes(worksheet->get_option("--target"));
  AddFileOption(*worksheet, options)->needs(worksheet->get_option("--set"));
  worksheet
      ->add_option("--level,-l", options.levels,
                   "niveaus 1..5, herhaald of als 2,3 (standaard alle)")
      ->type_name("NIVEAU")
      ->delimiter(',')
      ->allow_extra_args(false);  // one value per --level, so the numbers after it stay numbers
  worksheet->add_option("--count,-n", options.count, "aantal opgaven, 1..100")
      ->type_name("AANTAL")
      ->capture_default_str();
  worksheet
      ->add_option("--seed", options.seed,
                   "hetzelfde getal geeft hetzelfde werkblad (standaard een nieuw)")
      ->type_name("GETAL");
  worksheet->add_flag("--whole", options.whole,
                      "alleen opgaven die met hele getallen (0 of meer) kunnen");
  worksheet
      ->add_option("--order", options.order,
                   "volgorde: random (zoals getrokken) of difficulty (makkelijkste eerst)")
      ->type_name("VOLGORDE")
      ->capture_default_str();
  worksheet->add_option("--output,-o", options.output, "het pdf-bestand (-: de standaarduitvoer)")
      ->type_name("BESTAND")
      ->capture_default_str();
  worksheet->callback([&run] { run = MakeWorksheetFile; });

  CLI::App* sets = app.add_subcommand("sets", "de opgeslagen sets van het spel");
  sets->set_help_flag("-h,--help", "toon deze hulp en stop");
  AddFileOption(*sets, options);
  AddJsonFlag(*sets, options);
  sets->callback([&run] { run = Sets; });

  CLI::App* show = app.add_subcommand("show", "de niveaus van een opgeslagen set, zoals grade");
  show->set_help_flag("-h,--help", "toon deze hulp en stop");
  show->add_option("set", options.set, "het nummer van de set (0: de ingebouwde set 1..10, 24)")
      ->type_name("NUMMER")
      ->required();
  AddFileOption(*show, options);
  AddJsonFlag(*show, options);
  show->add_flag("--complete", options.complete,
                 "zoek ook met alle haakjes: welke \"Onmogelijk\"-opgaven toch kunnen");
  show->callback([&run] { run = Show; });

  AddHintCommand(app, options.hint)->callback([&run] { run = Hint; });

  const std::string commands = "solve, grade, advise, worksheet, sets, show, hint";
  std::vector<const char*> argv{"rekicalc"};
  for (const auto& arg : args) {
    argv.push_back(arg.c_str());
  }
  try {
    if (args.empty()) {
      throw UsageError("geef een opdracht: " + commands + " (zie --help)");
    }
    const bool known = !app.get_subcommands([&args](CLI::App* command) {
                             return command->check_name(args.front());
                           })
                            .empty();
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
  ReserveClosedStandardStreams();
  // Output to a file beyond the file size limit then fails with a message, as on a full disk.
  LetFileSizeLimitFailWrites();
  // Ctrl+C while a worksheet is written leaves no half-written file beside it.
  RemoveNewFileOnInterrupt();
  CheckedOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  return RunRekicalc(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr, makePdf);
}

}  // namespace reki::cli
