// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solution_space.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/position_search.h"
#include "engine/raw_fraction.h"
#include "platform/errors.h"

namespace reki {
namespace {

using raw::Apply;
using raw::RawFraction;

struct RawStep {
  RawFraction left;
  RawFraction right;
  RawFraction result;
  char op = '+';
};

using RawWay = std::array<RawStep, 3>;

// The steps that one operation makes of x and y: + and x once, - and : in both orders. A division
// by zero reaches nothing, so it makes no step.
template <class Visit>
void ForEachStep(const RawFraction& x, const RawFraction& y, Visit&& visit) {
  visit(RawStep{x, y, Apply<'+'>(x, y), '+'});
  visit(RawStep{x, y, Apply<'x'>(x, y), 'x'});
  visit(RawStep{x, y, Apply<'-'>(x, y), '-'});
  visit(RawStep{y, x, Apply<'-'>(y, x), '-'});
  if (y.n != 0) {
    visit(RawStep{x, y, Apply<':'>(x, y), ':'});
  }
  if (x.n != 0) {
    visit(RawStep{y, x, Apply<':'>(y, x), ':'});
  }
}

// The values left after a step took positions i and j of values and put result in their place.
template <std::size_t N>
std::array<RawFraction, N - 1> Remaining(const std::array<RawFraction, N>& values, std::size_t i,
                                         std::size_t j, const RawFraction& result) {
  std::array<RawFraction, N - 1> rest{};
  rest[0] = result;
  for (std::size_t k = 0, r = 1; k < N; ++k) {
    if (k != i && k != j) {
      rest[r++] = values[k];
    }
  }
  return rest;
}

bool Same(const RawFraction& x, const RawFraction& y) {
  return x.n == y.n && x.d == y.d;
}

// Whether the pair i, j of values holds the same two values as a pair before it: it leads to the
// same ways again.
template <std::size_t N>
bool RepeatsEarlierPair(const std::array<RawFraction, N>& values, std::size_t i, std::size_t j) {
  for (std::size_t p = 0; p <= i; ++p) {
    for (std::size_t q = p + 1; q < N && (p < i || q < j); ++q) {
      if (Same(values[p], values[i]) && Same(values[q], values[j])) {
        return true;
      }
    }
  }
  return false;
}

// Hands every way of three steps that uses each of the four numbers once to visit, whatever it
// reaches, in unreduced fractions, for the pass over all targets at once: a step takes
// two of the values at hand and leaves its result in their place. Only the callers that count
// distinct solutions or reached targets may use it: to save time it leaves out ways that consist
// of the same steps as one it has handed over (a pair of equal values taken again, and two
// independent steps in the other order), but it does not hand each solution over only once.
template <class Visit>
void ForEachRawWay(const std::array<RawFraction, 4>& numbers, Visit&& visit) {
  RawWay way;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = i + 1; j < 4; ++j) {
      if (RepeatsEarlierPair(numbers, i, j)) {
        continue;
      }
      ForEachStep(numbers[i], numbers[j], [&](const RawStep& first) {
        way[0] = first;
        const auto three = Remaining(numbers, i, j, first.result);
        for (std::size_t k = 0; k < 3; ++k) {
          for (std::size_t l = k + 1; l < 3; ++l) {
            // The two numbers that the first step left alone come first with the pair holding
            // the first number, and are taken second only then.
            const bool otherPairFirst = k == 1 && i != 0;
            if (otherPairFirst || RepeatsEarlierPair(three, k, l)) {
              continue;
            }
            ForEachStep(three[k], three[l], [&](const RawStep& second) {
              way[1] = second;
              const auto two = Remaining(three, k, l, second.result);
              ForEachStep(two[0], two[1], [&](const RawStep& last) {
                way[2] = last;
                visit(way);
              });
            });
          }
        }
      });
    }
  }
}

std::array<RawFraction, 4> CheckedNumbers(std::int32_t a, std::int32_t b, std::int32_t c,
                                          std::int32_t d) {
  for (const std::int32_t n : {a, b, c, d}) {
    if (n < 0 || n > raw::kMaxLeaf) {
      throw RangeCheckError();
    }
  }
  return {raw::Whole(a), raw::Whole(b), raw::Whole(c), raw::Whole(d)};
}

bool IsWhole(const RawFraction& v) {
  return v.n % v.d == 0;
}

bool IsWholeNotNegative(const RawFraction& v) {
  return IsWhole(v) && v.n / v.d >= 0;
}

template <class Test>
bool EveryResult(const RawWay& way, Test test) {
  return std::all_of(way.begin(), way.end(), [&test](const RawStep& s) { return test(s.result); });
}

using StepKey = std::tuple<std::uint8_t, std::pair<std::int32_t, std::int32_t>,
                           std::pair<std::int32_t, std::int32_t>>;
using SolutionKey = std::array<StepKey, 3>;

// The same for every way that consists of the same steps, in any order and with the operands of
// + and x either way round. The steps of a way are in lowest terms, so equal values compare equal.
SolutionKey KeyOf(const Way& way) {
  SolutionKey key{};
  for (std::size_t s = 0; s < way.stepCount; ++s) {
    const SolutionStep& step = way.steps[s];
    auto left = std::make_pair(step.left.numerator, step.left.denominator);
    auto right = std::make_pair(step.right.numerator, step.right.denominator);
    if ((step.op == kOpPlus || step.op == kOpTimes) && right < left) {
      std::swap(left, right);
    }
    key[s] = {step.op, left, right};
  }
  std::sort(key.begin(), key.end());
  return key;
}

bool IsFractionFree(const Way& way) {
  return std::all_of(way.Steps().begin(), way.Steps().end(),
                     [](const SolutionStep& s) { return s.result.denominator == 1; });
}

// Whether a whole-number way is one a pupil reckons out without a division or a large number.
bool IsPlain(const Way& way, std::int32_t target) {
  const std::int32_t large = std::max(kLargeResult, target);
  return std::none_of(way.Steps().begin(), way.Steps().end(), [large](const SolutionStep& s) {
    return s.op == kOpDivide || s.result.numerator > large;
  });
}

}  // namespace

// The difficulty rests on what pupils find hard, in this order of weight:
// - No solution at all is the hardest (10).
// - A solution that needs a fraction forms a class of its own: such exercises are solved far
//   less often and far more slowly than any that has a way in whole numbers, however many ways
//   that one has (9). One whose only ways pass a negative number is nearly as hard for a primary
//   pupil, who has not met negative numbers (8).
// - With a way in whole numbers of at least 0, the number of such distinct ways orders the
//   exercises best: the more ways, the sooner a pupil stumbles on one. The steps 1..6 follow the
//   count on a roughly doubling scale (20 or more, 10, 5, 3, 2, 1 ways).
// - Among those, one more step (up to 7) when every whole way needs a division or a number above
//   100 (and above the target): such ways take long to see.
// The difficulty never rises with more whole ways, never falls when a fraction is needed, and a
// whole way that is plain never makes it harder.
int Difficulty(const SolutionSpace& space) {
  if (space.allSolutions == 0) {
    return kHardestDifficulty;
  }
  if (space.wholeSolutions == 0) {
    return space.fractionFree ? kHardestDifficulty - 2 : kHardestDifficulty - 1;
  }
  constexpr std::array<std::int32_t, 5> kFewestWays = {20, 10, 5, 3, 2};
  int difficulty = kEasiestDifficulty;
  for (const std::int32_t ways : kFewestWays) {
    if (space.wholeSolutions >= ways) {
      break;
    }
    ++difficulty;
  }
  return space.plainWholeWay ? difficulty : difficulty + 1;
}

SolutionSpace FindSolutionSpace(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                std::int32_t target) {
  CheckedNumbers(a, b, c, d);
  // The search hands over only the ways that reach the target; few enough to take repeats
  // together by a plain search.
  std::vector<SolutionKey> whole;
  std::vector<SolutionKey> all;
  SolutionSpace space;
  const auto keep = [](std::vector<SolutionKey>& keys, const SolutionKey& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      keys.push_back(key);
    }
  };
  ForEachWay(FreshPosition({a, b, c, d}, target), [&](const Way& way) {
    const SolutionKey key = KeyOf(way);
    keep(all, key);
    if (IsFractionFree(way)) {
      space.fractionFree = true;
      if (IsPlainWay(way)) {
        keep(whole, key);
        space.plainWholeWay = space.plainWholeWay || IsPlain(way, target);
      }
    }
  });
  space.wholeSolutions = static_cast<std::int32_t>(whole.size());
  space.allSolutions = static_cast<std::int32_t>(all.size());
  return space;
}

SolutionMeasures MeasuresOf(const SolutionSpace& space) {
  return {space.wholeSolutions, space.allSolutions, space.allSolutions > 0 && !space.fractionFree,
          Difficulty(space)};
}

SolutionMeasures MeasureExercise(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                 std::int32_t target) {
  return MeasuresOf(FindSolutionSpace(a, b, c, d, target));
}

SetMeasures MeasureSet(const NumberSet& numbers, std::int32_t target) {
  SetMeasures measures;
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    const auto [a, b, c, d] = ExerciseNumbers(numbers, UnrankCombination(index));
    measures[index] = MeasureExercise(a, b, c, d, target);
  }
  return measures;
}

ReachedTargets FindReachedTargets(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  ReachedTargets reached;
  ForEachRawWay(CheckedNumbers(a, b, c, d), [&reached](const RawWay& way) {
    const auto t = raw::WholeInRange(way[2].result, kMaxTarget);
    if (!t) {
      return;
    }
    reached.any.set(*t);
    if (EveryResult(way, IsWhole)) {
      reached.fractionFree.set(*t);
      if (EveryResult(way, IsWholeNotNegative)) {
        reached.whole.set(*t);
      }
    }
  });
  return reached;
}

}  // namespace reki
