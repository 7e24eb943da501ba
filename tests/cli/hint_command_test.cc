// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_run.h"

namespace reki::cli {
namespace {

// Without --target the target is 24, so "4 5 6 9" with no steps gives "5 + 4 = 9"; steps are
// separated by ';', a trailing ';' is allowed, and "1 / 5 = 2/10" is accepted although the hint
// writes 1/5 reduced.
TEST(RekicalcHintTest, GivesTheNextStepFromTheStepsTaken) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"hint", "--target", "24", "4", "5", "6", "9", "--steps", "4 + 5 = 9"}, "9 + 6 = 15\n"},
      {{"hint", "4", "5", "6", "9"}, "5 + 4 = 9\n"},
      {{"hint", "4", "5", "6", "9", "-s", "4+5=9; 9+6=15"}, "15 + 9 = 24\n"},
      // Only a fraction leads on; the step is written as the game writes it.
      {{"hint", "1", "5", "5", "5", "-s", "1 : 5 = 1/5"}, "5 - 1/5 = 24/5\n"},
      {{"hint", "1", "5", "5", "5", "-s", "1 / 5 = 2/10;"}, "5 - 1/5 = 24/5\n"},
      {{"hint", "-t", "997", "99", "10", "7", "1", "-s", "99 x 10 = 990"}, "7 x 1 = 7\n"},
      {{"hint", "4", "5", "6", "9", "-s", "4 + 5 = 9; 9 x 6 = 54"}, "Zo kom je niet op 24.\n"},
      {{"hint", "1", "1", "1", "1"}, "Zo kom je niet op 24.\n"},
  };
  // Every case, the dead ends included, must end with status 0 and nothing on the error stream.
  for (const auto& [args, expected] : cases) {
    const CliRun run = Rekicalc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
  }
}

// A position that leads on gives dead_end false with the step as text; a dead end gives dead_end
// true with a null step.
TEST(RekicalcHintTest, JsonSaysWhetherThePositionIsADeadEnd) {
  const CliRun next = Rekicalc({"hint", "4", "5", "6", "9", "-s", "4 + 5 = 9", "--json"});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(nlohmann::json::parse(next.out),
            (nlohmann::json{{"dead_end", false}, {"step", "9 + 6 = 15"}}));
  const CliRun dead = Rekicalc({"hint", "1", "1", "1", "1", "--json"});
  ASSERT_EQ(dead.status, 0) << dead.err;
  EXPECT_EQ(nlohmann::json::parse(dead.out),
            (nlohmann::json{{"dead_end", true}, {"step", nullptr}}));
}

TEST(RekicalcHintTest, AStepThatCannotBeTakenGivesOneLineAndStatusTwo) {
  // Fixes the numbers 4 5 6 9 so only the steps vary between cases.
  const auto hint = [](const std::string& steps) {
    return std::vector<std::string>{"hint", "4", "5", "6", "9", "--steps", steps};
  };
  // Each case pairs arguments with a fragment of the expected message, so "9 + 4" only checks the
  // start; with four numbers at most two steps are given, so three are refused.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {hint("4 + 7 = 11"), "stap '4 + 7' gebruikt 7, maar dat getal is niet (meer) vrij"},
      {hint("4 + 5 = 9; 9 + 4 = 13"), "stap '9 + 4' gebruikt 4, maar"},
      {hint("4 + 5 = 10"), "stap '4 + 5 = 10' klopt niet: 4 + 5 = 9"},
      {hint("4 plus 5 = 9"), "stap '4 plus 5 = 9' is niet te lezen"},
      {hint("4 + 5"), "stap '4 + 5' is niet te lezen"},
      {hint("4 + 5 = 9 = 9"), "is niet te lezen"},
      {hint("4 + 5 = 9/0"), "is niet te lezen"},
      {hint("4 + 99999999999 = 9"), "is niet te lezen"},
      {hint("4 + 5 = 9; 9 + 6 = 15; 15 + 9 = 24"), "geef hoogstens 2 stappen"},
      {{"hint", "5", "5", "4", "9", "-s", "5 - 5 = 0; 4 : 0 = 0"}, "stap '4 : 0' deelt door 0"},
      {{"hint", "4", "5", "6"}, "4 getallen verwacht, 3"},
      {{"hint", "4", "5", "6", "9", "-t", "1000"}, "1000"},
  };
  // Each refusal must give status 2, print nothing on standard output, and write exactly one line
  // to the error stream.
  for (const auto& [args, named] : cases) {
    const CliRun run = Rekicalc(args);
    EXPECT_EQ(run.status, 2) << named;
    EXPECT_EQ(run.out, "") << named;
    // rfind starting at position 0 can match only at the very beginning, so this checks the
    // "rekicalc: " prefix.
    EXPECT_EQ(run.err.rfind("rekicalc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
}  // namespace reki::cli
