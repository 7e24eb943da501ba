// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The solutions of an exercise and the teacher panel, on the rules alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

using Lines = std::vector<std::string>;

// The listing expected for 1 2 3 4 with target 24, in the order the rules give it; RekenButton,
// OplossingButton and the panel's first entry all produce it.
const Lines kSolutions1234 = {"((1 + 2) + 3) x 4 = 24", "((1 x 2) x 3) x 4 = 24",
                              "(3 + 1) x (2 + 4) = 24", "((2 x 3) x 4) : 1 = 24"};

class SolutionsRulesTest : public ::testing::Test {
 protected:
  // An exercise being played, its clock at a number of seconds.
  void Playing(const std::array<std::int32_t, 4>& numbers, int seconds = 10) {
    // The status is set directly and the StatusTimer enabled so that the clock counts as running.
    // The time is set last, with 10 seconds as the default.
    spel_.ZetOpgave(numbers);
    spel_.SpelStatus = kOpgaveMaken;
    spel_.Scherm().Enable("StatusTimer", true);
    spel_.ZetTijd(seconds);
  }
  // An index of -1 means a press on no row.
  void Press(const char* control, int index = -1) { spel_.Act(Action::Press(control, index)); }
  // An unset list reads as empty.
  Lines ListOf(const char* control) { return spel_.Scherm().Now(control).lines.value_or(Lines{}); }
  std::string Text(const char* control) { return spel_.Scherm().Now(control).text.value_or(""); }
  int Asked() const { return spel_.OpenQuestion() ? spel_.OpenQuestion()->nr : -1; }

  Spel spel_;
};

TEST_F(SolutionsRulesTest, WhileTheClockRunsThePupilIsAskedFirst) {
  // The "Nee" pass runs first and counts nothing, so the "Ja" pass starts at FoutAantal 0 and its
  // 1 comes only from its own listing. The listing also disables the StatusTimer.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Ja" : "Nee");
    Playing({1, 2, 3, 4});
    Press("OplossingButton");
    EXPECT_EQ(Asked(), kMsgTijdNogNietVerstreken);
    spel_.Act(Action::Answer(yes));
    EXPECT_EQ(spel_.SpelStatus, yes ? kOplossingTonen : kOpgaveMaken);
    EXPECT_EQ(spel_.FoutAantal, yes ? 1 : 0) << "the listing counts as a wrong answer";
    EXPECT_EQ(Text("FoutAantalLabel"), yes ? "1" : "");
    EXPECT_EQ(spel_.Scherm().Now("StatusTimer").enabled, !yes);
    EXPECT_EQ(ListOf("OplossingenListBox"), yes ? kSolutions1234 : Lines{});
  }
}

TEST_F(SolutionsRulesTest, WhoDecidedAndTheClockSayWhetherTheSolutionsComeAndAsk) {
  const struct {
    const char* name;
    bool clockRuns;
    int seconds;
    bool direct;
    bool asks;
    bool lists;
  } cases[] = {
      {"clock running", true, 10, false, true, false},
      {"answer judged", true, 10, true, false, true},
      {"time over", false, 120, true, false, true},
      {"clock stopped, nobody deciding", false, 10, false, false, false},
      {"last second, nobody deciding", true, 120, false, false, false},
  };
  // A fresh Spel per case. The solutions come without a question when DirectTonen is set, whether
  // the clock runs or not. With the clock running and no decision, the pupil is asked. When nobody
  // has decided and either the clock is stopped or 120 seconds are reached, the press neither asks
  // nor lists.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Spel spel;
    spel.ZetOpgave({1, 2, 3, 4});
    spel.SpelStatus = kOpgaveMaken;
    spel.Scherm().Enable("StatusTimer", c.clockRuns);
    spel.ZetTijd(c.seconds);
    spel.DirectTonen = c.direct;
    spel.Act(Action::Press("Oplossing1"));
    EXPECT_EQ(spel.OpenQuestion().has_value(), c.asks);
    EXPECT_EQ(spel.SpelStatus, c.lists ? kOplossingTonen : kOpgaveMaken);
    EXPECT_EQ(spel.FoutAantal, c.lists ? 1 : 0);
    // The listing clears DirectTonen.
    EXPECT_FALSE(spel.DirectTonen && c.lists) << "the next exercise asks again";
  }
}

TEST_F(SolutionsRulesTest, AfterAHintTheListingCountsNeitherWay) {
  // With a hint used, the listing leaves FoutAantal at 0 and shows NietGeteldLabel instead.
  Playing({1, 2, 3, 4});
  spel_.TipGebruikt = true;
  spel_.DirectTonen = true;
  Press("OplossingButton");
  EXPECT_EQ(spel_.SpelStatus, kOplossingTonen);
  EXPECT_EQ(spel_.FoutAantal, 0);
  EXPECT_EQ(spel_.Scherm().Now("NietGeteldLabel").visible, true);
}

// 4 5 9 10: the solver's first way passes negative numbers, (5 - 9) x (4 - 10).
TEST_F(SolutionsRulesTest, WithAlleenHeleGetallenTheWholeNumberWaysComeFirst) {
  spel_.ZetOpgave({4, 5, 9, 10});
  Press("RekenButton");
  const Lines solverOrder = ListOf("OplossingenListBox");
  ASSERT_GE(solverOrder.size(), 2u);
  EXPECT_EQ(solverOrder.front(), "(5 - 9) x (4 - 10) = 24");

  // With the flag set, the listing holds the same lines, and the way through negative numbers
  // moves to the end.
  spel_.AlleenHeleGetallen = true;
  Press("RekenButton");
  const Lines wholeFirst = ListOf("OplossingenListBox");
  EXPECT_TRUE(std::is_permutation(wholeFirst.begin(), wholeFirst.end(), solverOrder.begin(),
                                  solverOrder.end()));
  EXPECT_EQ(wholeFirst.back(), "(5 - 9) x (4 - 10) = 24");
}

TEST_F(SolutionsRulesTest, RekenenSolvesTheEditsWithoutTouchingTheGame) {
  // In kDocentModus the listing changes neither the status nor the score, and asks nothing.
  spel_.SpelStatus = kDocentModus;
  spel_.ZetOpgave({1, 2, 3, 4});
  Press("RekenButton");
  EXPECT_EQ(ListOf("OplossingenListBox"), kSolutions1234);
  EXPECT_EQ(spel_.SpelStatus, kDocentModus);
  EXPECT_EQ(spel_.FoutAantal, 0);
  EXPECT_FALSE(spel_.OpenQuestion());
}

// Before any exercise the edits hold no number: Rekenen names the forgotten number instead of
// failing on the conversion.
TEST_F(SolutionsRulesTest, RekenenWithoutNumbersInTheEditsSaysSo) {
  // The notice leaves the list box unset, not merely empty.
  Press("RekenButton");
  EXPECT_EQ(Asked(), kMsgGetalVergeten);
  EXPECT_EQ(spel_.OpenQuestion()->kind, kNotice);
  spel_.Act(Action::Answer(true));
  EXPECT_FALSE(spel_.Scherm().Now("OplossingenListBox").lines);

  // Each typed digit also names its control: "1" goes into Edit1, "2" into Edit2, and so on.
  for (const char* typed : {"1", "2", "3", "4"}) {
    spel_.Act(Action::Type("Edit" + std::string(typed), typed));
  }
  Press("RekenButton");
  EXPECT_FALSE(spel_.OpenQuestion());
  EXPECT_EQ(ListOf("OplossingenListBox"), kSolutions1234);
}

// The panel opens on the list after the one shown last and comes round through all six, the
// impossible exercises included; each entry carries its difficulty.
TEST_F(SolutionsRulesTest, ThePanelCyclesThroughTheSixListsWithTheDifficultyOfEachEntry) {
  // Each level gets two entries and level 6 gets one, so that its list can be told apart from the
  // others.
  for (int level = 1; level <= kLevelCount; ++level) {
    spel_.Lijst(level) = {" 1 :  2 :  3 :  4", " 1 :  5 :  5 :  5"};
  }
  spel_.Lijst(6) = {" 1 :  1 :  1 :  1"};
  spel_.SpelStatus = kNiveauKiezen;
  // Opening the panel empties this box, and each entry gains its difficulty in parentheses plus a
  // tooltip line.
  spel_.Scherm().SetLines("OplossingenListBox", {"(3 + 1) x (2 + 4) = 24"});
  Press("Docent1");
  EXPECT_EQ(spel_.SpelStatus, kDocentModus);
  EXPECT_EQ(ListOf("OplossingenListBox"), Lines{});
  EXPECT_EQ(Text("NiveauEdit"), "Eenvoudig");
  EXPECT_EQ(ListOf("ListBox1"), (Lines{" 1 :  2 :  3 :  4  (1)", " 1 :  5 :  5 :  5  (9)"}));
  EXPECT_EQ(spel_.Scherm().Now("ListBox1").tips,
            (Lines{"Moeilijkheid 1 van 10", "Moeilijkheid 9 van 10"}));

  // The first press shows level 3 and six presses end on level 2, so the panel opened on level 2;
  // four more presses reach level 6.
  for (const int level : {3, 4, 5, 6, 1, 2}) {
    Press("NiveauButton");
    EXPECT_EQ(Text("NiveauEdit"), LevelName(level)) << level;
  }
  Press("NiveauButton");
  Press("NiveauButton");
  Press("NiveauButton");
  Press("NiveauButton");
  EXPECT_EQ(ListOf("ListBox1"), Lines{" 1 :  1 :  1 :  1  (10)"});

  // A second Docent1 closes the panel and returns to kNiveauKiezen; the score is untouched.
  Press("Docent1");
  EXPECT_EQ(spel_.SpelStatus, kNiveauKiezen) << "closing returns where the panel was opened";
  EXPECT_EQ(spel_.FoutAantal, 0);
}

TEST_F(SolutionsRulesTest, AnEntryShowsItsNumbersAndSolutionsOrWhyThereAreNone) {
  spel_.Lijst(2) = {" 1 :  2 :  3 :  4", " 1 :  1 :  1 :  1", " 1 :  1 : 13 : 13"};
  Press("Docent1");
  const struct {
    int row;
    std::array<std::int32_t, 4> numbers;
    Lines solutions;
  } cases[] = {
      {0, {1, 2, 3, 4}, kSolutions1234},
      {1, {1, 1, 1, 1}, {"Geen oplossing!"}},
      // The patterns miss ((13 + 13) - 1) - 1; the teacher sees it, marked.
      {2, {1, 1, 13, 13}, {"Buiten de patronen:", "((13 + 13) - 1) - 1 = 24"}},
  };
  // Pressing a row loads its numbers into the edits and lists its solutions, "Geen oplossing!", or
  // the marked ways outside the patterns.
  for (const auto& c : cases) {
    Press("ListBox1", c.row);
    EXPECT_EQ(spel_.LeesOpgave(), c.numbers) << c.row;
    EXPECT_EQ(Text("Edit1"), std::to_string(c.numbers[0])) << c.row;
    EXPECT_EQ(ListOf("OplossingenListBox"), c.solutions) << c.row;
  }
  // Rows 3 and -1 are out of range, so the numbers from row 2 stay loaded.
  Press("ListBox1", 3);  // no such row: nothing changes
  Press("ListBox1", -1);
  EXPECT_EQ(spel_.LeesOpgave(), (std::array<std::int32_t, 4>{1, 1, 13, 13}));
}

}  // namespace
}  // namespace reki
