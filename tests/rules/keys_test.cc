// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the calculator and the digit that waits for a second one, on the rules alone.
#include "rules/keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

TEST(TypedNumberTest, DigitsPressTheirButtonOrWaitForASecondDigit) {
  struct Case {
    std::vector<std::string> captions;  // empty: a button already used
    const char* typed;
    TypedNumber::Kind kind;
    int button;
  };
  const Case cases[] = {
      {{"3", "7", "12", "24"}, "3", TypedNumber::kPress, 0},
      {{"3", "7", "12", "24"}, "12", TypedNumber::kPress, 2},
      {{"3", "7", "12", "24"}, "1", TypedNumber::kWait, -1},  // only 12 begins with 1
      {{"3", "7", "12", "24"}, "5", TypedNumber::kNoMatch, -1},
      {{"3", "7", "12", "24"}, "13", TypedNumber::kNoMatch, -1},
      {{"1", "2", "4", "12"}, "1", TypedNumber::kWait, 0},  // 1 itself, or the start of 12
      {{"1", "2", "4", "12"}, "2", TypedNumber::kPress, 1},
      {{"1", "2", "4", ""}, "1", TypedNumber::kPress, 0},  // 12 is used
      {{"", "12", "5", "1"}, "1", TypedNumber::kWait, 3},
      {{"", "", "5", "5"}, "5", TypedNumber::kPress, 2},  // the first 5 that is left
      {{"", "", "", ""}, "5", TypedNumber::kNoMatch, -1},
      {{"3", "7", "12", "24"}, "", TypedNumber::kNoMatch, -1},
  };
  for (const Case& c : cases) {
    const TypedNumber match = MatchTypedNumber(c.captions, c.typed);
    EXPECT_EQ(match.kind, c.kind) << ::testing::PrintToString(c.captions) << " / " << c.typed;
    EXPECT_EQ(match.button, c.button) << ::testing::PrintToString(c.captions) << " / " << c.typed;
  }
}

// A game in an exercise, played with keys.
class KeysRulesTest : public ::testing::Test {
 protected:
  void Start(const std::string& entry) {
    spel_.Lijst(1) = {entry};
    spel_.ZetSpelStatus(kNiveauKiezen);
    spel_.Act(Action::Press("OpgaveSelectButton"));
    ASSERT_EQ(spel_.SpelStatus, kOpgaveMaken);
  }

  // Types each character as a key.
  void Type(const std::string& keys) {
    for (const char key : keys) {
      spel_.Toets(std::string(1, key));
    }
  }
  void Tick(int times) {
    for (int i = 0; i < times; ++i) {
      spel_.Act(Action::Tick("DigitTimer"));
    }
  }
  std::string Step(const char* result) { return spel_.Scherm().Now(result).text.value_or(""); }
  bool Down(const char* button) { return spel_.Scherm().Now(button).down.value_or(false); }
  bool Waiting() { return spel_.Scherm().Now("DigitTimer").enabled == true; }

  Spel spel_;
};

TEST_F(KeysRulesTest, CalculatorKeysPressTheirButtons) {
  struct Case {
    const char* keys;
    const char* step;
  };
  const Case cases[] = {
      {"9:3", "9 : 3 = 3"},
      {"8/6", "8 : 6 = 4/3"},
      {"6x8", "6 x 8 = 48"},
      {"6*8", "6 x 8 = 48"},
      {"9-3", "9 - 3 = 6"},
      {"3+", "3 + "},
      {"5q", ""},  // no 5 on the buttons, no key q
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(" 3 :  6 :  8 :  9");
    Type(c.keys);
    EXPECT_EQ(Step("R1"), c.step);
  }
  // "=" takes the first intermediate result that is still free; "?" and F2 ask the hint.
  Start(" 3 :  6 :  8 :  9");
  EXPECT_TRUE(spel_.Toets("="));
  EXPECT_EQ(Step("R2"), "") << "no result to take yet";
  Type("9-3=");
  EXPECT_EQ(Step("R2"), "6 ");
  EXPECT_TRUE(spel_.Toets("F2"));
  EXPECT_TRUE(spel_.TipGebruikt);
  EXPECT_FALSE(spel_.Toets("Enter"));
}

// Backspace presses "Terug" wherever it can be pressed: during an exercise and after its
// solutions; elsewhere the calculator's keys are no keys of the game.
TEST_F(KeysRulesTest, KeysActOnlyWhereTheirButtonCanBePressed) {
  Start(" 3 :  6 :  8 :  9");
  Type("3+");
  EXPECT_TRUE(spel_.Toets("Backspace"));
  EXPECT_EQ(Step("R1"), "") << "the answer starts afresh";
  EXPECT_EQ(spel_.SpelStatus, kOpgaveMaken);

  spel_.ZetSpelStatus(kOplossingTonen);
  EXPECT_FALSE(spel_.Toets("3"));
  EXPECT_TRUE(spel_.Toets("Backspace"));
  EXPECT_EQ(spel_.SpelStatus, kNiveauKiezen) << "after the solutions, back to the levels";

  for (const int status : {kNiveauKiezen, kInvoeren, kDocentModus}) {
    SCOPED_TRACE(status);
    spel_.ZetSpelStatus(status);
    EXPECT_FALSE(spel_.Toets("Backspace"));
    EXPECT_FALSE(spel_.Toets("3"));
  }
  // The teacher panel hides the calculator of an exercise: its keys do nothing there.
  Start(" 3 :  6 :  8 :  9");
  spel_.ZetSpelStatus(kDocentModus);
  EXPECT_FALSE(spel_.Toets("Backspace"));
  EXPECT_EQ(spel_.SpelStatus, kDocentModus);

  // Under a message no key reaches the game.
  Start(" 3 :  6 :  8 :  9");
  spel_.Vraag(kQuestion, kMsgAntwoordFout);
  EXPECT_FALSE(spel_.Toets("Backspace"));
  EXPECT_FALSE(spel_.Toets("3"));
}

TEST_F(KeysRulesTest, ADigitThatBeginsALongerNumberWaitsForTheNextDigitOrThePause) {
  Start(" 1 :  5 :  7 : 12");
  Type("1");
  EXPECT_EQ(Step("R1"), "");
  EXPECT_TRUE(Down("G1")) << "the button that the digit fits shows pressed";
  EXPECT_TRUE(Waiting());
  Tick(kDigitWaitTicks - 1);
  EXPECT_EQ(Step("R1"), "");
  Tick(1);
  EXPECT_EQ(Step("R1"), "1 ");
  EXPECT_FALSE(Down("G1"));
  EXPECT_FALSE(Waiting());

  // With the 1 used, "1" can only begin 12: "15" is the 5 alone.
  Type("15");
  EXPECT_EQ(Step("R1"), "1 5");
  spel_.Toets("Backspace");
  Type("12+7");
  EXPECT_EQ(Step("R1"), "12 + 7 = 19");
}

TEST_F(KeysRulesTest, ADigitThatWaitsIsTakenFirstAndDroppedByAStatusChangeOrAMessage) {
  struct Case {
    const char* name;
    std::function<void(Spel&)> then;
    const char* step;
  };
  const Case cases[] = {
      {"another digit that fits no number", [](Spel& spel) { spel.Toets("7"); }, "1 7"},
      {"an operation", [](Spel& spel) { spel.Toets("+"); }, "1 + "},
      {"a press", [](Spel& spel) { spel.Act(Action::Press("MinButton")); }, "1 - "},
      {"a status change", [](Spel& spel) { spel.ZetSpelStatus(kOpgaveMaken); }, ""},
      {"a message", [](Spel& spel) { spel.Vraag(kNotice, kMsgTijdVerstreken); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(" 1 :  5 :  7 : 12");
    Type("1");
    c.then(spel_);
    Tick(kDigitWaitTicks);
    EXPECT_EQ(Step("R1"), c.step);
    EXPECT_FALSE(Down("G1"));
    spel_.Act(Action::Answer(true));
  }
}

}  // namespace
}  // namespace reki
