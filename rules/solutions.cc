// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The solutions of an exercise, and the teacher panel, which shows every level list with the
// solutions of any exercise in it, without touching the game.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/complete_search.h"
#include "engine/solver.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {

void Spel::WireSolutions() {
  OnPress("OplossingButton", [this](const Action&) { OplossingButtonClick(); });
  OnPress("Oplossing1", [this](const Action&) { OplossingButtonClick(); });
  OnPress("RekenButton", [this](const Action&) { RekenButtonClick(); });
  OnPress("Docent1", [this](const Action&) { DocentClick(); });
  OnPress("NiveauButton", [this](const Action&) { NiveauButtonClick(); });
  OnPress("ListBox1", [this](const Action& action) { ListBox1Click(action.index); });
}

// While the clock runs and nobody has decided for the pupil, the pupil is asked first. Once an
// answer was judged or the time is over, the solutions come without a question.
void Spel::OplossingButtonClick() {
  const bool vragen = scherm_.Now("StatusTimer").enabled.value_or(false) &&
                      Tijd() < kOpgaveSeconden && !DirectTonen;
  if (!vragen) {
    if (DirectTonen) {
      ToonOplossingen();
    }
    return;
  }
  Vraag(kQuestion, kMsgTijdNogNietVerstreken, [this](bool yes) {
    if (yes || DirectTonen) {
      ToonOplossingen();
    }
  });
}

// The listing ends the exercise and counts as a wrong answer, unless the exercise got a hint.
void Spel::ToonOplossingen() {
  ZetSpelStatus(kOplossingTonen);
  if (!TipGebruikt) {
    ++FoutAantal;
  }
  ToonScore();
  DirectTonen = false;
  scherm_.Enable("StatusTimer", false);
  const std::array<std::int32_t, 4> numbers = LeesOpgave();
  SolveAndShow(numbers[0], numbers[1], numbers[2], numbers[3], true);
}

// Solves the numbers in Edit1..Edit4 without touching the game: no status, score or clock. Before
// any exercise the edits hold no number at all: the notice for a forgotten number says so in
// words, where the error of the conversion would not.
void Spel::RekenButtonClick() {
  std::array<std::int32_t, 4> numbers{};
  try {
    numbers = LeesOpgave();
  } catch (const ConvertError&) {
    Vraag(kNotice, kMsgGetalVergeten);
    return;
  }
  SolveAndShow(numbers[0], numbers[1], numbers[2], numbers[3], true);
}

std::uint8_t Spel::SolveAndShow(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                bool withLines) {
  SolverResult result = FindSolutions(a, b, c, d, Quotum, withLines);
  if (withLines) {
    // For the younger classes the ways in whole numbers come first, each group in the solver's
    // order.
    std::vector<std::size_t> order(result.lines.size());
    std::iota(order.begin(), order.end(), 0);
    if (AlleenHeleGetallen) {
      std::stable_partition(order.begin(), order.end(), [&result](std::size_t i) {
        return IsPlainSolution(result.solutions[i]);
      });
    }
    std::vector<std::string> lines;
    lines.reserve(order.size());
    for (const std::size_t i : order) {
      lines.push_back(std::move(result.lines[i]));
    }
    scherm_.SetLines("OplossingenListBox", std::move(lines));
  }
  return result.count;
}

// Opens the panel on the next level list, or closes it into the status it was opened from. The
// panel changes nothing of the game: no score, no clock, no current level.
void Spel::DocentClick() {
  if (SpelStatus == kDocentModus) {
    ZetSpelStatus(StatusVoorDocent);
    return;
  }
  StatusVoorDocent = SpelStatus;
  scherm_.SetLines("OplossingenListBox", {});
  ToonVolgendeDocentSet();
  ZetSpelStatus(kDocentModus);
}

void Spel::NiveauButtonClick() {
  ToonVolgendeDocentSet();
}

// The lists come round in the order 1..6, the impossible exercises included. The difficulty
// stands beside each entry, as pupils find it (1 easiest, 10 without any solution).
void Spel::ToonVolgendeDocentSet() {
  DocentSet = DocentSet % kLevelCount + 1;
  scherm_.SetText("NiveauEdit", std::string(LevelName(DocentSet)));
  std::vector<std::string> lines;
  std::vector<std::string> tips;
  for (const std::string& entry : Lijst(DocentSet)) {
    const std::string difficulty = IntToStr(OpgaveMaten.Of(entry, Quotum).difficulty);
    lines.push_back(entry + "  (" + difficulty + ")");
    tips.push_back("Moeilijkheid " + difficulty + " van 10");
  }
  scherm_.SetLines("ListBox1", std::move(lines));
  scherm_.SetTips("ListBox1", std::move(tips));
}

// The exercise of the chosen entry in Edit1..Edit4 and its solutions beside them. The solver
// tries only its patterns; where another bracketing solves an "Onmogelijk" exercise, the teacher
// sees that solution, marked, instead of a false "Geen oplossing!".
void Spel::ListBox1Click(int row) {
  const std::vector<std::string>& entries = Lijst(DocentSet);
  if (row < 0 || static_cast<std::size_t>(row) >= entries.size()) {
    return;
  }
  const std::array<std::int32_t, 4> numbers =
      ParseOpgaveTekst(entries[static_cast<std::size_t>(row)]);
  ZetOpgave(numbers);
  if (SolveAndShow(numbers[0], numbers[1], numbers[2], numbers[3], true) != 0) {
    return;
  }
  if (const std::optional<Solution> hidden =
          FindAnySolution(numbers[0], numbers[1], numbers[2], numbers[3], Quotum)) {
    scherm_.SetLines("OplossingenListBox", {"Buiten de patronen:", SolutionLine(*hidden)});
  } else {
    scherm_.SetLines("OplossingenListBox", {"Geen oplossing!"});
  }
}

}  // namespace reki
