// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/position_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "platform/errors.h"

namespace reki::position_search_test {
namespace {

// Checks the position search against an independent brute force. Each case position is searched
// with ForEachWay, every reported way is replayed by ExpectPlayable, and the set of ways must
// equal what BruteForce finds. Ways are keyed so that the operand order of + and x and the order
// of the later steps do not matter. F and At build fractions and positions, and an OpenStep holds
// the operands and operation a pupil has already chosen. Further tests cover stopping the visitor,
// which way is preferred, refusing impossible or overflowing positions, and FreshPosition.
Fraction F(std::int32_t n, std::int32_t d = 1) {
  return Fraction{n, d};
}

// The values are copied by index, so callers pass no more values than Position::values can hold;
// the slots after valueCount are left untouched.
Position At(std::vector<Fraction> values, std::int32_t target, OpenStep open = {}) {
  Position position;
  for (std::size_t i = 0; i < values.size(); ++i) {
    position.values[i] = values[i];
  }
  position.valueCount = static_cast<std::uint8_t>(values.size());
  position.target = target;
  position.open = open;
  return position;
}

// A way as a comparable value: its first step (operands of + and x in a fixed order) and the
// set of the others, whose order may vary.
using StepKey = std::tuple<std::int32_t, std::int32_t, int, std::int32_t, std::int32_t>;
using WayKey = std::pair<StepKey, std::multiset<StepKey>>;

// For + and x the smaller operand, by numerator and then denominator, is put first, so 9 + 6 and 6
// + 9 get the same key; - and : keep their order.
StepKey KeyOf(Fraction left, OpCode op, Fraction right) {
  if ((op == kOpPlus || op == kOpTimes) &&
      std::tie(left.numerator, left.denominator) > std::tie(right.numerator, right.denominator)) {
    std::swap(left, right);
  }
  return {left.numerator, left.denominator, op, right.numerator, right.denominator};
}

WayKey KeyOf(const std::vector<StepKey>& steps) {
  WayKey key;
  // An empty trail keeps the default key; that is what a position that already holds only the
  // target produces.
  if (!steps.empty()) {
    key.first = steps.front();
    key.second.insert(steps.begin() + 1, steps.end());
  }
  return key;
}

// Whether step (l op r) may start a way from the pupil's open step.
bool FitsOpen(const OpenStep& open, Fraction l, OpCode op, Fraction r) {
  // An unset open operand accepts anything, and for + and x the chosen operand may also stand on
  // the other side. The open operation is not checked, because it only steers which way is
  // preferred, as the preference test below shows.
  const bool commutative = op == kOpPlus || op == kOpTimes;
  const auto fits = [&](Fraction a, Fraction b) {
    return (!open.left || *open.left == a) && (!open.right || *open.right == b);
  };
  return fits(l, r) || (commutative && fits(r, l));
}

// The slow road: every ordered pair, every operation, the game's own fractions, all the way down.
void BruteForce(std::vector<Fraction> values, std::int32_t target, const OpenStep& open,
                std::vector<StepKey>& trail, std::set<WayKey>& ways) {
  // A single value ends the branch, and it counts only if it equals the target as the whole
  // fraction target/1.
  if (values.size() == 1) {
    if (values[0] == F(target)) {
      ways.insert(KeyOf(trail));
    }
    return;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = 0; j < values.size(); ++j) {
      for (const OpCode op : {kOpPlus, kOpMinus, kOpTimes, kOpDivide}) {
        // Values with denominator 0 are undefined and never used as operands, so a position
        // holding one can never shrink to a single value.
        if (i == j || values[i].denominator == 0 || values[j].denominator == 0) {
          continue;
        }
        // Only the first step of a way has to fit the pupil's open step; deeper steps are free.
        if (trail.empty() && !FitsOpen(open, values[i], op, values[j])) {
          continue;
        }
        const Fraction result = Calculate(values[i], values[j], OpChar(op));
        // A result with denominator 0 is undefined, for example after dividing by zero, and that
        // branch is dropped.
        if (result.denominator == 0) {
          continue;
        }
        std::vector<Fraction> rest;
        for (std::size_t k = 0; k < values.size(); ++k) {
          if (k != i && k != j) {
            rest.push_back(values[k]);
          }
        }
        // The result joins the unused values; their order does not matter, because every ordered
        // pair is tried at each level.
        rest.push_back(result);
        // The step is pushed before recursing and popped after it, so trail always holds the path
        // to the current branch.
        trail.push_back(KeyOf(values[i], op, values[j]));
        BruteForce(rest, target, open, trail, ways);
        trail.pop_back();
      }
    }
  }
}

std::set<WayKey> BruteForceWays(const Position& p) {
  std::set<WayKey> ways;
  std::vector<StepKey> trail;
  BruteForce({p.values.begin(), p.values.begin() + p.valueCount}, p.target, p.open, trail, ways);
  return ways;
}

// Checks that a way can be played from the position: each step takes free values (or results of
// earlier steps), computes right, the open operands start it, and the last result is the target.
void ExpectPlayable(const Position& p, const Way& way) {
  // A multiset of (numerator, denominator) pairs, so equal values such as two 9s can each be taken
  // once.
  std::multiset<std::pair<std::int32_t, std::int32_t>> free;
  for (int i = 0; i < p.valueCount; ++i) {
    free.insert({p.values[i].numerator, p.values[i].denominator});
  }
  const auto take = [&free](Fraction v) {
    const auto it = free.find({v.numerator, v.denominator});
    // An ASSERT inside the lambda returns only from the lambda, so the replay goes on after a
    // value that is not free, without erasing anything.
    ASSERT_NE(it, free.end()) << FractionText(v) << " is not free";
    free.erase(it);
  };
  // Each step turns two values into one, so a full way has one step fewer than the position has
  // values; for a single value it is empty.
  ASSERT_EQ(way.stepCount + 1, p.valueCount);
  for (const SolutionStep& step : way.Steps()) {
    take(step.left);
    take(step.right);
    EXPECT_EQ(step.result, Calculate(step.left, step.right, OpChar(step.op)));
    free.insert({step.result.numerator, step.result.denominator});
  }
  ASSERT_EQ(free.size(), 1u);
  EXPECT_EQ(*free.begin(), std::make_pair(p.target, 1));
  // When open operands are set, the search writes the pupil's operand on the left even for + and
  // x, although FitsOpen would also accept it on the right.
  if (way.stepCount > 0 && p.open.left) {
    EXPECT_EQ(way.steps[0].left, *p.open.left) << "the pupil's operand is written first";
    if (p.open.right) {
      EXPECT_EQ(way.steps[0].right, *p.open.right);
    }
  }
}

// dead marks a case with no way at all, and HasWay, PreferredWay and the set of visited ways must
// all agree with it.
struct PositionCase {
  const char* name;
  Position position;
  bool dead;
};

const std::vector<PositionCase>& Cases() {
  // Built once, on first use, and shared. The cases include a started division by zero whose other
  // operations still lead to the target, and an undefined 5/0 that can never be used.
  static const std::vector<PositionCase> cases = {
      {"fresh start", At({F(4), F(5), F(6), F(9)}, 24), false},
      {"fresh start solved only through fractions", At({F(1), F(5), F(5), F(5)}, 24), false},
      {"fresh start that the patterns miss", At({F(1), F(1), F(13), F(13)}, 24), false},
      {"fresh start without a way", At({F(1), F(1), F(1), F(1)}, 24), true},
      {"fresh start with equal numbers", At({F(3), F(3), F(8), F(8)}, 24), false},
      {"fresh start with a zero", At({F(0), F(7), F(3), F(1)}, 21), false},
      {"after one step", At({F(6), F(9), F(9)}, 24), false},
      {"after one step with a fraction", At({F(5), F(5), F(1, 5)}, 24), false},
      {"after one step, a dead end", At({F(1), F(1), F(2)}, 24), true},
      {"after two steps", At({F(4), F(6)}, 24), false},
      {"after two steps, a dead end", At({F(4), F(7)}, 24), true},
      {"after three steps, the target", At({F(24)}, 24), false},
      {"after three steps, another number", At({F(23)}, 24), true},
      {"open step with one operand", At({F(4), F(5), F(6), F(9)}, 24, {F(6), {}, {}}), false},
      {"open step whose operand fits nowhere", At({F(1), F(1), F(1), F(8)}, 24, {F(8), {}, {}}),
       true},
      {"open step with its operation", At({F(6), F(9), F(9)}, 24, {F(9), {}, kOpTimes}), false},
      {"a division by zero taken", At({F(5), F(0), F(4), F(1)}, 20, {F(5), F(0), kOpDivide}),
       false},
      {"values too large for the quick arithmetic", At({F(20000), F(3), F(1, 3)}, 20001), false},
      {"an undefined value left", At({F(5, 0), F(4), F(6)}, 24), true},
  };
  return cases;
}

TEST(PositionSearchTest, FindsExactlyTheWaysOfABruteForceSearch) {
  for (const PositionCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::set<WayKey> found;
    std::size_t visits = 0;
    // This visitor returns nothing, so the search keeps going. One way may be reported more than
    // once, which is why visits is only required to be at least the number of distinct keys.
    ForEachWay(c.position, [&](const Way& way) {
      ++visits;
      ExpectPlayable(c.position, way);
      std::vector<StepKey> steps;
      for (const SolutionStep& s : way.Steps()) {
        steps.push_back(KeyOf(s.left, s.op, s.right));
      }
      found.insert(KeyOf(steps));
    });
    // Equal sets mean that no way is missed and none is invented.
    EXPECT_EQ(found, BruteForceWays(c.position));
    EXPECT_EQ(found.empty(), c.dead);
    EXPECT_EQ(HasWay(c.position), !c.dead);
    EXPECT_EQ(PreferredWay(c.position).has_value(), !c.dead);
    EXPECT_GE(visits, found.size());
  }
}

TEST(PositionSearchTest, StopsWhenTheVisitorSaysSo) {
  int visits = 0;
  // Returning true stops the search after the first way, and ForEachWay then returns true; with no
  // way at all it returns false.
  EXPECT_TRUE(ForEachWay(At({F(4), F(5), F(6), F(9)}, 24), [&](const Way&) {
    ++visits;
    return true;
  }));
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(ForEachWay(At({F(1), F(1), F(1), F(1)}, 24), [](const Way&) { return true; }));
}

// Writes each step as "left op right = result; ", the form the expected strings below use.
std::string StepsText(const Way& way) {
  std::string text;
  for (const SolutionStep& s : way.Steps()) {
    text += FractionText(s.left) + " " + OpChar(s.op) + " " + FractionText(s.right) + " = " +
            FractionText(s.result) + "; ";
  }
  return text;
}

TEST(PositionSearchTest, PrefersPlainStepsThenThePupilsOperation) {
  struct Case {
    const char* name;
    Position position;
    const char* way;
  };
  // Each case pins the exact way PreferredWay picks: whole non-negative results before negative
  // ones, a fraction only when nothing else works, the pupil's operand first, and the pupil's
  // operation while it still leads to the target.
  const Case cases[] = {
      // (5 - 9) x (4 - 10) would also do, through negative numbers.
      {"whole, not negative", At({F(4), F(5), F(9), F(10)}, 24),
       "10 - 4 = 6; 9 - 5 = 4; 6 x 4 = 24; "},
      // Only a fraction works here: still found.
      {"a fraction when nothing else works", At({F(1), F(5), F(5), F(5)}, 24),
       "1 : 5 = 1/5; 5 - 1/5 = 24/5; 5 x 24/5 = 24; "},
      {"the pupil's operand first", At({F(6), F(9), F(9)}, 24, {F(6), {}, {}}),
       "6 + 9 = 15; 15 + 9 = 24; "},
      {"the pupil's operation", At({F(4), F(6)}, 24, {F(6), {}, kOpTimes}), "6 x 4 = 24; "},
      {"another operation when the pupil's one leads nowhere",
       At({F(4), F(6)}, 10, {F(6), {}, kOpTimes}), "6 + 4 = 10; "},
      {"nothing left to do", At({F(24)}, 24), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Way> way = PreferredWay(c.position);
    ASSERT_TRUE(way.has_value());
    EXPECT_EQ(StepsText(*way), c.way);
  }
}

TEST(PositionSearchTest, RejectsPositionsThatCannotArise) {
  // Each position is one no play can produce: no values, an open operand that is not among the
  // values, one 3 used as both operands, or a right operand without a left one.
  EXPECT_THROW(HasWay(At({}, 24)), RangeCheckError);
  EXPECT_THROW(HasWay(At({F(1), F(2)}, 3, {F(7), {}, {}})), RangeCheckError);
  EXPECT_THROW(HasWay(At({F(3), F(2)}, 3, {F(3), F(3), {}})), RangeCheckError);
  EXPECT_THROW(HasWay(At({F(1), F(2)}, 3, {{}, F(2), {}})), RangeCheckError);
  // Far beyond anything four small numbers make: reported, never wrapped around.
  const Fraction huge = F(2147483647, 2147483646);
  // Numerators and denominators near the int32 limit make the cross multiplications of a step
  // overflow, which must surface as IntegerOverflowError.
  EXPECT_THROW(HasWay(At({huge, F(2147483646, 2147483645), huge, huge}, 1)), IntegerOverflowError);
}

TEST(PositionSearchTest, FreshPositionHoldsTheFourNumbers) {
  // FreshPosition takes the four numbers in the given order as whole fractions, with no open step.
  const Position p = FreshPosition({3, 3, 8, 8}, 24);
  EXPECT_EQ(p.valueCount, 4);
  EXPECT_EQ(p.values[2], F(8));
  EXPECT_EQ(p.target, 24);
  EXPECT_FALSE(p.open.left);
  const std::optional<Way> way = PreferredWay(p);
  ASSERT_TRUE(way);
  // 3 3 8 8 can reach 24 only through fractions, so this fractional way is the one chosen.
  EXPECT_EQ(StepsText(*way), "8 : 3 = 8/3; 3 - 8/3 = 1/3; 8 : 1/3 = 24; ");
}

}  // namespace
}  // namespace reki::position_search_test
