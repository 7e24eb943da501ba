// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/measures_output.h"

#include <numeric>

namespace reki::cli {

std::string MeasuresLine(const SolutionMeasures& measures) {
  return "Oplossingen met alle haakjes: " + std::to_string(measures.all_solutions) +
         ", in hele getallen: " + std::to_string(measures.whole_solutions) +
         ", breuk nodig: " + (measures.needs_fraction ? "ja" : "nee") +
         ", moeilijkheid: " + std::to_string(measures.difficulty) + " van " +
         std::to_string(kHardestDifficulty);
}

// nlohmann's operator[] turns a null json into an object and overwrites keys already present, so a
// second call on the same object leaves the later measures.
void AddMeasures(nlohmann::json& object, const SolutionMeasures& measures) {
  object["whole_solutions"] = measures.whole_solutions;
  object["all_solutions"] = measures.all_solutions;
  object["needs_fraction"] = measures.needs_fraction;
  object["difficulty"] = measures.difficulty;
}

std::int32_t DifficultySpread::Exercises() const {
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// Scans up from difficulty 1 for the first nonzero count, and returns 0 when the level has no
// exercises; Highest does the same from the top.
int DifficultySpread::Lowest() const {
  for (int d = kEasiestDifficulty; d <= kHardestDifficulty; ++d) {
    if (counts[d - 1] > 0) {
      return d;
    }
  }
  return 0;
}

int DifficultySpread::Highest() const {
  for (int d = kHardestDifficulty; d >= kEasiestDifficulty; --d) {
    if (counts[d - 1] > 0) {
      return d;
    }
  }
  return 0;
}

// Adds up the counts from the easiest difficulty until the running total reaches the middle
// position. With difficulties 2, 3, 5 and 7, middle is (4 + 1) / 2 = 2, which is reached at
// difficulty 3, the lower of the two middle ones. With no exercises middle is 0, and the seen > 0
// test keeps it from returning 1, so it returns 0.
int DifficultySpread::Median() const {
  const std::int32_t middle = (Exercises() + 1) / 2;
  std::int32_t seen = 0;
  for (int d = kEasiestDifficulty; d <= kHardestDifficulty; ++d) {
    seen += counts[d - 1];
    if (seen >= middle && seen > 0) {
      return d;
    }
  }
  return 0;
}

std::array<DifficultySpread, kLevelCount> SpreadPerLevel(const GradedSet& set,
                                                         const SetMeasures& measures) {
  // Each value from set.levels is used as the array index as it is, and each difficulty minus 1 as
  // the count index. So every level must be below kLevelCount and every difficulty within
  // 1..kHardestDifficulty, and measures must line up with set.levels exercise by exercise.
  std::array<DifficultySpread, kLevelCount> spread{};
  for (std::size_t index = 0; index < measures.size(); ++index) {
    ++spread[set.levels[index]].counts[measures[index].difficulty - 1];
  }
  return spread;
}

std::string SpreadText(const DifficultySpread& spread) {
  if (spread.Exercises() == 0) {
    return "";
  }
  // When every exercise has the same difficulty, for example all at 4, the text is ", moeilijkheid
  // 4", with no range and no median.
  if (spread.Lowest() == spread.Highest()) {
    return ", moeilijkheid " + std::to_string(spread.Lowest());
  }
  return ", moeilijkheid " + std::to_string(spread.Lowest()) + " tot " +
         std::to_string(spread.Highest()) + ", mediaan " + std::to_string(spread.Median());
}

nlohmann::json SpreadJson(const DifficultySpread& spread) {
  if (spread.Exercises() == 0) {
    return nullptr;
  }
  return {{"lowest", spread.Lowest()},
          {"median", spread.Median()},
          {"highest", spread.Highest()},
          {"counts", spread.counts}};
}

}  // namespace reki::cli
