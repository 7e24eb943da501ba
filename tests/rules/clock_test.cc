// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise clock, the score and the pictures, played on the rules alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

// Drives a Spel only through Act with timer ticks, and counts the calls to
// venster.oplossingButtonClick so that a test can see when the solutions are asked for.
class ClockRulesTest : public ::testing::Test {
 protected:
  ClockRulesTest() {
    // Replaces the solution button's handler, so showing the solutions only raises
    // solutionsAsked_.
    spel_.venster.oplossingButtonClick = [this] { ++solutionsAsked_; };
  }

  void Tick(int times = 1) {
    for (int i = 0; i < times; ++i) {
      spel_.Act(Action::Tick("StatusTimer"));
    }
  }
  int Gauge() const { return spel_.Tijd(); }
  const ControlView& Now(const std::string& control) { return spel_.Scherm().Now(control); }

  Spel spel_;
  int solutionsAsked_ = 0;
};

// The gauge's maximum is 120, and ZetTijd keeps the shown value inside 0..120: -5 shows 0, 61
// shows 61 and 997 shows 120.
TEST_F(ClockRulesTest, TheGaugeEndsAtTheExercisesTimeAndKeepsInsideIt) {
  EXPECT_EQ(Now("TijdGauge").maximum, 120);
  const struct {
    int seconds;
    int shown;
  } cases[] = {{-5, 0}, {0, 0}, {61, 61}, {120, 120}, {997, 120}};
  for (const auto& c : cases) {
    spel_.ZetTijd(c.seconds);
    EXPECT_EQ(Now("TijdGauge").value, c.shown) << c.seconds;
  }
}

// Starting from 0, 119 ticks leave the gauge at 119 with no question open. Only the 120th tick
// raises the kMsgTijdVerstreken notice. The answer to that notice moves SpelStatus from 0 to
// kOplossingTonen and asks for the solutions exactly once.
TEST_F(ClockRulesTest, The120thTickTellsThePupilAndThenShowsTheSolutions) {
  spel_.ZetTijd(0);
  Tick(119);
  EXPECT_EQ(Gauge(), 119);
  EXPECT_FALSE(spel_.OpenQuestion());

  Tick();
  ASSERT_TRUE(spel_.OpenQuestion());
  EXPECT_EQ(spel_.OpenQuestion()->nr, kMsgTijdVerstreken);
  EXPECT_EQ(spel_.OpenQuestion()->kind, kNotice);
  EXPECT_EQ(Now("StatusTimer").enabled, false) << "the clock stops under the notice";
  EXPECT_TRUE(spel_.DirectTonen) << "the solutions come without asking";
  EXPECT_EQ(spel_.SpelStatus, 0) << "nothing moves on before the notice is closed";

  spel_.Act(Action::Answer(true));
  EXPECT_EQ(spel_.SpelStatus, kOplossingTonen);
  EXPECT_EQ(solutionsAsked_, 1);
}

// The time cannot run out under a question: the clock holds at 119 until it is answered, and the
// next tick ends the exercise.
TEST_F(ClockRulesTest, AnOpenQuestionHoldsTheClockOneSecondShortOfTheEnd) {
  spel_.ZetTijd(118);
  spel_.Vraag(kQuestion, kMsgTijdNogNietVerstreken);
  // Three ticks from 118 would reach 121, but the open question stops the gauge at 119.
  Tick(3);
  EXPECT_EQ(Gauge(), 119);
  EXPECT_EQ(spel_.OpenQuestion()->nr, kMsgTijdNogNietVerstreken) << "no notice under it";
  spel_.Act(Action::Answer(false));
  Tick();
  ASSERT_TRUE(spel_.OpenQuestion());
  EXPECT_EQ(spel_.OpenQuestion()->nr, kMsgTijdVerstreken);
}

// Each PlaatjesTimer tick must change exactly one label, in the order 1, 2, 3, 4 and then 1 again.
// The label shows a number from Getallen. The seed fixes which numbers are drawn.
TEST_F(ClockRulesTest, PicturesChangeOneCornerPerTickInTurnWithNumbersOfTheSet) {
  spel_.Getallen = {11, 22, 33, 44, 55, 66, 77, 88, 99, 98};
  spel_.Willekeurig.Seed(7);
  // Clears earlier changes, so each later TakeChanges holds only that tick's change.
  spel_.Scherm().TakeChanges();
  const std::string expected[] = {"PlaatjeLabel1", "PlaatjeLabel2", "PlaatjeLabel3",
                                  "PlaatjeLabel4", "PlaatjeLabel1"};
  for (const std::string& corner : expected) {
    spel_.Act(Action::Tick("PlaatjesTimer"));
    const auto changes = spel_.Scherm().TakeChanges();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, corner);
    const int shown = std::stoi(*changes[0].second.text);
    EXPECT_NE(std::find(spel_.Getallen.begin(), spel_.Getallen.end(), shown), spel_.Getallen.end())
        << shown;
  }
  // After five ticks the phase has wrapped round to 1.
  EXPECT_EQ(spel_.PlaatjeFase, 1);
}

// The counts show as plain decimal text, and NietGeteldLabel is visible exactly when TipGebruikt
// is set.
TEST_F(ClockRulesTest, TheScoreShowsBothCountsAndWhetherTheExerciseHadAHint) {
  spel_.GoedAantal = 3;
  spel_.FoutAantal = 12;
  for (const bool hinted : {false, true}) {
    spel_.TipGebruikt = hinted;
    spel_.ToonScore();
    EXPECT_EQ(Now("GoedAantalLabel").text, "3");
    EXPECT_EQ(Now("FoutAantalLabel").text, "12");
    EXPECT_EQ(Now("NietGeteldLabel").visible, hinted);
  }
}

}  // namespace
}  // namespace reki
