// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/position_search.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/errors.h"

namespace reki {
namespace {

// An unreduced fraction; its denominator may be negative. Only defined values get here.
struct Raw {
  std::int64_t n = 0;
  std::int64_t d = 1;
};

// The arithmetic of the search. Checked throws on overflow; the fast kind may only be used where
// the values are known to stay small (see IsSmall).
template <bool kChecked>
std::int64_t Times(std::int64_t a, std::int64_t b) {
  if constexpr (kChecked) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
      throw IntegerOverflowError();
    }
    return product;
  } else {
    return a * b;
  }
}

template <bool kChecked>
std::int64_t Plus(std::int64_t a, std::int64_t b) {
  if constexpr (kChecked) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
      throw IntegerOverflowError();
    }
    return sum;
  } else {
    return a + b;
  }
}

// x op y into out; false for a division by zero, which ends the way.
template <bool kChecked>
bool Apply(const Raw& x, const Raw& y, OpCode op, Raw& out) {
  switch (op) {
    case kOpPlus:
      out = {Plus<kChecked>(Times<kChecked>(x.n, y.d), Times<kChecked>(y.n, x.d)),
             Times<kChecked>(x.d, y.d)};
      return true;
    case kOpMinus:
      out = {Plus<kChecked>(Times<kChecked>(x.n, y.d), -Times<kChecked>(y.n, x.d)),
             Times<kChecked>(x.d, y.d)};
      return true;
    case kOpTimes:
      out = {Times<kChecked>(x.n, y.n), Times<kChecked>(x.d, y.d)};
      return true;
    case kOpDivide:
      if (y.n == 0) {
        return false;
      }
      out = {Times<kChecked>(x.n, y.d), Times<kChecked>(x.d, y.n)};
      return true;
  }
  return false;
}

// Values whose numerators and denominators stay within 2^14, and a target within 2^20, are safe for
// the fast arithmetic: a value made of k of them has at most 15k - 1 bits (each operation adds a
// bit to the product of its operands' bounds), so four give 59 bits, and the last comparisons,
// which multiply a 59-bit product by the target, are done in 128 bits. Every position reached
// from numbers 0..99 is small.
constexpr std::int64_t kSmallValue = std::int64_t{1} << 14;
constexpr std::int64_t kSmallTarget = std::int64_t{1} << 20;

bool IsSmall(std::int64_t v, std::int64_t bound) {
  return v > -bound && v < bound;
}

bool IsCommutative(OpCode op) {
  return op == kOpPlus || op == kOpTimes;
}

// Lowest terms with a positive denominator, as the game's own fractions are kept.
Fraction Reduced(const Raw& v) {
  const bool negative = (v.n < 0) != (v.d < 0);
  std::uint64_t n = v.n < 0 ? 0 - static_cast<std::uint64_t>(v.n) : v.n;
  std::uint64_t d = v.d < 0 ? 0 - static_cast<std::uint64_t>(v.d) : v.d;
  const std::uint64_t g = n == 0 ? d : std::gcd(n, d);
  n /= g;
  d /= g;
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (n > kMax || d > kMax) {
    throw IntegerOverflowError();
  }
  const auto numerator = static_cast<std::int32_t>(n);
  return Fraction{negative ? -numerator : numerator, static_cast<std::int32_t>(d)};
}

bool IsLess(const Fraction& a, const Fraction& b) {
  return static_cast<std::int64_t>(a.numerator) * b.denominator <
         static_cast<std::int64_t>(b.numerator) * a.denominator;
}

// The steps tried on a pair (i, j) of free values: which one is the left operand, and the
// operation. + and x once, - and : in both directions.
struct PairStep {
  bool swapped;
  OpCode op;
};
constexpr std::array<PairStep, 6> kPairSteps = {{{false, kOpPlus},
                                                 {false, kOpTimes},
                                                 {false, kOpMinus},
                                                 {true, kOpMinus},
                                                 {false, kOpDivide},
                                                 {true, kOpDivide}}};

struct TrailStep {
  Raw left;
  OpCode op = kOpPlus;
  Raw right;
  Raw result;
  bool keepOrder = false;  // the pupil's operand stays on the left
};

using Values = std::array<Raw, kMaxFreeValues>;

// The index of a free value equal to v other than skip; equal values are interchangeable, so the
// first one will do.
int IndexOf(const Position& position, const Fraction& v, int skip) {
  for (int i = 0; i < position.valueCount; ++i) {
    if (i != skip && position.values[i] == v) {
      return i;
    }
  }
  throw RangeCheckError();
}

class Walker {
 public:
  Walker(const Position& position, WayVisitor visit, void* context)
      : target_(position.target), visit_(visit), context_(context) {
    if (position.valueCount == 0 || position.valueCount > kMaxFreeValues ||
        (position.open.right && !position.open.left)) {
      throw RangeCheckError();
    }
    if (position.open.left) {
      openLeft_ = IndexOf(position, *position.open.left, -1);
    }
    if (position.open.right) {
      openRight_ = IndexOf(position, *position.open.right, openLeft_);
    }
  }

  template <bool kChecked>
  bool Walk(const Values& values, int count, int depth) {
    if (count == 1) {
      return values[0].n == Times<kChecked>(target_, values[0].d) && Emit(depth);
    }
    if (!kChecked && count == 2 && depth > 0) {
      return FinishPair(values, depth);
    }
    for (int i = 0; i < count; ++i) {
      for (int j = i + 1; j < count; ++j) {
        for (const PairStep& step : kPairSteps) {
          const int l = step.swapped ? j : i;
          const int r = step.swapped ? i : j;
          if (depth == 0 && !FitsOpenStep(l, r, step.op)) {
            continue;
          }
          Raw result;
          if (!Apply<kChecked>(values[l], values[r], step.op, result)) {
            continue;
          }
          const bool pupilRight = depth == 0 && r == openLeft_;
          trail_[depth] = {pupilRight ? values[r] : values[l], step.op,
                           pupilRight ? values[l] : values[r], result,
                           depth == 0 && openLeft_ >= 0};
          Values next = values;
          next[i] = result;
          next[j] = next[count - 1];
          if (Walk<kChecked>(next, count - 1, depth + 1)) {
            return true;
          }
        }
      }
    }
    return false;
  }

 private:
  // The last step of a way, the hot spot of the walk: each of the six steps on the last two values
  // is compared with the target through cross products, without working out the step itself.
  bool FinishPair(const Values& values, int depth) {
    using Wide = __int128;
    const Raw& a = values[0];
    const Raw& b = values[1];
    const Wide t = target_;
    const std::int64_t p = a.n * b.d;  // a = p / (a.d b.d)
    const std::int64_t q = b.n * a.d;  // b = q / (a.d b.d)
    // Values here are small (see IsSmall): their products fit in 64 bits; only the products with
    // the target need more.
    const std::int64_t denominators = a.d * b.d;
    const std::int64_t product = a.n * b.n;
    const Wide goal = t * denominators;
    const std::array<bool, kPairSteps.size()> hits = {
        p + q == goal,               // a + b
        product == goal,             // a x b
        p - q == goal,               // a - b
        q - p == goal,               // b - a
        q != 0 && Wide{p} == t * q,  // a : b
        p != 0 && Wide{q} == t * p,  // b : a
    };
    for (std::size_t k = 0; k < kPairSteps.size(); ++k) {
      if (!hits[k]) {
        continue;
      }
      const PairStep& step = kPairSteps[k];
      const Raw& left = step.swapped ? b : a;
      const Raw& right = step.swapped ? a : b;
      Raw result;
      Apply<false>(left, right, step.op, result);
      trail_[depth] = {left, step.op, right, result, false};
      if (Emit(depth + 1)) {
        return true;
      }
    }
    return false;
  }

  bool FitsOpenStep(int l, int r, OpCode op) const {
    if (openLeft_ < 0) {
      return true;
    }
    const bool commutative = IsCommutative(op);
    if (openRight_ >= 0) {
      return (l == openLeft_ && r == openRight_) ||
             (commutative && l == openRight_ && r == openLeft_);
    }
    return l == openLeft_ || (commutative && r == openLeft_);
  }

  bool Emit(int depth) {
    Way way;
    way.stepCount = static_cast<std::uint8_t>(depth);
    for (int k = 0; k < depth; ++k) {
      const TrailStep& t = trail_[k];
      SolutionStep& step = way.steps[k];
      step = {Reduced(t.left), t.op, Reduced(t.right), Reduced(t.result)};
      if (IsCommutative(t.op) && !t.keepOrder && IsLess(step.left, step.right)) {
        std::swap(step.left, step.right);
      }
    }
    return visit_(context_, way);
  }

  std::int64_t target_;
  WayVisitor visit_;
  void* context_;
  int openLeft_ = -1;
  int openRight_ = -1;
  std::array<TrailStep, kMaxWaySteps> trail_{};
};

}  // namespace

Position FreshPosition(const std::array<std::int32_t, 4>& numbers, std::int32_t target) {
  Position position;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    position.values[i] = Fraction{numbers[i], 1};
  }
  position.valueCount = static_cast<std::uint8_t>(numbers.size());
  position.target = target;
  return position;
}

bool ForEachWay(const Position& position, WayVisitor visit, void* context) {
  Walker walker(position, visit, context);
  Values values{};
  bool small = IsSmall(position.target, kSmallTarget);
  for (int i = 0; i < position.valueCount; ++i) {
    const Fraction& v = position.values[i];
    if (v.denominator == 0) {
      return false;  // an undefined value spoils every step made with it
    }
    values[i] = {v.numerator, v.denominator};
    small = small && IsSmall(v.numerator, kSmallValue) && IsSmall(v.denominator, kSmallValue);
  }
  return small ? walker.Walk<false>(values, position.valueCount, 0)
               : walker.Walk<true>(values, position.valueCount, 0);
}

bool HasWay(const Position& position) {
  return ForEachWay(position, [](const Way&) { return true; });
}

bool IsPlainStep(const SolutionStep& step) {
  return step.result.denominator == 1 && step.result.numerator >= 0;
}

bool IsPlainWay(const Way& way) {
  // Plain iterator algorithms: the page's standard library has no ranges versions of them.
  const std::span<const SolutionStep> steps = way.Steps();
  return std::all_of(steps.begin(), steps.end(), IsPlainStep);
}

std::optional<Way> PreferredWay(const Position& position) {
  constexpr int kPlain = 2;
  constexpr int kPupilsOperation = 1;
  constexpr int kBest = kPlain + kPupilsOperation;
  std::optional<Way> best;
  int bestRank = -1;
  ForEachWay(position, [&](const Way& way) {
    const bool keepsOperation =
        !position.open.op || way.stepCount == 0 || way.steps[0].op == *position.open.op;
    const int rank = (IsPlainWay(way) ? kPlain : 0) + (keepsOperation ? kPupilsOperation : 0);
    if (rank > bestRank) {
      best = way;
      bestRank = rank;
    }
    return bestRank == kBest;
  });
  return best;
}

}  // namespace reki
