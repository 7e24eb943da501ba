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

// A game in an exercise whose presses of the calculator are recorded: the keys' rules say which
// control a key presses, whoever then handles the press.
class KeysRulesTest : public ::testing::Test {
 protected:
  void Start(const std::string& entry) {
    spel_.Lijst(1) = {entry};
    spel_.venster.druk = [this](std::string_view control) {
      pressed_.emplace_back(control);
      // A number button can be pressed once.
      if (control.size() == 2 && control[0] == 'G') {
        spel_.Scherm().Enable(control, false);
      }
    };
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
  bool Waiting() { return spel_.Scherm().Now("DigitTimer").enabled == true; }

  Spel spel_;
  std::vector<std::string> pressed_;
};

TEST_F(KeysRulesTest, CalculatorKeysPressTheirButtons) {
  struct Case {
    const char* keys;
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {"9:3", {"G4", "DeelButton", "G1"}},
      {"8/6", {"G3", "DeelButton", "G2"}},
      {"6x8", {"G2", "MaalButton", "G3"}},
      {"6*8", {"G2", "MaalButton", "G3"}},
      {"9+3-", {"G4", "PlusButton", "G1", "MinButton"}},
      {"?", {"TipButton"}},
      {"=", {}},   // no intermediate result yet
      {"5q", {}},  // no 5 on the buttons, no key q
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(" 3 :  6 :  8 :  9");
    pressed_.clear();
    Type(c.keys);
    EXPECT_EQ(pressed_, c.pressed);
  }
  Start(" 3 :  6 :  8 :  9");
  pressed_.clear();
  EXPECT_TRUE(spel_.Toets("F2"));
  spel_.Scherm().Enable("R1", true);  // a finished first step
  EXPECT_TRUE(spel_.Toets("="));
  EXPECT_FALSE(spel_.Toets("Enter"));
  EXPECT_EQ(pressed_, (std::vector<std::string>{"TipButton", "R1"}));
}

// Backspace presses "Terug" wherever it can be pressed: during an exercise and after its
// solutions; elsewhere the keys of the calculator are no keys of the game.
TEST_F(KeysRulesTest, KeysActOnlyWhereTheirButtonCanBePressed) {
  Start(" 3 :  6 :  8 :  9");
  const struct {
    int status;
    bool backTaken;
    bool digitTaken;
  } cases[] = {{kOpgaveMaken, true, true},
               {kOplossingTonen, true, false},
               {kNiveauKiezen, false, false},
               {kInvoeren, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    spel_.ZetSpelStatus(c.status);
    pressed_.clear();
    EXPECT_EQ(spel_.Toets("Backspace"), c.backTaken);
    EXPECT_EQ(spel_.Toets("3"), c.digitTaken);
    EXPECT_EQ(pressed_.size(), static_cast<std::size_t>(c.backTaken) + (c.digitTaken ? 1 : 0));
  }
  // Under a message no key reaches the game.
  spel_.ZetSpelStatus(kOpgaveMaken);
  spel_.Vraag(kQuestion, kMsgAntwoordFout);
  EXPECT_FALSE(spel_.Toets("Backspace"));
  EXPECT_FALSE(spel_.Toets("3"));
}

TEST_F(KeysRulesTest, ADigitThatBeginsALongerNumberWaitsForTheNextDigitOrThePause) {
  Start(" 1 :  5 :  7 : 12");
  pressed_.clear();
  Type("1");
  EXPECT_TRUE(pressed_.empty());
  EXPECT_EQ(spel_.Scherm().Now("G1").down, true) << "the button that the digit fits shows pressed";
  EXPECT_TRUE(Waiting());
  Tick(kDigitWaitTicks - 1);
  EXPECT_TRUE(pressed_.empty());
  Tick(1);
  EXPECT_EQ(pressed_, std::vector<std::string>{"G1"});
  EXPECT_EQ(spel_.Scherm().Now("G1").down, false);
  EXPECT_FALSE(Waiting());

  // With the 1 used, "1" can only begin 12; "15" is the 1 (none left) and the 5.
  pressed_.clear();
  Type("12");
  Type("5");
  EXPECT_EQ(pressed_, (std::vector<std::string>{"G4", "G2"}));
  EXPECT_FALSE(spel_.Scherm().Now("G4").down.value_or(false));
}

TEST_F(KeysRulesTest, ADigitThatWaitsIsTakenFirstAndDroppedByAStatusChange) {
  struct Case {
    const char* name;
    std::function<void(Spel&)> then;
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {"another digit that fits no number", [](Spel& spel) { spel.Toets("7"); }, {"G1", "G3"}},
      {"an operation", [](Spel& spel) { spel.Toets("+"); }, {"G1", "PlusButton"}},
      {"a press", [](Spel& spel) { spel.Act(Action::Press("TipButton")); }, {"G1"}},
      {"a status change", [](Spel& spel) { spel.ZetSpelStatus(kNiveauKiezen); }, {}},
      {"a message", [](Spel& spel) { spel.Vraag(kNotice, kMsgTijdVerstreken); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(" 1 :  5 :  7 : 12");
    pressed_.clear();
    Type("1");
    c.then(spel_);
    Tick(kDigitWaitTicks);
    EXPECT_EQ(pressed_, c.pressed);
    EXPECT_FALSE(spel_.Scherm().Now("G1").down.value_or(false));
  }
}

}  // namespace
}  // namespace reki
