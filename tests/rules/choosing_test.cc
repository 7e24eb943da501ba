// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a level and drawing an exercise, on the rules alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "rules/spel.h"

namespace reki {
namespace {

class ChoosingRulesTest : public ::testing::Test {
 protected:
  ChoosingRulesTest() {
    for (int level = 1; level <= kLevelCount; ++level) {
      spel_.Lijst(level) = {" 1 :  2 :  3 :  4"};
    }
    spel_.Willekeurig.Seed(7);
  }

  // The level items of the "Niveau" menu that carry a check mark, 1..5.
  std::vector<int> CheckedItems() {
    const char* items[] = {"ErgEenvoudig1", "Eenvoudig1", "Gaatwel1", "Lastig1", "Zeerlastig1"};
    std::vector<int> checked;
    for (int i = 0; i < 5; ++i) {
      if (spel_.Scherm().Now(items[i]).checked.value_or(i == 0)) {
        checked.push_back(i + 1);
      }
    }
    return checked;
  }

  bool Shown(const char* control) { return spel_.Scherm().Now(control).visible.value_or(true); }
  bool NoticeShown() {
    return spel_.Scherm().Now("NiveauMemo").visible == true && !Shown("OpgaveSelectButton") &&
           !Shown("AndereGetallenButton");
  }
  bool ButtonsShown() {
    return spel_.Scherm().Now("NiveauMemo").visible == false &&
           spel_.Scherm().Now("NiveauMemo_ENG").visible == false && Shown("OpgaveSelectButton") &&
           Shown("AndereGetallenButton");
  }

  void Choose(int level) { spel_.Act(Action::Press("RadioGroup1Buttons", level - 1)); }

  std::vector<std::string> Exercise() {
    std::vector<std::string> texts;
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
      texts.push_back(spel_.Scherm().Now(edit).text.value_or(""));
    }
    return texts;
  }

  Spel spel_;
};

// The menu chooses in the radio group; its check marks show the radio group's choice as it was
// when the menu was opened, and follow on the next opening.
TEST_F(ChoosingRulesTest, MenuChoosesTheLevelAndItsMarkFollowsOnTheNextOpening) {
  Choose(2);
  EXPECT_EQ(spel_.HuidigNiveau, 2);
  spel_.Act(Action::Press("NiveauKiezen1"));
  EXPECT_EQ(CheckedItems(), std::vector<int>{2});

  spel_.Act(Action::Press("Lastig1"));
  EXPECT_EQ(spel_.Scherm().Now("RadioGroup1Buttons").value, 3);
  EXPECT_EQ(spel_.HuidigNiveau, 4);
  EXPECT_EQ(CheckedItems(), std::vector<int>{2}) << "not yet moved";
  spel_.Act(Action::Press("NiveauKiezen1"));
  EXPECT_EQ(CheckedItems(), std::vector<int>{4});
}

// As a radio group raises no change for the item chosen already, neither the item nor the menu's
// level item runs the choice again.
TEST_F(ChoosingRulesTest, ChoosingTheChosenLevelAgainRunsNothing) {
  spel_.HuidigNiveau = 3;  // would become 1 if the choice ran
  Choose(1);
  spel_.Act(Action::Press("ErgEenvoudig1"));
  EXPECT_EQ(spel_.HuidigNiveau, 3);
  EXPECT_FALSE(spel_.Scherm().Now("RadioGroup1Buttons").value);
}

TEST_F(ChoosingRulesTest, EmptyLevelShowsTheNoticeUntilALevelWithExercisesIsChosen) {
  spel_.Lijst(3).clear();
  spel_.Lijst(5).clear();
  Choose(2);
  ASSERT_TRUE(ButtonsShown());

  Choose(3);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(spel_.HuidigNiveau, 2);
  spel_.Act(Action::Press("Zeerlastig1"));
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(spel_.HuidigNiveau, 2);

  Choose(4);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(spel_.HuidigNiveau, 4);
}

TEST_F(ChoosingRulesTest, DrawWritesTheExerciseIntoTheEditsAndEveryEntryComesUp) {
  spel_.Lijst(2) = {" 1 :  1 :  1 :  1", " 2 :  2 :  2 :  2", " 3 :  3 :  3 :  3",
                    " 4 :  4 :  4 :  4"};
  spel_.Lijst(1) = {" 3 :  7 : 12 : 24"};
  spel_.Act(Action::Press("OpgaveSelectButton"));
  EXPECT_EQ(Exercise(), (std::vector<std::string>{"3", "7", "12", "24"}));
  EXPECT_EQ(spel_.LeesOpgave(), (std::array<std::int32_t, 4>{3, 7, 12, 24}));

  Choose(2);
  std::map<std::string, int> drawn;
  for (int i = 0; i < 400; ++i) {
    spel_.Act(Action::Press(i % 2 == 0 ? "OpgaveSelectButton" : "OpgaveKiezen1"));
    ++drawn[spel_.Opgave[0]];
  }
  ASSERT_EQ(drawn.size(), 4u);
  for (const auto& [number, times] : drawn) {
    EXPECT_GT(times, 70) << number;
  }
  EXPECT_EQ(spel_.Lijst(2).size(), 4u) << "a drawn entry stays in its list";
}

// The level drawn from is always the level shown: a level shown without exercises keeps
// HuidigNiveau at the level before, and then nothing is drawn.
TEST_F(ChoosingRulesTest, NothingIsDrawnFromALevelOtherThanTheOneShownOrFromAnEmptyOne) {
  struct Case {
    const char* name;
    int shown;
    int huidig;
    int emptied;
  };
  const Case cases[] = {
      {"the level shown is empty", 3, 2, 3},
      {"the level drawn from is empty", 1, 1, 1},
      {"the level drawn from is not the one shown", 2, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spel spel;
    for (int level = 1; level <= kLevelCount; ++level) {
      spel.Lijst(level) = level == c.emptied ? std::vector<std::string>{}
                                             : std::vector<std::string>{" 1 :  2 :  3 :  4"};
    }
    spel.Act(Action::Press("RadioGroup1Buttons", c.shown - 1));
    spel.HuidigNiveau = c.huidig;
    spel.Act(Action::Press("OpgaveKiezen1"));
    EXPECT_EQ(spel.Opgave[0], "") << "nothing drawn";
    EXPECT_EQ(spel.Scherm().Now("NiveauMemo").visible, true);
    EXPECT_EQ(spel.Scherm().Now("OpgaveSelectButton").visible, false);
  }
}

TEST_F(ChoosingRulesTest, AnEntryThatDoesNotParseThrowsAndChangesNothing) {
  spel_.Lijst(1) = {" 3 :  x : 12 : 24"};
  spel_.Scherm().TakeChanges();
  EXPECT_THROW(spel_.Act(Action::Press("OpgaveSelectButton")), ConvertError);
  EXPECT_TRUE(spel_.Scherm().TakeChanges().empty());
  EXPECT_EQ(spel_.Opgave[0], "");
}

// With "Alleen hele getallen" only exercises with a whole-number way are drawn, and a level
// without them is empty.
TEST_F(ChoosingRulesTest, WholeNumbersOnlyDrawsOnlyExercisesWithAWholeWay) {
  spel_.AlleenHeleGetallen = true;
  spel_.Lijst(1) = {" 1 :  5 :  5 :  5", " 1 :  2 :  3 :  4", " 3 :  3 :  8 :  8"};
  for (int i = 0; i < 20; ++i) {
    spel_.Act(Action::Press("OpgaveSelectButton"));
    EXPECT_EQ(spel_.Opgave, (std::array<std::string, 4>{"1", "2", "3", "4"}));
  }
  spel_.Lijst(2) = {" 1 :  5 :  5 :  5"};
  Choose(2);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(spel_.HuidigNiveau, 1);
}

TEST_F(ChoosingRulesTest, TheEasiestLevelWithExercisesIsChosenAndShown) {
  struct Case {
    std::vector<int> empty;
    bool found;
    int level;
  };
  const Case cases[] = {{{}, true, 1}, {{1, 2}, true, 3}, {{1, 2, 3, 4, 5}, false, 6}};
  for (const Case& c : cases) {
    Spel spel;
    for (int level = 1; level <= kLevelCount; ++level) {
      spel.Lijst(level) = {" 1 :  2 :  3 :  4"};
    }
    for (const int level : c.empty) {
      spel.Lijst(level).clear();
    }
    spel.Act(Action::Press("RadioGroup1Buttons", 4));
    spel.Lijst(5).clear();  // the notice is up for the level shown
    spel.RadioGroup1Click();
    EXPECT_EQ(spel.KiesMakkelijksteNiveau(), c.found);
    EXPECT_EQ(spel.HuidigNiveau, c.level);
    if (c.found) {
      EXPECT_EQ(spel.NiveauKeuze, c.level - 1);
      EXPECT_EQ(spel.Scherm().Now("RadioGroup1Buttons").value, c.level - 1);
      EXPECT_EQ(spel.Scherm().Now("NiveauMemo").visible, false);
    }
  }
}

// An exercise typed over is read as typed; a text that is no number is not taken, so that the
// calculator never gets a button that cannot be read.
TEST_F(ChoosingRulesTest, TypedExerciseIsReadAndTextThatIsNoNumberIsNotTaken) {
  spel_.ZetOpgave({3, 7, 12, 24});
  spel_.Act(Action::Type("Edit3", "5"));
  EXPECT_EQ(spel_.LeesOpgave(), (std::array<std::int32_t, 4>{3, 7, 5, 24}));
  EXPECT_EQ(spel_.Scherm().Now("Edit3").text, "5");
  for (const char* odd : {"twee", "12a", "", "99999999999"}) {
    SCOPED_TRACE(odd);
    spel_.Act(Action::Type("Edit4", odd));
    EXPECT_EQ(spel_.Opgave[3], "24");
    EXPECT_EQ(spel_.Scherm().Now("Edit4").text, "24") << "the edit shows the number again";
  }
  spel_.ZetSpelStatus(kOpgaveMaken);
  EXPECT_EQ(spel_.Scherm().Now("G3").text, "5");
  EXPECT_EQ(spel_.Scherm().Now("G4").text, "24");
}

}  // namespace
}  // namespace reki
