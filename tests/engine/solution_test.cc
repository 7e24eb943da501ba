// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution.h"

#include <gtest/gtest.h>

#include "engine/complete_search.h"
#include "engine/solver.h"

namespace reki::solution_test {
namespace {

// Builds one "left op right = result; " piece per step, in the order the steps are stored, so a
// test can compare the whole working with a single string.
std::string StepsText(const Solution& s) {
  std::string text;
  for (const SolutionStep& step : s.steps) {
    text += FractionText(step.left) + " " + OpChar(step.op) + " " + FractionText(step.right) +
            " = " + FractionText(step.result) + "; ";
  }
  return text;
}

// The numbers are used in the order the shape takes them. For Type V, {2, 3, 1, 12} gives 2 x 3 =
// 6, then 6 + 1 = 7, then 12 - 7 = 5, and the line puts 12 on the left. The cases expect plain to
// be false where a step gives a negative (-4), a fraction (1/5) or a zero denominator.
TEST(SolutionTest, EachShapeWorksOutItsStepsAndWritesItsLine) {
  struct Case {
    Shape shape;
    std::array<std::int32_t, 4> numbers;
    std::array<char, 3> ops;
    const char* line;
    const char* steps;
    bool plain;
  };
  const Case cases[] = {
      {Shape::kTypeI,
       {10, 5, 9, 4},
       {'+', '-', 'x'},
       "((10 + 5) - 9) x 4 = 24",
       "10 + 5 = 15; 15 - 9 = 6; 6 x 4 = 24; ",
       true},
      {Shape::kTypeII,
       {5, 9, 4, 10},
       {'-', '-', 'x'},
       "(5 - 9) x (4 - 10) = 24",
       "5 - 9 = -4; 4 - 10 = -6; -4 x -6 = 24; ",
       false},
      {Shape::kTypeIII,
       {12, 12, 25, 12},
       {':', '-', '+'},
       "(25 - (12 : 12)) + 12 = 36",
       "12 : 12 = 1; 25 - 1 = 24; 24 + 12 = 36; ",
       true},
      {Shape::kTypeIV,
       {1, 5, 5, 5},
       {':', '-', 'x'},
       "5 x (5 - (1 : 5)) = 24",
       "1 : 5 = 1/5; 5 - 1/5 = 24/5; 5 x 24/5 = 24; ",
       false},
      {Shape::kTypeV,
       {2, 3, 1, 12},
       {'x', '+', '-'},
       "12 - ((2 x 3) + 1) = 5",
       "2 x 3 = 6; 6 + 1 = 7; 12 - 7 = 5; ",
       true},
      // A division by zero stays undefined through the later steps; the line says so.
      {Shape::kTypeI,
       {4, 0, 2, 1},
       {':', '+', '+'},
       "((4 : 0) + 2) + 1 = 4/0",
       "4 : 0 = 4/0; 4/0 + 2 = 4/0; 4/0 + 1 = 4/0; ",
       false},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the expected line, so the failing case among the six can be told
    // apart.
    SCOPED_TRACE(c.line);
    const Solution s = MakeSolution(c.shape, c.numbers, c.ops);
    EXPECT_EQ(SolutionLine(s), c.line);
    EXPECT_EQ(StepsText(s), c.steps);
    EXPECT_EQ(IsPlainSolution(s), c.plain);
  }
}

// With lines requested, each line must be SolutionLine of the solution at the same index, so the
// two vectors stay parallel.
TEST(SolutionTest, SolverLinesAreDrawnFromItsSolutions) {
  const SolverResult result = FindSolutions(1, 2, 3, 4, 10, true);
  ASSERT_EQ(result.solutions.size(), result.lines.size());
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    EXPECT_EQ(SolutionLine(result.solutions[i]), result.lines[i]);
    // The third step is the last of three, so its result is the value of the whole expression and
    // must equal the target 10.
    EXPECT_EQ(result.solutions[i].steps[2].result, (Fraction{10, 1}));
  }
  // Passing false asks only for the count, so no solutions are collected either.
  EXPECT_TRUE(FindSolutions(1, 2, 3, 4, 10, false).solutions.empty());
}

}  // namespace
}  // namespace reki::solution_test
