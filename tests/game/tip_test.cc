// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "dialogs/message_table.h"
#include "tests/game/play_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/what_a_person_sees.h"

namespace reki::tip_test {
namespace {

using testing::Click;
using testing::DialogScript;
using testing::DialogStep;

class TipTest : public testing::PlayTest {
 protected:
  // The expected text of a message number, as the message table builds it with false as its second
  // argument.
  static QString Message(int nr) { return MessageQText(nr, false); }
  QLabel* TipLabel() { return Control<QLabel>("TipLabel"); }
  QString Tip() { return TipLabel()->text(); }
  // isVisibleTo(&Form()) gives the label's state without the window having to be shown.
  bool NotCountedShown() { return Control<QLabel>("NietGeteldLabel")->isVisibleTo(&Form()); }
};

// With 4 5 6 9, the first press names 5 and 4 and the second gives the whole step 5 + 4 = 9. The
// hint stays while the pupil's step is half done and is cleared once G1 + G2 makes 9. A fresh hint
// then starts from the free values 9, 6 and 9: 9 + 6 = 15, which leaves 15 + 9 = 24.
TEST_F(TipTest, FirstTheTwoValuesThenTheWholeStepThenGoneWithTheStep) {
  StartExercise(" 4 :  5 :  6 :  9");
  EXPECT_EQ(Tip(), "");
  Press({"TipButton"});
  EXPECT_EQ(Tip(), "Tip: begin met 5 en 4");
  Press({"TipButton"});
  EXPECT_EQ(Tip(), "Tip: 5 + 4 = 9");
  Press({"G1", "PlusButton"});
  EXPECT_EQ(Tip(), "Tip: 5 + 4 = 9");  // the step is not finished yet
  Press({"G2"});
  EXPECT_EQ(Tip(), "");
  // From the pupil's own position: 9 and the 9 of the exercise are both free.
  Press({"TipButton", "TipButton"});
  EXPECT_EQ(Tip(), "Tip: 9 + 6 = 15");
}

// The hint keeps the pupil's chosen operand, 6, and names 4 as the second value. After "-" it
// switches to "+", since 6 + 4 = 10 can still go on, for example 10 + 5 + 9 = 24.
TEST_F(TipTest, StartsFromThePupilsOpenOperandAndOperation) {
  StartExercise(" 4 :  5 :  6 :  9");
  Press({"G3", "TipButton"});
  EXPECT_EQ(Tip(), "Tip: begin met 6 en 4");
  Press({"MinButton", "TipButton"});
  EXPECT_EQ(Tip(), "Tip: 6 + 4 = 10");  // no way goes on from 6 - ...
  // A division by zero waits for another operation; the hint names one.
  Press({"FoutButton"});
  StartExercise(" 6 :  6 :  4 :  6");
  // G1 - G2 gives R1 = 0, and 4 : 0 is left waiting. The two presses then suggest 4 + 0 = 4
  // instead, which 4 x 6 = 24 finishes.
  Press({"G1", "MinButton", "G2", "G3", "DeelButton", "R1", "TipButton", "TipButton"});
  EXPECT_EQ(Tip(), "Tip: 4 + 0 = 4");
}

TEST_F(TipTest, ADeadEndSaysSoUntilTerug) {
  StartExercise(" 4 :  5 :  6 :  9");
  // 4 + 5 = 9, and 9 x 6 = 54 leaves only 9, from which no operation reaches 24, so the hint
  // reports a dead end. Repeating the press gives the same text, and FoutButton clears it without
  // leaving the exercise.
  Press({"G1", "PlusButton", "G2", "R1", "MaalButton", "G3", "TipButton"});
  EXPECT_EQ(Tip(), "Zo kom je niet op 24. Druk op Terug.");
  Press({"TipButton"});
  EXPECT_EQ(Tip(), "Zo kom je niet op 24. Druk op Terug.");
  Press({"FoutButton"});
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Tip(), "");
}

// TipButton is enabled only during an exercise. Once the solutions are shown, the hint text is
// cleared, and calling the rules' handler directly still leaves it empty.
TEST_F(TipTest, OnlyDuringAnExercise) {
  EXPECT_FALSE(Button("TipButton")->isEnabled());
  StartExercise(" 4 :  5 :  6 :  9");
  EXPECT_TRUE(Button("TipButton")->isEnabled());
  Press({"TipButton"});
  DialogScript script({Click("JaButton"), Click("OKButton")});
  Press({"OplossingButton"});
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_FALSE(Button("TipButton")->isEnabled());
  EXPECT_EQ(Tip(), "");
  Form().Rules().TipButtonClick();  // as a stray key would
  Form().DrawRules();
  EXPECT_EQ(Tip(), "");
}

// A target of 997 and 97 : 98 give the longest hint and dead-end texts. At each window size both
// must fit in TipLabel without overflow, and no widget may cover the label.
TEST_F(TipTest, HintTextShowsWholeAtBothSizes) {
  // The longest texts: a target of three digits and fractions of two-digit numbers.
  Form().Quotum = 997;
  StartExercise("97 : 98 : 99 : 99");
  Press({"G1", "DeelButton", "G2"});
  for (const char* size : {"Normaal1", "Groot1"}) {
    Control<QAction>(size)->trigger();
    for (const char* press : {"TipButton", "TipButton"}) {
      Press({press});
      EXPECT_EQ(testing::TextOverflow(TipLabel()), 0) << size << ' ' << Tip().toStdString();
      EXPECT_EQ(testing::CoveredBy(TipLabel()), nullptr) << size;
    }
    Press({"FoutButton"});
    Press({"G1", "DeelButton", "G2", "R1", "MaalButton", "G3", "TipButton"});
    EXPECT_EQ(Tip(), "Zo kom je niet op 997. Druk op Terug.");
    EXPECT_EQ(testing::TextOverflow(TipLabel()), 0) << size;
    Press({"FoutButton"});
  }
}

// Each row names a way out of an exercise after one hint: the clicks, the dialog answers and the
// message number expected first. Empty clicks stand for the time-out way.
struct HintedRoad {
  const char* name;
  std::initializer_list<const char*> clicks;
  std::vector<DialogStep> answers;
  int message;
};

class HintedRoadTest : public TipTest, public ::testing::WithParamInterface<HintedRoad> {};

// Whatever the road out of a hinted exercise, the score stays and the pupil sees why.
TEST_P(HintedRoadTest, AHintedExerciseCountsNeitherWay) {
  const HintedRoad& road = GetParam();
  // Non-zero scores make it visible that neither count moves.
  Form().GoedAantal = 3;
  Form().FoutAantal = 2;
  StartExercise(" 1 :  2 :  3 :  4");
  Press({"TipButton"});
  DialogScript script(road.answers);
  Press(road.clicks);
  if (road.clicks.size() == 0) {
    // Running the clock to the gauge's maximum ends the exercise by time.
    TickClock(Gauge()->maximum());
  }
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen().front(), Message(road.message));
  EXPECT_EQ(Form().GoedAantal, 3);
  EXPECT_EQ(Form().FoutAantal, 2);
  EXPECT_EQ(Control<QLabel>("GoedAantalLabel")->text(), "3");
  EXPECT_EQ(Control<QLabel>("FoutAantalLabel")->text(), "2");
  EXPECT_TRUE(NotCountedShown());
  // The next exercise counts again.
  Form().ZetSpelStatus(kNiveauKiezen);
  StartExercise(" 1 :  2 :  3 :  4");
  DialogScript next({Click("NeeButton")});
  // 1 + 2 = 3, 3 + 3 = 6 and 6 x 4 = 24 is right without a hint, so GoedAantal rises to 4 and
  // NietGeteldLabel is hidden again.
  Press({"G1", "PlusButton", "G2", "R1", "PlusButton", "G3", "R2", "MaalButton", "G4"});
  EXPECT_EQ(Form().GoedAantal, 4);
  EXPECT_FALSE(NotCountedShown());
}

// The wrong row ends with 6 + 4 = 10 instead of 6 x 4; the two right rows differ only in the
// answer to the question that follows.
const HintedRoad kHintedRoads[] = {
    {"RightNee",
     {"G1", "PlusButton", "G2", "R1", "PlusButton", "G3", "R2", "MaalButton", "G4"},
     {Click("NeeButton")},
     kMsgAntwoordGoedMetTip},
    {"RightJa",
     {"G1", "PlusButton", "G2", "R1", "PlusButton", "G3", "R2", "MaalButton", "G4"},
     {Click("JaButton")},
     kMsgAntwoordGoedMetTip},
    {"WrongJa",
     {"G1", "PlusButton", "G2", "R1", "PlusButton", "G3", "R2", "PlusButton", "G4"},
     {Click("JaButton")},
     kMsgAntwoordFout},
    {"Solutions", {"OplossingButton"}, {Click("JaButton")}, kMsgTijdNogNietVerstreken},
    {"TimeOut", {}, {Click("OKButton")}, kMsgTijdVerstreken},
};

// Each instance is named after its row's name field.
INSTANTIATE_TEST_SUITE_P(AllRoads, HintedRoadTest, ::testing::ValuesIn(kHintedRoads),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace reki::tip_test
