// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complete_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/fast_count.h"
#include "engine/fraction.h"
#include "engine/solver.h"
#include "platform/errors.h"

namespace reki {
namespace {

// Reads a written solution back, "(58 - 12) x 3 = 138": every operand is a number or a bracketed
// expression of one operation. Works it out with the game's own fractions and collects the
// numbers used.
class SolutionReader {
 public:
  // Keeps only a view, so the text passed in must outlive the reader.
  explicit SolutionReader(std::string_view text) : text_(text) {}

  // Reads one operand and, if an operator follows, a second; as every bracket holds one operation,
  // no precedence is needed.
  Fraction Expression() {
    const Fraction left = Operand();
    // Stops at the end of the text, at a closing bracket that the calling Operand consumes, or at
    // the " = " before the target.
    if (pos_ >= text_.size() || text_[pos_] == ')' || text_.substr(pos_, 3) == " = ") {
      return left;
    }
    // Operators are written with a space each side, " - ", so the sign is one past the position
    // and three characters are skipped.
    const char op = text_.at(pos_ + 1);
    pos_ += 3;
    // Worked: "(58 - 12) - 7" reads 46 from the bracket, then the operator '-', then 7, giving 39.
    return Calculate(left, Operand(), op);
  }

  // Only valid after Expression has read the whole left side, so the position is on " = ".
  std::int32_t Target() {
    EXPECT_EQ(text_.substr(pos_, 3), " = ");
    return std::stoi(std::string(text_.substr(pos_ + 3)));
  }

  // The numbers in the order they appear; the caller sorts them before comparing.
  std::vector<std::int32_t> numbers;

 private:
  // A bracket recurses into Expression and must be closed; anything else is read as a number.
  Fraction Operand() {
    if (text_.at(pos_) == '(') {
      ++pos_;
      const Fraction inner = Expression();
      EXPECT_EQ(text_.at(pos_), ')');
      ++pos_;
      return inner;
    }
    // Only digits are read, so a sign before a number leaves an empty string and std::stoi throws
    // std::invalid_argument.
    std::size_t end = pos_;
    while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) {
      ++end;
    }
    numbers.push_back(std::stoi(std::string(text_.substr(pos_, end - pos_))));
    pos_ = end;
    // A number is a whole value, n/1.
    return Fraction{numbers.back(), 1};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The solution solves the exercise: it uses exactly its four numbers and reaches the target.
void ExpectSolves(const std::string& solution, std::array<std::int32_t, 4> exercise,
                  std::int32_t target) {
  SolutionReader reader(solution);
  // Compared as exact fractions, so the value must reduce to exactly target/1.
  EXPECT_EQ(reader.Expression(), (Fraction{target, 1})) << solution;
  EXPECT_EQ(reader.Target(), target) << solution;
  // Both sides are sorted, so the order of use does not matter but each number must be used as
  // often as it occurs.
  std::sort(reader.numbers.begin(), reader.numbers.end());
  std::sort(exercise.begin(), exercise.end());
  EXPECT_EQ(reader.numbers, std::vector<std::int32_t>(exercise.begin(), exercise.end()))
      << solution;
}

TEST(FindHiddenSolutionsTest, OnmogelijkExercisesThatOtherBracketsSolve) {
  const NumberSet numbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  // The table stores level minus one, hence kImpossibleLevel - 1 for the impossible code.
  const LevelTable levels = GradeSet(numbers, 36);
  const std::vector<HiddenSolution> hidden = FindHiddenSolutions(numbers, 36, levels);
  ASSERT_FALSE(hidden.empty());
  for (const HiddenSolution& h : hidden) {
    // Each hidden solution must belong to an exercise graded impossible and must really solve it.
    EXPECT_EQ(levels[h.index], kImpossibleLevel - 1) << SolutionLine(h.solution);
    ExpectSolves(SolutionLine(h.solution), ExerciseNumbers(numbers, UnrankCombination(h.index)),
                 36);
  }
  // 3 7 12 58 needs three subtractions in a row, a pattern the game does not try.
  const auto simple = std::find_if(hidden.begin(), hidden.end(), [&numbers](const auto& h) {
    // ExerciseEntry gives the padded entry text of an exercise, as OpgaveTekst writes it.
    return ExerciseEntry(numbers, h.index) == " 3 :  7 : 12 : 58";
  });
  ASSERT_NE(simple, hidden.end());
  // 58 - 12 = 46, 46 - 7 = 39, 39 - 3 = 36.
  EXPECT_EQ(SolutionLine(simple->solution), "((58 - 12) - 7) - 3 = 36");
  // Every other "Onmogelijk" exercise is impossible indeed.
  const auto isHidden = [&hidden](std::int32_t index) {
    return std::any_of(hidden.begin(), hidden.end(),
                       [index](const auto& h) { return h.index == index; });
  };
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    if (levels[index] == kImpossibleLevel - 1 && !isHidden(index)) {
      const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
      // Bit 36 of the reachable set must be clear: no expression reaches 36.
      EXPECT_FALSE(FindReachableTargets(a, b, c, d)[36]) << index;
    }
  }
}

TEST(FindAnySolutionTest, PrefersStepsWithWholeNumbersButFindsFractionsToo) {
  const std::pair<std::array<std::int32_t, 4>, std::int32_t> cases[] = {
      {{1, 5, 5, 5}, 24},  // only through 1/5
      {{3, 3, 8, 8}, 24},  // only through 8/3
      {{12, 12, 12, 25}, 36},
      {{4, 4, 10, 10}, 24},
  };
  for (const auto& [n, target] : cases) {
    const auto solution = FindAnySolution(n[0], n[1], n[2], n[3], target);
    ASSERT_TRUE(solution.has_value()) << n[0] << ' ' << n[1] << ' ' << n[2] << ' ' << n[3];
    ExpectSolves(SolutionLine(*solution), n, target);
    // Four numbers take three steps, so steps[2] is the last and holds the target.
    EXPECT_EQ(solution->steps[2].result, (Fraction{target, 1}));
  }
  // 12 : 12 = 1, 25 - 1 = 24, 24 + 12 = 36.
  EXPECT_EQ(SolutionLine(*FindAnySolution(12, 12, 12, 25, 36)), "(25 - (12 : 12)) + 12 = 36");
  // Four ones reach at most 4, so 24 has no solution and no value is returned.
  EXPECT_EQ(FindAnySolution(1, 1, 1, 1, 24), std::nullopt);
}

TEST(FindReachableTargetsTest, SmallCasesByHand) {
  ReachableTargets ones;
  for (const int t : {1, 2, 3, 4}) {
    // With four ones: 1 x 1 x 1 x 1 = 1, (1 + 1) x 1 x 1 = 2, 1 + 1 + 1 = 3 then x 1, and the sum
    // 4.
    ones.set(t);
  }
  EXPECT_EQ(FindReachableTargets(1, 1, 1, 1), ones);
  // 0 0 0 0 reaches only 0 (and the undefined 0 : 0), no target at all.
  EXPECT_TRUE(FindReachableTargets(0, 0, 0, 0).none());
  const ReachableTargets nines = FindReachableTargets(99, 99, 99, 99);
  // 99 : 99, (99 + 99) : 99, (99 + 99 + 99) : 99, (99 x 99 : 99) + 99, the sum
  EXPECT_TRUE(nines[1] && nines[2] && nines[3] && nines[198] && nines[396]);
  // Four 99s cannot make 4.
  EXPECT_FALSE(nines[4]);
  // 100 is out of range, which the complete search refuses instead of searching.
  EXPECT_THROW(FindReachableTargets(1, 2, 3, 100), RangeCheckError);
}

// The complete search covers every expression the game's patterns try.
TEST(FindReachableTargetsTest, HoldsEveryTargetTheSolverReaches) {
  // A fixed seed makes the same 300 exercises every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> number(1, 99);
  for (int i = 0; i < 300; ++i) {
    // b % 13 gives 0..12, so zero and divisions by zero occur; d lies in 1..20.
    const std::int32_t a = number(random), b = number(random) % 13, c = number(random),
                       d = number(random) % 20 + 1;
    const TargetCounts counts = CountSolutionsForAllTargets(a, b, c, d);
    const ReachableTargets reachable = FindReachableTargets(a, b, c, d);
    for (std::int32_t t = kMinTarget; t <= kMaxTarget; ++t) {
      // Checked in one direction only: each target the solver counts must be reachable, while the
      // complete search may reach more.
      ASSERT_TRUE(counts[t] == 0 || reachable[t])
          << a << ' ' << b << ' ' << c << ' ' << d << " " << t;
    }
  }
}

}  // namespace
}  // namespace reki
