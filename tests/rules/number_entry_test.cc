// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Entering the ten numbers and the target, played through the rules alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/messages.h"
#include "rules/spel.h"
#include "tests/support/number_entry_cases.h"

namespace reki {
namespace {

class NumberEntryRulesTest : public ::testing::Test {
 protected:
  // The question that the last action opened (none: -1), answered with "OK".
  int AnswerOpenQuestion() {
    const std::optional<Question> question = spel_.OpenQuestion();
    if (!question) {
      return -1;
    }
    EXPECT_EQ(question->kind, kNotice);
    EXPECT_EQ(spel_.OpenQuestions(), 1) << "one refusal, one message";
    spel_.Act(Action::Answer(true));
    return question->nr;
  }
  std::string Shown(const char* control) { return spel_.Scherm().Now(control).text.value_or("?"); }

  Spel spel_;
};

TEST_F(NumberEntryRulesTest, LeavingANumberEditChecksWhatWasTyped) {
  for (const testing::NumberEntryCase& c : testing::kLeavingEdit3) {
    SCOPED_TRACE(c.typed);
    spel_.Getallen = kDefaultNumbers;
    spel_.Act(Action::Type("GetalEdit3", c.typed));
    spel_.Act(Action::Leave("GetalEdit3"));
    EXPECT_EQ(AnswerOpenQuestion(), c.message);
    EXPECT_EQ(Shown("GetalEdit3"), c.shown);
    EXPECT_EQ(spel_.GetalTekst[2], c.shown);
    EXPECT_EQ(spel_.Getallen[2], c.stored);
  }
}

// The edit stays as typed while its message is open; the number goes back after the answer.
TEST_F(NumberEntryRulesTest, ARefusedNumberIsPutBackOnlyOnceTheMessageIsAnswered) {
  spel_.Act(Action::Type("GetalEdit5", "1"));
  spel_.Act(Action::Leave("GetalEdit5"));
  ASSERT_TRUE(spel_.OpenQuestion());
  EXPECT_EQ(spel_.OpenQuestion()->nr, kMsgGetalTweeMaal);
  EXPECT_FALSE(spel_.Scherm().Now("GetalEdit5").text);
  spel_.Act(Action::Leave("GetalEdit5"));  // held back by the open message
  EXPECT_EQ(spel_.OpenQuestions(), 1);
  spel_.Act(Action::Answer(true));
  EXPECT_EQ(Shown("GetalEdit5"), "5");
}

// The target is taken on every change, and its label and picture follow the edit.
TEST_F(NumberEntryRulesTest, TheTargetFollowsTheEditAsItIsTyped) {
  struct Case {
    const char* typed;
    int message;
    const char* shown;  // the edit, the label and the picture after the answer
    std::int32_t target;
  };
  // Each case starts from the target 24 in the edit.
  const Case cases[] = {
      {"3", -1, "3", 3},
      {"365", -1, "365", 365},
      {"999", -1, "999", 999},
      {"", -1, "", 24},
      {"0", -1, "0", 24},
      {"-5", -1, "-5", 24},
      {"1000", kMsgResultaatBuitenBereik, "24", 24},
      {"abc", kMsgGetalVergeten, "24", 24},
      {"24x", kMsgGetalVergeten, "24", 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    spel_.Quotum = 24;
    spel_.Act(Action::Type("QuotumEdit", "24"));
    spel_.Act(Action::Type("QuotumEdit", c.typed));
    EXPECT_EQ(AnswerOpenQuestion(), c.message);
    EXPECT_EQ(spel_.QuotumTekst, c.shown);
    EXPECT_EQ(Shown("ResultaatLabel"), c.shown);
    EXPECT_EQ(Shown("QuotumLabel1"), c.shown);
    EXPECT_EQ(spel_.Quotum, c.target);
  }
  spel_.Act(Action::Type("QuotumEdit", "100"));
  spel_.Act(Action::Type("QuotumEdit", "1000"));
  EXPECT_EQ(AnswerOpenQuestion(), kMsgResultaatBuitenBereik);
  EXPECT_EQ(Shown("QuotumEdit"), "100") << "the last target taken comes back";
}

TEST_F(NumberEntryRulesTest, AClickInANumberEditEmptiesItAndPutsBackAnEmptyTarget) {
  spel_.Act(Action::Type("QuotumEdit", ""));
  spel_.Act(Action::Press("GetalEdit4"));
  EXPECT_EQ(Shown("GetalEdit4"), "");
  EXPECT_FALSE(spel_.Scherm().Now("GetalEdit3").text) << "only the edit clicked";
  EXPECT_EQ(spel_.Getallen[3], 4) << "the number is taken only when the edit is left";
  EXPECT_EQ(Shown("QuotumEdit"), "24");
  EXPECT_EQ(Shown("ResultaatLabel"), "24");
  // Left empty, the edit gets its number back.
  spel_.Act(Action::Leave("GetalEdit4"));
  EXPECT_EQ(AnswerOpenQuestion(), kMsgGetalVergeten);
  EXPECT_EQ(Shown("GetalEdit4"), "4");
}

TEST_F(NumberEntryRulesTest, AClickInTheTargetTakesItAndEmptiesTheEdit) {
  spel_.QuotumTekst = "36";  // shown but not yet taken
  spel_.Act(Action::Press("QuotumEdit"));
  EXPECT_EQ(spel_.Quotum, 36);
  EXPECT_EQ(Shown("QuotumEdit"), "");
  EXPECT_EQ(Shown("ResultaatLabel"), "");
  spel_.Act(Action::Press("QuotumEdit"));  // an empty edit: no error, no change
  EXPECT_FALSE(spel_.OpenQuestion());
  EXPECT_EQ(spel_.Quotum, 36);
  spel_.QuotumTekst = "0";  // no target
  spel_.Act(Action::Press("QuotumEdit"));
  EXPECT_EQ(spel_.Quotum, 36);
  EXPECT_FALSE(spel_.QuotumTekstToontQuotum());
}

}  // namespace
}  // namespace reki
