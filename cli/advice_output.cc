// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/advice_output.h"

#include <iomanip>

namespace reki::cli {
namespace {

// The headings double as column widths: PrintRows pads each value to its heading's length, and the
// legend under the readable table opens its lines with the same constants.
constexpr std::string_view kTargetHeading = "Resultaat";
constexpr std::string_view kHiddenHeading = "Andere haakjes";
constexpr std::string_view kWholeHeading = "Hele getallen";
constexpr std::string_view kFractionHeading = "Breuk nodig";

void PrintNumbers(std::ostream& out, const NumberSet& numbers) {
  out << "Getallen:";
  for (const std::int32_t n : numbers) {
    out << ' ' << n;
  }
  out << '\n';
}

// Each column is as wide as its heading: the target, the six level names, the hidden solutions.
void PrintRows(std::ostream& out, const std::vector<TargetAdvice>& rows) {
  // The header row and every data row use the same two-space separators, so a value lines up under
  // its heading as long as it is no wider than it; setw only pads, so a wider value shifts the
  // rest of its row.
  out << kTargetHeading;
  for (int level = 1; level <= kLevelCount; ++level) {
    out << "  " << LevelName(level);
  }
  out << "  " << kHiddenHeading << "  " << kWholeHeading << "  " << kFractionHeading << '\n';
  for (const TargetAdvice& row : rows) {
    // setw holds for the next insertion only, hence it is set again before every value; a target
    // of 24 under the nine-letter "Resultaat" becomes seven spaces, then 24.
    out << std::setw(static_cast<int>(kTargetHeading.size())) << row.target;
    for (int level = 1; level <= kLevelCount; ++level) {
      out << "  " << std::setw(static_cast<int>(LevelName(level).size()))
          << row.levelSizes[level - 1];
    }
    out << "  " << std::setw(static_cast<int>(kHiddenHeading.size())) << row.hiddenSolutions << "  "
        << std::setw(static_cast<int>(kWholeHeading.size())) << row.wholeNumberWay << "  "
        << std::setw(static_cast<int>(kFractionHeading.size())) << row.needsFraction << '\n';
  }
}

}  // namespace

void PrintAdvice(std::ostream& out, const NumberSet& numbers,
                 const std::vector<TargetAdvice>& table, bool everyTarget) {
  PrintNumbers(out, numbers);
  if (everyTarget) {
    out << "Alle resultaten van 1 tot en met 999, met het aantal opgaven per niveau:\n\n";
    PrintRows(out, table);
  } else {
    // Without everyTarget only the rows that BestSpreadFirst returns are shown; when it returns
    // none, the legend is skipped as well, since no table was printed.
    const std::vector<TargetAdvice> best = BestSpreadFirst(table);
    if (best.empty()) {
      out << "Geen resultaat geeft opgaven op alle vijf speelbare niveaus; --all toont alle "
             "resultaten.\n";
      return;
    }
    // The verb agrees with the count: one row gives "1 resultaat geeft", three give "3 resultaten
    // geven".
    out << best.size() << (best.size() == 1 ? " resultaat geeft" : " resultaten geven")
        << " opgaven op alle vijf speelbare niveaus, de beste spreiding eerst:\n\n";
    PrintRows(out, best);
  }
  out << '\n'
      << kHiddenHeading << ": opgaven die het spel \"" << LevelName(kImpossibleLevel)
      << "\" noemt, maar die met andere haakjes wel kunnen.\n"
      << kWholeHeading
      << ": opgaven met een oplossing waarin elke stap een heel getal van 0 of "
         "meer geeft.\n"
      << kFractionHeading << ": opgaven die alleen met een breuk in een tussenstap kunnen.\n";
}

// The CSV header names the levels by number, not by LevelName, and nothing is padded.
void PrintAdviceCsv(std::ostream& out, const std::vector<TargetAdvice>& table) {
  out << "resultaat";
  for (int level = 1; level <= kLevelCount; ++level) {
    out << ",niveau_" << level;
  }
  out << ",andere_haakjes,hele_getallen,breuk_nodig\n";
  for (const TargetAdvice& row : table) {
    out << row.target;
    // The rows loop over levelSizes itself while the header loops up to kLevelCount, so header and
    // rows stay in step only while the two agree.
    for (const std::int32_t size : row.levelSizes) {
      out << ',' << size;
    }
    out << ',' << row.hiddenSolutions << ',' << row.wholeNumberWay << ',' << row.needsFraction
        << '\n';
  }
}

// Every row of table is kept, whatever its spread; every_playable_level is worked out here per row
// with HasEveryPlayableLevel.
nlohmann::json AdviceJson(const NumberSet& numbers, const std::vector<TargetAdvice>& table) {
  nlohmann::json targets = nlohmann::json::array();
  for (const TargetAdvice& row : table) {
    targets.push_back({{"target", row.target},
                       {"levels", row.levelSizes},
                       {"hidden_solutions", row.hiddenSolutions},
                       {"whole_number_way", row.wholeNumberWay},
                       {"needs_fraction", row.needsFraction},
                       {"every_playable_level", HasEveryPlayableLevel(row)}});
  }
  return {{"numbers", numbers}, {"targets", targets}};
}

}  // namespace reki::cli
