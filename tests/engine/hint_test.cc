// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/hint.h"

#include <gtest/gtest.h>

#include <set>

namespace reki::hint_test {
namespace {

// Checks that ParseStep reads a step the way a pupil may type it and that StepNotation writes it
// back in one canonical form, that malformed text raises StepError, and that HintStep, applied to
// the position PositionAfter builds from four numbers and the steps already taken, suggests a next
// step or none.
TEST(HintTest, ReadsStepsAsTheGameWritesThem) {
  // Spaces are normalised and trimmed, * is written as x, / as the operator becomes :, and a
  // result fraction is reduced, so 2/10 is written back as 1/5.
  const std::pair<const char*, const char*> cases[] = {
      {"4 + 5 = 9", "4 + 5 = 9"},         {"4+5=9", "4 + 5 = 9"},
      {"  9 x 6 = 54 ", "9 x 6 = 54"},    {"9 * 6 = 54", "9 x 6 = 54"},
      {"1 : 5 = 1/5", "1 : 5 = 1/5"},     {"1 / 5 = 2/10", "1 : 5 = 1/5"},
      {"5 - 9 = -4", "5 - 9 = -4"},       {"-4 - -6 = 2", "-4 - -6 = 2"},
      {"24/5 x 5 = 24", "24/5 x 5 = 24"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(StepNotation(ParseStep(text)), written) << text;
  }
  // Each text lacks a part, has an unknown operator or a letter, has trailing input, a zero
  // denominator or a broken fraction, or a number one past the int32 maximum.
  for (const char* bad : {"", "4 + 5", "4 + 5 =", "4 ? 5 = 9", "a + 5 = 9", "4 + 5 = 9 9",
                          "4 + 5 = 9/0", "1/ + 5 = 9", "4 + 2147483648 = 9"}) {
    EXPECT_THROW(ParseStep(bad), StepError) << bad;
  }
}

TEST(HintTest, PositionAfterStepsKeepsTheFreeValuesAndTheirResults) {
  const std::array<SolutionStep, 2> steps = {ParseStep("4 + 5 = 9"), ParseStep("9 x 9 = 81")};
  const Position p = PositionAfter({4, 5, 6, 9}, 24, steps);
  // The first step uses 4 and 5 to make a 9, and the second uses both 9s, so only 6 and 81 remain.
  ASSERT_EQ(p.valueCount, 2);
  EXPECT_EQ((std::multiset<std::int32_t>{p.values[0].numerator, p.values[1].numerator}),
            (std::multiset<std::int32_t>{6, 81}));
  // No step on 6 and 81 gives 24, so no hint is offered.
  EXPECT_FALSE(HintStep(p).has_value());
  // The result of the first step is free, the number 9 as well: both 9s can be used.
  const std::array<SolutionStep, 1> first = {ParseStep("4 + 5 = 9")};
  const std::optional<SolutionStep> next = HintStep(PositionAfter({4, 5, 6, 9}, 24, first));
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(StepNotation(*next), "9 + 6 = 15");
}

}  // namespace
}  // namespace reki::hint_test
