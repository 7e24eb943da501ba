// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Computing a new set in slices of idle time, and restoring a graded set, through the rules alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "rules/messages.h"
#include "rules/spel.h"
#include "sets/set_file.h"
#include "tests/support/scratch_folder.h"

namespace reki {
namespace {

class SetAnalysisRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { spel_.SetBestandPad = folder_.Path("Rekiplus.ini"); }

  void EnterSet(const NumberSet& numbers, const std::string& target) {
    spel_.Getallen = numbers;
    spel_.Act(Action::Type("QuotumEdit", target));
  }
  // Idle slices until the rules want no more; how many they took.
  int RunIdle() {
    int slices = 0;
    while (spel_.WilRekentijd && slices <= kCombinationCount) {
      spel_.Act(Action::Idle());
      ++slices;
    }
    return slices;
  }
  int Status() const { return spel_.SpelStatus; }
  int Stored() const { return SetFile(spel_.SetBestandPad).ReadCount(); }
  std::string Shown(const char* control) { return spel_.Scherm().Now(control).text.value_or("?"); }

  testing::ScratchFolder folder_{"rules-sets"};
  Spel spel_;
  const GradedSet defaultSet_{kDefaultNumbers, kDefaultTarget,
                              GradeSet(kDefaultNumbers, kDefaultTarget)};
};

TEST_F(SetAnalysisRulesTest, ANewSetIsGradedOneCombinationPerSliceThenStoredAndReady) {
  EnterSet({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "25");
  spel_.Act(Action::Press("BerekenButton"));
  EXPECT_FALSE(spel_.OpenQuestion());
  EXPECT_EQ(Status(), kBerekenen);
  for (int i = 1; i <= kNumberCount; ++i) {
    EXPECT_EQ(Shown(("GetalEdit" + std::to_string(i)).c_str()), std::to_string(i)) << "sorted";
  }
  EXPECT_EQ(spel_.Scherm().Now("WachtGauge").value, 0);

  // The gauge moves after every seventh combination.
  for (int slice = 1; slice <= 13; ++slice) {
    spel_.Act(Action::Idle());
    EXPECT_EQ(spel_.Scherm().Now("WachtGauge").value, slice < 6 ? 0 : slice < 13 ? 7 : 14);
  }
  EXPECT_EQ(RunIdle(), kCombinationCount - 13);
  EXPECT_EQ(spel_.CombinatieTeller, kCombinationCount);
  EXPECT_EQ(spel_.Scherm().Now("WachtGauge").value, 714);
  const LevelTable expected = GradeSet(kDefaultNumbers, 25);
  EXPECT_EQ(spel_.NiveauTabel, expected);
  EXPECT_EQ(spel_.NiveauLijst, BuildLevelLists(kDefaultNumbers, expected));
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(spel_.AantalSets, 1);
  EXPECT_EQ(SetFile(spel_.SetBestandPad).Restore(1), (GradedSet{kDefaultNumbers, 25, expected}));
  EXPECT_EQ(Status(), kNiveauKiezen);
  spel_.Act(Action::Idle());  // no more work: nothing changes
  EXPECT_EQ(spel_.CombinatieTeller, kCombinationCount);
}

// What the press asks before it computes, or instead of it.
TEST_F(SetAnalysisRulesTest, ThePressAsksWhatTheSetNeeds) {
  struct Case {
    NumberSet numbers;
    const char* target;
    int message;
    bool computes;  // after the answer
    int status;     // after the answer
  };
  const NumberSet other = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  const Case cases[] = {
      {other, "", kMsgGetalVergeten, false, kInvoeren},
      {other, "0", kMsgGetalVergeten, false, kInvoeren},
      {other, "-5", kMsgGetalVergeten, false, kInvoeren},
      {{5, 3, 1, 2, 4, 10, 9, 8, 7, 6}, "24", kMsgAlBerekend, false, kNiveauKiezen},
      {other, "99", kMsgNietAlleOplossingen, true, kBerekenen},
      {other, "100", -1, true, kBerekenen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    spel_.Quotum = 24;
    spel_.WilRekentijd = false;
    EnterSet(c.numbers, c.target);
    spel_.Act(Action::Press("Bereken1"));
    const std::optional<Question> question = spel_.OpenQuestion();
    EXPECT_EQ(question ? question->nr : -1, c.message);
    EXPECT_FALSE(question && spel_.WilRekentijd) << "no computing under the question";
    spel_.Act(Action::Answer(true));
    EXPECT_EQ(spel_.WilRekentijd, c.computes);
    EXPECT_EQ(Status(), c.status);
  }
  // The default set was restored whole.
  EXPECT_EQ(spel_.NiveauTabel, defaultSet_.levels);
}

TEST_F(SetAnalysisRulesTest, CancellingStopsTheComputingAndGoesBackToTheEntry) {
  EnterSet(kDefaultNumbers, "25");
  spel_.Act(Action::Press("BerekenButton"));
  spel_.Act(Action::Idle());
  spel_.SpelStatus = kBerekenen;  // as the window's status switch records it
  spel_.Act(Action::Press("AnnuleerButton"));
  EXPECT_FALSE(spel_.WilRekentijd);
  EXPECT_EQ(Status(), kInvoeren);
  spel_.Act(Action::Idle());
  EXPECT_EQ(spel_.CombinatieTeller, 1);
  // From the entry, "Annuleren" goes back to the stored sets.
  spel_.SpelStatus = kInvoeren;
  spel_.Act(Action::Press("Annuleren1"));
  EXPECT_EQ(Status(), kSetKiezen);
}

TEST_F(SetAnalysisRulesTest, ASetWithoutPlayableExercisesIsNeitherStoredNorPlayed) {
  EnterSet(kDefaultNumbers, "461");  // no way to 461 with 1..10
  spel_.Act(Action::Press("BerekenButton"));
  RunIdle();
  ASSERT_TRUE(spel_.OpenQuestion());
  EXPECT_EQ(spel_.OpenQuestion()->nr, kMsgGeenOplossing);
  EXPECT_EQ(Status(), kInvoeren);
  EXPECT_EQ(Stored(), 0);
}

// A set that cannot be stored can still be played: the error is shown and the game goes on.
TEST_F(SetAnalysisRulesTest, ASetThatCannotBeStoredIsPlayedAfterTheError) {
  std::filesystem::create_directory(spel_.SetBestandPad);  // a folder where the file belongs
  std::vector<std::string> errors;
  spel_.venster.toonFout = [&](const std::string& error) {
    errors.push_back(error);
    EXPECT_EQ(Status(), kBerekenen) << "shown before the level choice";
  };
  EnterSet(kDefaultNumbers, "25");
  spel_.Act(Action::Press("BerekenButton"));
  RunIdle();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Rekiplus.ini"), std::string::npos) << errors[0];
  EXPECT_EQ(Status(), kNiveauKiezen);
  EXPECT_FALSE(spel_.OpenQuestion());
}

TEST_F(SetAnalysisRulesTest, ARestoredSetReplacesTheNumbersTargetAndLists) {
  spel_.Lijst(3).push_back("stale");
  spel_.WisNiveauLijsten();
  EnterSet({3, 7, 12, 19, 25, 31, 44, 58, 77, 99}, "36");
  ASSERT_TRUE(spel_.LeesSet(0));
  EXPECT_EQ(spel_.Getallen, kDefaultNumbers);
  EXPECT_EQ(Shown("GetalEdit10"), "10");
  EXPECT_EQ(Shown("QuotumEdit"), "24");
  EXPECT_EQ(Shown("ResultaatLabel"), "24");
  EXPECT_EQ(spel_.NiveauLijst, BuildLevelLists(kDefaultNumbers, defaultSet_.levels));
  EXPECT_EQ(Status(), kNiveauKiezen);

  spel_.SpelStatus = kSetKiezen;
  EXPECT_FALSE(spel_.LeesSet(2)) << "a set that cannot be read";
  EXPECT_EQ(spel_.SpelStatus, kSetKiezen);
  EXPECT_EQ(spel_.Getallen, kDefaultNumbers);
}

}  // namespace
}  // namespace reki
