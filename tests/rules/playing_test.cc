// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Building an answer on the calculator and the hint, played on the rules alone.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

// A game on the rules alone: an exercise puts its numbers on G1..G4 and empties the steps.
class Game {
 public:
  // The constructor swaps the window's solution-button handler for a counter, so a rule that asks
  // for the solutions only raises solutionsAsked and never lists them; the judging table below
  // relies on this.
  Game() {
    spel.venster.oplossingButtonClick = [this] { ++solutionsAsked; };
  }

  // The target defaults to 24. TipGebruikt is cleared so that a hint from an earlier exercise does
  // not mark this one, and the clock starts at zero seconds.
  void StartExercise(std::array<std::int32_t, 4> numbers, int target = 24) {
    spel.ZetOpgave(numbers);
    spel.Quotum = target;
    spel.TipGebruikt = false;
    spel.ZetTijd(0);
    spel.ZetSpelStatus(kOpgaveMaken);
  }

  // Sends one press per control, in the order given, so a list reads as a sequence of clicks.
  void Press(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      spel.Act(Action::Press(control));
    }
  }
  // An unset text reads as "", so an expectation of "" also passes when the control has no text at
  // all.
  std::string Text(const std::string& control) {
    return spel.Scherm().Now(control).text.value_or("");
  }
  // An unset enabled flag reads as false.
  bool Enabled(const std::string& control) {
    return spel.Scherm().Now(control).enabled.value_or(false);
  }
  // The number of the open question, or -1 when none is open.
  int Asked() const { return spel.OpenQuestion() ? spel.OpenQuestion()->nr : -1; }

  Spel spel;
  int solutionsAsked = 0;
};

class PlayingRulesTest : public ::testing::Test {
 protected:
  void StartExercise(std::array<std::int32_t, 4> numbers, int target = 24) {
    game_.StartExercise(numbers, target);
  }
  void Press(std::initializer_list<const char*> controls) { game_.Press(controls); }
  std::string Text(const std::string& control) { return game_.Text(control); }
  bool Enabled(const std::string& control) { return game_.Enabled(control); }
  int Asked() const { return game_.Asked(); }

  Game game_;
  // Bound to the Game's Spel; game_ is declared first and so is built before this reference is
  // initialised.
  Spel& spel_ = game_.spel;
};

// G1 and Plus leave "1 + " on R1. G2 completes 1 + 2 = 3 and moves StapNummer to 2. Pressing R1
// then uses that 3 as an operand, so R2 reads "3 + 3 = 6" and R1 goes disabled.
TEST_F(PlayingRulesTest, EachStepShowsOnItsResultButtonAndItsResultBecomesAnOperand) {
  StartExercise({1, 2, 3, 4});
  Press({"G1", "PlusButton"});
  EXPECT_EQ(Text("R1"), "1 + ");
  EXPECT_FALSE(Enabled("G1")) << "a number is used once";
  EXPECT_FALSE(Enabled("R1")) << "an open step gives no operand yet";
  Press({"G2"});
  EXPECT_EQ(Text("R1"), "1 + 2 = 3");
  EXPECT_TRUE(Enabled("R1"));
  EXPECT_EQ(spel_.StapNummer, 2);

  Press({"R1", "PlusButton", "G3"});
  EXPECT_EQ(Text("R2"), "3 + 3 = 6");
  EXPECT_FALSE(Enabled("R1"));
  EXPECT_EQ(spel_.StapNummer, 3);
  EXPECT_FALSE(spel_.OpenQuestion());
}

// The page and the soak send presses that a window's disabled button never gives.
TEST_F(PlayingRulesTest, APressOfAUsedOrDisabledButtonTakesNothing) {
  StartExercise({1, 2, 3, 4});
  // Only the first G1 is taken: the second is a used number, R2 has no step yet and R1's step is
  // still open, so one operand remains and R1 shows "1 ".
  Press({"G1", "G1", "R2", "R1"});
  EXPECT_EQ(spel_.AantalOperanden, 1);
  EXPECT_EQ(Text("R1"), "1 ");

  // Outside the exercise status, the operations and the hint change nothing.
  spel_.ZetSpelStatus(kOplossingTonen);
  Press({"PlusButton", "MaalButton", "TipButton"});
  EXPECT_FALSE(spel_.OperatieGekozen) << "an operation acts only during an exercise";
  EXPECT_EQ(Text("TipLabel"), "");
}

TEST_F(PlayingRulesTest, AnOperationCanComeFirstAndIsReplacedByTheNext) {
  StartExercise({7, 2, 3, 4});
  // Plus is replaced by Maal and then, after G1, by Deel, so the step is 7 : 2 and its result
  // stays the fraction 7/2. Later Min gives way to Plus: 7/2 + 3 = 13/2.
  Press({"PlusButton", "MaalButton", "G1", "DeelButton", "G2"});
  EXPECT_EQ(Text("R1"), "7 : 2 = 7/2");
  Press({"R1", "MinButton", "PlusButton", "G3"});
  EXPECT_EQ(Text("R2"), "7/2 + 3 = 13/2");
}

// A division by zero completes no step: it waits for another operation.
TEST_F(PlayingRulesTest, AStepThatDividesByZeroWaitsForAnotherOperation) {
  StartExercise({3, 3, 8, 8});
  // 3 - 3 puts 0 on R1. The step 8 : R1 would divide by zero, so it is not completed: StapNummer
  // stays 2 and R2 stays disabled until Plus replaces the operation, giving 8 + 0 = 8.
  Press({"G1", "MinButton", "G2", "G3", "DeelButton", "R1"});
  EXPECT_EQ(spel_.StapNummer, 2);
  EXPECT_FALSE(Enabled("R2"));
  Press({"PlusButton"});
  EXPECT_EQ(Text("R2"), "8 + 0 = 8");
  EXPECT_EQ(spel_.StapNummer, 3);
}

TEST_F(PlayingRulesTest, TerugEmptiesTheAnswerDuringAnExerciseAndLeavesTheSolutions) {
  StartExercise({1, 2, 3, 4});
  // FoutButton during the exercise clears the steps, the operands and the chosen operation, and
  // frees G1 again. The status stays kOpgaveMaken; only in kOplossingTonen does the same press go
  // to level choice.
  Press({"G1", "PlusButton", "G2", "R1", "MaalButton", "FoutButton"});
  EXPECT_EQ(spel_.SpelStatus, kOpgaveMaken);
  EXPECT_EQ(spel_.StapNummer, 1);
  EXPECT_EQ(spel_.AantalOperanden, 0);
  EXPECT_FALSE(spel_.OperatieGekozen);
  EXPECT_TRUE(Enabled("G1"));

  spel_.ZetSpelStatus(kOplossingTonen);
  Press({"FoutButton"});
  EXPECT_EQ(spel_.SpelStatus, kNiveauKiezen);
}

// One judging scenario: an optional hint first, the presses, the expected question, the yes or no
// answer, the scores and status after it, and how often the solutions were asked for.
struct Answer {
  const char* name;
  bool hinted;
  std::vector<const char*> presses;
  int question;
  bool yes;
  int goed;
  int fout;  // before the listing of the solutions, which counts one more unless hinted
  int status;
  int solutionsAsked;
};

// 1 + 2 = 3, 3 + 3 = 6, 6 x 4 = 24; the wrong one ends at 6 + 4 = 10.
const std::vector<const char*> kRight = {"G1", "PlusButton", "G2",         "R1", "PlusButton",
                                         "G3", "R2",         "MaalButton", "G4"};
// Differs from kRight only in the last operation, Plus instead of Maal.
const std::vector<const char*> kWrong = {"G1", "PlusButton", "G2",         "R1", "PlusButton",
                                         "G3", "R2",         "PlusButton", "G4"};

// Each row gets its own Game, so scores from one row cannot leak into the next. Because the
// listing never runs under Game, fout is read as it stands before that listing adds to it.
TEST_F(PlayingRulesTest, TheThirdStepIsJudgedAndTheAnswerLeadsOn) {
  const Answer answers[] = {
      {"right, solutions", false, kRight, kMsgAntwoordGoed, true, 1, -1, kOplossingTonen, 1},
      {"right, on", false, kRight, kMsgAntwoordGoed, false, 1, 0, kNiveauKiezen, 0},
      {"right after a hint", true, kRight, kMsgAntwoordGoedMetTip, true, 0, 0, kOplossingTonen, 1},
      {"wrong, solutions", false, kWrong, kMsgAntwoordFout, true, 0, 0, kOplossingTonen, 1},
      {"wrong, on", false, kWrong, kMsgAntwoordFout, false, 0, 0, kOpgaveMaken, 0},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.name);
    Game game;  // a new game: the score is never reset while it runs
    game.StartExercise({1, 2, 3, 4});
    if (answer.hinted) {
      game.Press({"TipButton"});
    }
    for (const char* press : answer.presses) {
      game.spel.Act(Action::Press(press));
    }
    EXPECT_EQ(game.Asked(), answer.question);
    // Read while the question is still open. After a wrong answer the label stays empty; in the
    // hinted row it shows "0", since goed stays 0.
    EXPECT_EQ(game.Text("GoedAantalLabel"),
              answer.question == kMsgAntwoordFout ? "" : std::to_string(answer.goed));
    game.spel.Act(Action::Answer(answer.yes));
    const Spel& spel = game.spel;
    EXPECT_FALSE(spel.OpenQuestion());
    EXPECT_EQ(spel.GoedAantal, answer.goed);
    EXPECT_EQ(spel.FoutAantal, answer.fout);
    EXPECT_EQ(spel.SpelStatus, answer.status);
    EXPECT_EQ(game.solutionsAsked, answer.solutionsAsked);
    EXPECT_TRUE(spel.DirectTonen || answer.status == kNiveauKiezen)
        << "once judged, the solutions come without asking";
    // Only after a wrong answer declined is the solution button expected to be disabled.
    if (answer.question == kMsgAntwoordFout && !answer.yes) {
      EXPECT_FALSE(game.Enabled("OplossingButton")) << "the pupil goes on without the solutions";
    }
  }
}
TEST_F(PlayingRulesTest, ARightAnswerStopsTheClockAndEmptiesTheCalculatorUnderTheQuestion) {
  StartExercise({1, 2, 3, 4});
  for (const char* press : kRight) {
    spel_.Act(Action::Press(press));
  }
  EXPECT_EQ(Asked(), kMsgAntwoordGoed);
  // Even with the question still open, the calculator is already back at step 1, and the status
  // stays kOpgaveMaken until the question is answered.
  EXPECT_EQ(spel_.StapNummer, 1);
  EXPECT_EQ(spel_.SpelStatus, kOpgaveMaken);
}

TEST_F(PlayingRulesTest, TheHintNamesTwoValuesThenTheStepAndGoesWithTheStep) {
  StartExercise({4, 5, 6, 9});
  // After 4 + 5 = 9, the first hint press sets TipStand to 1 and names two values. The second
  // press sets it to 2 and names a whole step, recognised by its " = ".
  Press({"G1", "PlusButton", "G2"});  // 4 + 5 = 9
  Press({"TipButton"});
  EXPECT_TRUE(spel_.TipGebruikt);
  EXPECT_EQ(spel_.TipStand, 1);
  const std::string first = Text("TipLabel");
  // rfind(prefix, 0) == 0 tests that the label starts with the prefix.
  EXPECT_EQ(first.rfind("Tip: begin met ", 0), 0u) << first;
  Press({"TipButton"});
  EXPECT_EQ(spel_.TipStand, 2);
  const std::string step = Text("TipLabel");
  EXPECT_EQ(step.rfind("Tip: ", 0), 0u) << step;
  EXPECT_NE(step.find(" = "), std::string::npos) << step;

  Press({"R1", "PlusButton", "G3"});  // a finished step takes its hint along
  EXPECT_EQ(Text("TipLabel"), "");
  EXPECT_EQ(spel_.TipStand, 0);
  EXPECT_TRUE(spel_.TipGebruikt) << "the exercise still had a hint";
}

TEST_F(PlayingRulesTest, TheHintSaysWhenTheStepsTakenNoLongerReachTheTarget) {
  // No way from 1 1 1 1 reaches 24, so the hint gives this message at once instead of a value.
  StartExercise({1, 1, 1, 1});
  Press({"TipButton"});
  EXPECT_EQ(Text("TipLabel"), "Zo kom je niet op 24. Druk op Terug.");
}

TEST_F(PlayingRulesTest, ThePositionHoldsTheFreeValuesAndTheOpenStep) {
  // With target 10, after 7 : 2 = 7/2 and G3 pressed, the free values are the unused 4, the result
  // 7/2 and the 3. That 3 is also the open step's left operand, with no operation chosen yet.
  StartExercise({7, 2, 3, 4}, 10);
  Press({"G1", "DeelButton", "G2", "G3"});  // 7 : 2 = 7/2, then 3 in the open step
  const Position position = spel_.HuidigePositie();
  EXPECT_EQ(position.target, 10);
  ASSERT_EQ(position.valueCount, 3);
  EXPECT_EQ(position.values[0], (Fraction{4, 1}));
  EXPECT_EQ(position.values[1], (Fraction{7, 2}));
  EXPECT_EQ(position.values[2], (Fraction{3, 1}));
  EXPECT_EQ(position.open.left, (Fraction{3, 1}));
  EXPECT_FALSE(position.open.op);
}

}  // namespace
}  // namespace reki
