// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/worksheet_command.h"

#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <random>

#include "cli/arguments.h"
#include "cli/checked_output.h"
#include "cli/command_options.h"
#include "cli/messages.h"
#include "cli/stored_sets.h"
#include "engine/worksheet.h"
#include "platform/file_io.h"

namespace reki::cli {
namespace {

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

}  // namespace

CLI::App* AddWorksheetCommand(CLI::App& app, WorksheetArguments& arguments) {
  CLI::App* worksheet = app.add_subcommand("worksheet", "een werkblad (A4-pdf) met antwoordblad");
  worksheet->set_help_flag("-h,--help", "toon deze hulp en stop");
  worksheet->add_option("numbers", arguments.numbers, "de tien getallen N1 .. N10 (of --set)")
      ->type_name("GETAL");
  AddTargetOption(*worksheet, arguments.target);
  worksheet
      ->add_option("--set,-s", arguments.set,
                   "een opgeslagen set in plaats van getallen en resultaat (0: de ingebouwde)")
      ->type_name("NUMMER")
      ->excludes(worksheet->get_option("--target"));
  AddFileOption(*worksheet, arguments.file)->needs(worksheet->get_option("--set"));
  worksheet
      ->add_option("--level,-l", arguments.levels,
                   "niveaus 1..5, herhaald of als 2,3 (standaard alle)")
      ->type_name("NIVEAU")
      ->delimiter(',')
      ->allow_extra_args(false);  // one value per --level, so the numbers after it stay numbers
  worksheet->add_option("--count,-n", arguments.count, "aantal opgaven, 1..100")
      ->type_name("AANTAL")
      ->capture_default_str();
  worksheet
      ->add_option("--seed", arguments.seed,
                   "hetzelfde getal geeft hetzelfde werkblad (standaard een nieuw)")
      ->type_name("GETAL");
  worksheet->add_flag("--whole", arguments.whole,
                      "alleen opgaven die met hele getallen (0 of meer) kunnen");
  worksheet
      ->add_option("--order", arguments.order,
                   "volgorde: random (zoals getrokken) of difficulty (makkelijkste eerst)")
      ->type_name("VOLGORDE")
      ->capture_default_str();
  worksheet->add_option("--output,-o", arguments.output, "het pdf-bestand (-: de standaarduitvoer)")
      ->type_name("BESTAND")
      ->capture_default_str();
  return worksheet;
}

int MakeWorksheetFile(const WorksheetArguments& arguments, const WorksheetPdfMaker& makePdf,
                      std::ostream& out, std::ostream& notes) {
  WorksheetRequest request;
  if (arguments.set.empty()) {
    request.numbers = ParseNumberSet(arguments.numbers);
    request.target = ParseTarget(arguments.target);
  } else {
    if (!arguments.numbers.empty()) {
      throw UsageError("geef de tien getallen of --set, niet allebei");
    }
    const GradedSet stored = LoadSet(SetFileAt(arguments.file), arguments.set);
    request.numbers = stored.numbers;
    request.target = stored.target;
  }
  request.levels = ChosenLevels(arguments.levels);
  request.count = ParseWorksheetCount(arguments.count);
  request.seed = arguments.seed.empty() ? NewSeed() : ParseSeed(arguments.seed);
  request.wholeOnly = arguments.whole;
  request.order = ParseWorksheetOrder(arguments.order);
  const std::size_t available = WorksheetCandidates(request).size();
  if (available < static_cast<std::size_t>(request.count)) {
    throw UsageError("aantal " + arguments.count + " is te groot: " +
                     (request.levels.size() == 1 ? "dat niveau heeft" : "die niveaus hebben") +
                     " bij resultaat " + std::to_string(request.target) + " maar " +
                     std::to_string(available) + (available == 1 ? " opgave" : " opgaven") +
                     (request.wholeOnly ? " met hele getallen" : ""));
  }
  if (arguments.output.empty()) {
    throw UsageError("geef een bestandsnaam voor het werkblad (--output)");
  }
  const bool toOutput = arguments.output == kStandardOutput;
  if (!toOutput) {
    CheckNameLength(arguments.output);
  }
  if (toOutput && WritesToTerminal(out)) {
    throw UsageError("een pdf op het scherm is onleesbaar: stuur -o - naar een bestand of pijp");
  }
  const Worksheet sheet = MakeWorksheet(request);
  const std::optional<std::string> pdf = makePdf(sheet);
  if (!pdf) {
    throw WorkError("kan werkblad '" + arguments.output + "' niet maken");
  }
  if (toOutput) {
    out.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
    // The seed, to print the same sheet again, goes beside the PDF; after a failed write only
    // the failure is reported.
    if (out.flush()) {
      notes << "Werkblad: " << sheet.exercises.size() << " opgaven, seed " << sheet.seed << '\n';
    }
    return kExitOk;
  }
  // Written beside the target and checked before it takes the target's place: a failure leaves
  // no broken file and whatever was there before.
  if (const std::optional<FileFault> fault = ReplaceFile(arguments.output, *pdf)) {
    throw WorkError("kan werkblad niet schrijven naar '" + arguments.output +
                    "': " + FaultText(*fault));
  }
  out << "Werkblad " << Printable(arguments.output) << ": " << sheet.exercises.size()
      << " opgaven, seed " << sheet.seed << '\n';
  return kExitOk;
}

}  // namespace reki::cli
