// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/graded_output.h"

#include <map>

#include "cli/measures_output.h"

namespace reki::cli {
namespace {

constexpr std::string_view kOtherBrackets = "met andere haakjes";

// Singular only for exactly one: 1 gives "1 opgave", while 0 and 2 give "0 opgaven" and "2
// opgaven".
std::string Exercises(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " opgave" : " opgaven");
}

}  // namespace

// hidden may be null; then only the levels, their spread and their entries are printed.
void PrintGradedSet(std::ostream& out, const GradedSet& set,
                    const std::vector<HiddenSolution>* hidden) {
  out << "Getallen:";
  for (const std::int32_t n : set.numbers) {
    out << ' ' << n;
  }
  out << "\nResultaat: " << set.target << "\nSet: " << SetNaam(set.numbers, set.target) << '\n';
  // Hidden solutions are keyed by entry text, so an entry from BuildLevelLists gets its solution
  // only where ExerciseEntry yields the same text for that index; with hidden null the map stays
  // empty.
  std::map<std::string, std::string> solutionOf;
  if (hidden != nullptr) {
    for (const HiddenSolution& h : *hidden) {
      solutionOf[ExerciseEntry(set.numbers, h.index)] = SolutionLine(h.solution);
    }
  }
  const LevelLists lists = BuildLevelLists(set.numbers, set.levels);
  // lists and spread are both indexed by level minus one.
  const auto spread = SpreadPerLevel(set, MeasureSet(set.numbers, set.target));
  for (int level = 1; level <= kLevelCount; ++level) {
    const auto& entries = lists[level - 1];
    out << "\nNiveau " << level << ", " << LevelName(level) << ": " << Exercises(entries.size());
    // The count of entries solvable with other brackets goes only into the impossible level's
    // heading, and only when hidden is given.
    if (hidden != nullptr && level == kImpossibleLevel) {
      out << ", waarvan " << hidden->size() << ' ' << kOtherBrackets << " wel op te lossen";
    }
    out << SpreadText(spread[level - 1]) << '\n';
    for (const auto& entry : entries) {
      out << entry;
      if (const auto found = solutionOf.find(entry); found != solutionOf.end()) {
        out << "   " << kOtherBrackets << ": " << found->second;
      }
      out << '\n';
    }
  }
}

nlohmann::json GradedSetJson(const GradedSet& set, const std::vector<HiddenSolution>* hidden) {
  const LevelLists lists = BuildLevelLists(set.numbers, set.levels);
  nlohmann::json levels = nlohmann::json::object();
  for (int level = 1; level <= kLevelCount; ++level) {
    // JSON object keys are strings, so the levels appear under "1", "2" and so on.
    levels[std::to_string(level)] = lists[level - 1];
  }
  const SetMeasures measures = MeasureSet(set.numbers, set.target);
  const auto spread = SpreadPerLevel(set, measures);
  nlohmann::json difficulty = nlohmann::json::object();
  for (int level = 1; level <= kLevelCount; ++level) {
    difficulty[std::to_string(level)] = SpreadJson(spread[level - 1]);
  }
  nlohmann::json exercises = nlohmann::json::array();
  // Every combination index is listed, whatever its level; set.levels stores each level one below
  // its number, hence the + 1 to match the keys above.
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    nlohmann::json exercise = {{"index", index},
                               {"entry", ExerciseEntry(set.numbers, index)},
                               {"level", set.levels[index] + 1}};
    AddMeasures(exercise, measures[index]);
    exercises.push_back(std::move(exercise));
  }
  // The packed form is given as its A and B parts beside the set's name.
  const PackedResults packed = PackResults(set);
  nlohmann::json json = {
      {"numbers", set.numbers},
      {"target", set.target},
      {"levels", levels},
      {"table", set.levels},
      {"packed", {{"A", packed.a}, {"B", packed.b}, {"name", SetNaam(set.numbers, set.target)}}},
      {"difficulty", difficulty},
      {"exercises", exercises},
  };
  // Without hidden the "hidden" key is left out rather than written as an empty list.
  if (hidden != nullptr) {
    nlohmann::json list = nlohmann::json::array();
    for (const HiddenSolution& h : *hidden) {
      list.push_back({{"index", h.index},
                      {"entry", ExerciseEntry(set.numbers, h.index)},
                      {"solution", SolutionLine(h.solution)}});
    }
    json["hidden"] = list;
  }
  return json;
}

}  // namespace reki::cli
