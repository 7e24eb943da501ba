// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The status machine on the rules alone: what each status writes beyond its table, the first
// focus, and a value that is no status.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/screen.h"
#include "rules/spel.h"

namespace reki {
namespace {

class StatusRulesTest : public ::testing::Test {
 protected:
  StatusRulesTest() {
    for (int level = 1; level <= kLevelCount; ++level) {
      spel_.Lijst(level) = {" 1 :  2 :  3 :  4"};
    }
    spel_.ZetOpgave({3, 7, 12, 24});
  }

  const ControlView& Now(const std::string& control) { return spel_.Scherm().Now(control); }
  std::string Text(const std::string& control) { return Now(control).text.value_or("(unset)"); }

  Spel spel_;
};

// The table's rows are set as the table says, for every status.
TEST_F(StatusRulesTest, EveryStatusSetsWhatItsTableSays) {
  for (const int status : kStatuses) {
    SCOPED_TRACE(status);
    spel_.ZetSpelStatus(status);
    EXPECT_EQ(spel_.SpelStatus, status);
    const StatusScreen screen = *DescribeStatus(status);
    for (const ControlState& state : screen.controls) {
      const std::string name(state.control);
      if (state.visible) {
        EXPECT_EQ(Now(name).visible, state.visible) << name;
      }
      if (state.enabled) {
        EXPECT_EQ(Now(name).enabled, state.enabled) << name;
      }
    }
    EXPECT_FALSE(spel_.OpenQuestion());
  }
}

struct StatusCaptions {
  int status;
  std::vector<std::string> numbers;   // G1..G4
  std::vector<std::string> pictures;  // PlaatjeLabel1..4, empty when not written
  int plaatjesLeft;                   // 0 when not moved
  const char* focus;
};

// What a status writes on the calculator and the pictures, where the pictures stand, and the
// control that the screen starts on.
TEST_F(StatusRulesTest, CaptionsPicturesAndTheFirstFocusOfEachStatus) {
  const std::vector<std::string> exercise = {"3", "7", "12", "24"};
  const std::vector<std::string> empty = {"", "", "", ""};
  const StatusCaptions cases[] = {
      {kBerekenen, {}, {"*"}, 0, "AnnuleerButton"},
      {kInvoeren, {}, {"*"}, 0, "GetalEdit1"},
      {kSetKiezen, {}, {}, 0, "StringGrid1"},
      {kNiveauKiezen, empty, {}, 200, "RadioGroup1_2"},
      {kOpgaveMaken, exercise, exercise, 5, "G1"},
      {kOplossingTonen, empty, {}, 200, "OplossingenListBox"},
      {kDocentModus, {}, {}, 0, "NiveauButton"},
  };
  spel_.Act(Action::Press("RadioGroup1Buttons", 2));
  for (const StatusCaptions& c : cases) {
    SCOPED_TRACE(c.status);
    Spel& spel = spel_;
    spel.Scherm().TakeChanges();
    spel.ZetSpelStatus(c.status);
    const auto changes = spel.Scherm().TakeChanges();
    const auto changed = [&changes](const std::string& name) -> const ControlView* {
      for (const auto& [control, view] : changes) {
        if (control == name) {
          return &view;
        }
      }
      return nullptr;
    };
    for (int i = 0; i < 4; ++i) {
      const std::string button = "G" + std::to_string(i + 1);
      const ControlView* view = changed(button);
      if (c.numbers.empty()) {
        EXPECT_TRUE(view == nullptr || !view->text) << button << " keeps its caption";
      } else {
        ASSERT_TRUE(view && view->text) << button;
        EXPECT_EQ(*view->text, c.numbers[i]);
      }
      const std::string picture = "PlaatjeLabel" + std::to_string(i + 1);
      const ControlView* shown = changed(picture);
      if (c.pictures.empty()) {
        EXPECT_TRUE(shown == nullptr || !shown->text) << picture << " keeps its number";
      } else if (c.pictures[0] == "*") {
        // A number of the set, drawn at random.
        ASSERT_TRUE(shown && shown->text) << picture;
        const int n = std::stoi(*shown->text);
        EXPECT_NE(std::find(spel.Getallen.begin(), spel.Getallen.end(), n), spel.Getallen.end());
      } else {
        ASSERT_TRUE(shown && shown->text) << picture;
        EXPECT_EQ(*shown->text, c.pictures[i]);
      }
    }
    if (!c.numbers.empty()) {
      for (const char* result : {"R1", "R2", "R3"}) {
        EXPECT_EQ(Text(result), "") << result;
      }
    }
    const ControlView* panel = changed("PlaatjesPanel");
    EXPECT_EQ(panel != nullptr && panel->left ? *panel->left : 0, c.plaatjesLeft);
    EXPECT_EQ(spel.Scherm().TakeFocus(), c.focus);
  }
}

TEST_F(StatusRulesTest, FirstLevelChoiceShowsInfoThenTheScore) {
  spel_.ZetSpelStatus(kNiveauKiezen);
  EXPECT_EQ(Now("InfoPanel").visible, true);
  EXPECT_EQ(Now("GoedFoutPanel").visible, false);
  spel_.ZetSpelStatus(kOpgaveMaken);
  spel_.ZetSpelStatus(kNiveauKiezen);
  EXPECT_EQ(Now("InfoPanel").visible, false);
  EXPECT_EQ(Now("GoedFoutPanel").visible, true);
}

// Entering the level choice on a level without exercises shows the notice in place of the
// buttons; with exercises the buttons are left as they were.
TEST_F(StatusRulesTest, LevelChoiceOnAnEmptyLevelShowsTheNotice) {
  spel_.Lijst(1).clear();
  spel_.ZetSpelStatus(kNiveauKiezen);
  EXPECT_EQ(Now("NiveauMemo").visible, true);
  EXPECT_EQ(Now("OpgaveSelectButton").visible, false);
  EXPECT_EQ(Now("AndereGetallenButton").visible, false);

  Spel full;
  full.Lijst(1) = {" 1 :  2 :  3 :  4"};
  full.ZetSpelStatus(kNiveauKiezen);
  EXPECT_FALSE(full.Scherm().Now("NiveauMemo").visible);
  EXPECT_FALSE(full.Scherm().Now("OpgaveSelectButton").visible);
}

TEST_F(StatusRulesTest, TheGridStatusPicksTheDefaultSetRow) {
  spel_.GekozenRij = 4;
  spel_.ZetSpelStatus(kSetKiezen);
  EXPECT_EQ(spel_.GekozenRij, 1);
  EXPECT_EQ(Now("StringGrid1").value, 0);
}

// A value that is no status is a fault of the program: said in a plain message of its own, with
// nothing else changed, and the status takes the value.
TEST_F(StatusRulesTest, AValueThatIsNoStatusAsksThePlainMessageAndChangesNothingElse) {
  spel_.ZetSpelStatus(kNiveauKiezen);
  for (const int value : {0, 12, 25, 60}) {
    SCOPED_TRACE(value);
    spel_.Scherm().TakeChanges();
    spel_.Scherm().TakeFocus();
    spel_.ZetSpelStatus(value);
    EXPECT_EQ(spel_.SpelStatus, value);
    ASSERT_TRUE(spel_.OpenQuestion());
    EXPECT_EQ(spel_.OpenQuestion()->text, "SpelStatus : Onjuiste Invoer: " + std::to_string(value));
    // The hint goes with every change of status; nothing else changes.
    for (const auto& [control, view] : spel_.Scherm().TakeChanges()) {
      EXPECT_EQ(control, "TipLabel");
      EXPECT_EQ(view.text, "");
    }
    EXPECT_FALSE(spel_.Scherm().TakeFocus());

    spel_.Act(Action::Press("OpgaveSelectButton"));
    EXPECT_EQ(spel_.SpelStatus, value) << "the message holds the presses back";
    spel_.Act(Action::Answer(true));
    EXPECT_FALSE(spel_.OpenQuestion());
  }
}

// A draw enters the exercise: the calculator takes its numbers.
TEST_F(StatusRulesTest, ADrawEntersTheExerciseWithItsNumbersOnTheCalculator) {
  spel_.Lijst(1) = {" 5 :  6 :  8 : 10"};
  spel_.ZetSpelStatus(kNiveauKiezen);
  spel_.Act(Action::Press("OpgaveSelectButton"));
  EXPECT_EQ(spel_.SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Text("G1"), "5");
  EXPECT_EQ(Text("G4"), "10");
  EXPECT_EQ(Text("PlaatjeLabel3"), "8");
  EXPECT_EQ(Now("StatusTimer").enabled, true);
}

}  // namespace
}  // namespace reki
