// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/hint_command.h"

#include <nlohmann/json.hpp>

#include "cli/arguments.h"
#include "cli/command_options.h"
#include "engine/hint.h"

namespace reki::cli {
namespace {

// The steps between the semicolons; blank pieces (a trailing ';') are no steps.
std::vector<SolutionStep> ParseSteps(const std::string& text) {
  // Each pass takes the text up to the next ';' (or the end), keeps the piece only if it holds
  // something besides spaces and tabs, and moves past the ';'.
  std::vector<SolutionStep> steps;
  std::size_t start = 0;
  // The test is <= so that a last piece with no ';' after it is still read; for "4 + 5 = 9;" the
  // pieces are "4 + 5 = 9" and an empty one, which the blank check drops.
  while (start <= text.size()) {
    // find gives npos when no ';' is left, and min turns that into the end of the text.
    const std::size_t end = std::min(text.find(';', start), text.size());
    const std::string piece = text.substr(start, end - start);
    if (piece.find_first_not_of(" \t") != std::string::npos) {
      steps.push_back(ParseStep(piece));
    }
    start = end + 1;
  }
  return steps;
}

}  // namespace

CLI::App* AddHintCommand(CLI::App& app, HintRequest& request) {
  CLI::App* hint =
      app.add_subcommand("hint", "de volgende stap vanaf de stappen die al gezet zijn");
  hint->set_help_flag("-h,--help", "toon deze hulp en stop");
  hint->add_option("numbers", request.numbers, "de vier getallen A B C D")
      ->type_name("GETAL")
      ->required();
  AddTargetOption(*hint, request.target);
  hint->add_option("--steps,-s", request.steps,
                   "nul tot twee gezette stappen, zoals het spel ze schrijft: \"4 + 5 = 9; 9 x 6 "
                   "= 54\"")
      ->type_name("STAPPEN");
  AddJsonFlag(*hint, request.json);
  return hint;
}

int PrintHint(const HintRequest& request, std::ostream& out) {
  const std::array<std::int32_t, 4> numbers = ParseExercise(request.numbers);
  const std::int32_t target = ParseTarget(request.target);
  std::optional<SolutionStep> step;
  // Step errors from parsing the steps and from replaying them on the numbers become a UsageError,
  // so a wrong step is reported as a bad command line and not as a failure of the work.
  try {
    const std::vector<SolutionStep> steps = ParseSteps(request.steps);
    step = HintStep(PositionAfter(numbers, target, steps));
  } catch (const StepError& e) {
    throw UsageError(e.what());
  }
  // An empty step means the steps already set leave no way to the target: JSON then gives dead_end
  // true and a null step, and the text form gives the dead-end sentence for that target.
  if (request.json) {
    const nlohmann::json json = {
        {"dead_end", !step.has_value()},
        {"step", step ? nlohmann::json(StepNotation(*step)) : nlohmann::json(nullptr)}};
    out << json.dump(2) << '\n';
  } else {
    out << (step ? StepNotation(*step) : DeadEndText(target)) << '\n';
  }
  return 0;
}

}  // namespace reki::cli
