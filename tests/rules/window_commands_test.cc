// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the menu and the info strip, through the rules alone.
#include <gtest/gtest.h>

#include "engine/grading.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

TEST(WindowCommandsRulesTest, TheGameStartsWithTheBuiltInSetReadyToPlay) {
  Spel spel;
  spel.Lijst(2).push_back("left over");
  spel.FormCreate();
  EXPECT_EQ(spel.NiveauLijst,
            BuildLevelLists(kDefaultNumbers, GradeSet(kDefaultNumbers, kDefaultTarget)));
  EXPECT_EQ(spel.Scherm().Now("WachtGauge").maximum, kCombinationCount);
  EXPECT_EQ(spel.Scherm().Now("GetalEdit7").text, "7");
  EXPECT_EQ(spel.SpelStatus, kNiveauKiezen);
}

TEST(WindowCommandsRulesTest, TheSizeChosenIsCheckedInTheMenuAndKeptForTheFrontEnd) {
  Spel spel;
  EXPECT_FALSE(spel.Groot);
  for (const bool large : {true, true, false, true}) {
    spel.Act(Action::Press(large ? "Groot1" : "Normaal1"));
    EXPECT_EQ(spel.Groot, large);
    EXPECT_EQ(spel.Scherm().Now("Groot1").checked, large);
    EXPECT_EQ(spel.Scherm().Now("Normaal1").checked, !large);
  }
}

// Without a set every level is empty: the level choice shows that notice once it is redrawn.
TEST(WindowCommandsRulesTest, WholeNumbersOnlySwitchesAndRedrawsTheLevelChoiceOnly) {
  Spel spel;
  spel.SpelStatus = kInvoeren;
  spel.Act(Action::Press("AlleenHeleGetallen1"));
  EXPECT_TRUE(spel.AlleenHeleGetallen);
  EXPECT_EQ(spel.Scherm().Now("AlleenHeleGetallen1").checked, true);
  EXPECT_FALSE(spel.Scherm().Now("NiveauMemo").visible);
  // On the level choice the level shown may now have exercises to draw, or none.
  spel.SpelStatus = kNiveauKiezen;
  spel.Act(Action::Press("AlleenHeleGetallen1"));
  EXPECT_FALSE(spel.AlleenHeleGetallen);
  EXPECT_EQ(spel.Scherm().Now("AlleenHeleGetallen1").checked, false);
  EXPECT_EQ(spel.Scherm().Now("NiveauMemo").visible, true);
}

TEST(WindowCommandsRulesTest, InfoIsANoticeAndEndingAsksFirst) {
  Spel spel;
  spel.Act(Action::Press("InfoButton"));
  ASSERT_TRUE(spel.OpenQuestion());
  EXPECT_EQ(spel.OpenQuestion()->kind, kNotice);
  EXPECT_EQ(spel.OpenQuestion()->nr, kMsgInfo);
  spel.Act(Action::Press("Einde1"));  // held back while the notice is open
  EXPECT_EQ(spel.OpenQuestions(), 1);
  spel.Act(Action::Answer(true));
  EXPECT_FALSE(spel.Sluiten);

  for (const bool yes : {false, true}) {
    spel.Act(Action::Press("Einde1"));
    ASSERT_TRUE(spel.OpenQuestion());
    EXPECT_EQ(spel.OpenQuestion()->kind, kQuestion);
    EXPECT_EQ(spel.OpenQuestion()->nr, kMsgVerlaten);
    EXPECT_FALSE(spel.Sluiten) << "nothing ends before the answer";
    spel.Act(Action::Answer(yes));
    EXPECT_EQ(spel.Sluiten, yes);
  }
}

}  // namespace
}  // namespace reki
