// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/complete_search.h"

#include <array>
#include <utility>

#include "engine/raw_fraction.h"
#include "platform/errors.h"

namespace reki {
namespace {

using raw::RawFraction;

// A term that remembers how it was built, for handing a solution out: its numbers and operations
// in the places of a bracket shape (see Shape).
struct BuiltTerm {
  RawFraction value;
  bool plain = true;       // it and every step inside it give a whole number of at least 0
  std::uint8_t size = 1;   // how many numbers it uses
  bool pairFirst = false;  // three numbers: (a o1 b) o2 c rather than c o2 (a o1 b)
  std::array<std::int32_t, 4> numbers{};
  std::array<char, 3> ops{};
  Shape shape = Shape::kTypeI;  // a term of four numbers
};

bool IsPlainValue(const RawFraction& v) {
  return raw::IsDefined(v) && v.n % v.d == 0 && v.n / v.d >= 0;
}

// The shape of a whole expression: x and y together use four numbers.
Shape ShapeOf(const BuiltTerm& x, const BuiltTerm& y) {
  if (x.size == 2) {
    return Shape::kTypeII;
  }
  if (x.size == 3) {
    return x.pairFirst ? Shape::kTypeI : Shape::kTypeIII;
  }
  return y.pairFirst ? Shape::kTypeV : Shape::kTypeIV;
}

template <char op>
BuiltTerm Combine(const BuiltTerm& x, const BuiltTerm& y) {
  BuiltTerm t;
  t.value = raw::Apply<op>(x.value, y.value);
  t.plain = x.plain && y.plain && IsPlainValue(t.value);
  t.size = static_cast<std::uint8_t>(x.size + y.size);
  if (t.size == 2) {
    t.numbers = {x.numbers[0], y.numbers[0], 0, 0};
    t.ops = {op, 0, 0};
  } else if (t.size == 3) {
    const BuiltTerm& pair = x.size == 2 ? x : y;
    t.pairFirst = x.size == 2;
    t.numbers = {pair.numbers[0], pair.numbers[1], (x.size == 1 ? x : y).numbers[0], 0};
    t.ops = {pair.ops[0], op, 0};
  } else if (x.size == 2) {
    t.numbers = {x.numbers[0], x.numbers[1], y.numbers[0], y.numbers[1]};
    t.ops = {x.ops[0], y.ops[0], op};
  } else {
    const BuiltTerm& triple = x.size == 3 ? x : y;
    t.pairFirst = triple.pairFirst;
    t.numbers = {triple.numbers[0], triple.numbers[1], triple.numbers[2],
                 (x.size == 1 ? x : y).numbers[0]};
    t.ops = {triple.ops[0], triple.ops[1], op};
  }
  if (t.size == 4) {
    t.shape = ShapeOf(x, y);
  }
  return t;
}

template <char op>
RawFraction Combine(const RawFraction& x, const RawFraction& y) {
  return raw::Apply<op>(x, y);
}

// Hands every term that one operation makes of x and y, in either order, to emit; stops as soon as
// emit returns true, and then returns true itself.
template <class Term, class Emit>
bool ForEachCombination(const Term& x, const Term& y, Emit& emit) {
  return emit(Combine<'+'>(x, y)) || emit(Combine<'x'>(x, y)) || emit(Combine<'-'>(x, y)) ||
         emit(Combine<'-'>(y, x)) || emit(Combine<':'>(x, y)) || emit(Combine<':'>(y, x));
}

constexpr std::size_t kPairTerms = 6;
constexpr std::size_t kTripleTerms = 3 * kPairTerms * kPairTerms;

template <class Term, std::size_t N>
struct TermList {
  std::array<Term, N> terms;
  std::size_t size = 0;

  bool operator()(Term t) {
    terms[size++] = std::move(t);
    return false;
  }
};

// Hands every term of every expression over the four leaves to emit: each leaf used once, in any
// bracketing. An expression is either a leaf joined to an expression of the other three, or two
// pairs joined; an expression of three is a leaf joined to a pair.
template <class Term, class Emit>
bool ForEachExpression(const std::array<Term, 4>& leaf, Emit& emit) {
  // Default-initialised like `triple` below: each pair's six terms are written before they are
  // read. (Value-initialising this nested array with {} crashes the front end of clang 14, which
  // the fuzz build uses.)
  std::array<std::array<TermList<Term, kPairTerms>, 4>, 4> pairs;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      ForEachCombination(leaf[i], leaf[j], pairs[i][j]);
    }
  }
  const auto pair = [&pairs](int i, int j) -> const auto& {
    return i < j ? pairs[i][j].terms : pairs[j][i].terms;
  };
  for (int single = 0; single < 4; ++single) {
    std::array<int, 3> rest{};
    for (int i = 0, k = 0; i < 4; ++i) {
      if (i != single) {
        rest[k++] = i;
      }
    }
    TermList<Term, kTripleTerms> triple;
    for (int s = 0; s < 3; ++s) {
      for (const Term& x : pair(rest[(s + 1) % 3], rest[(s + 2) % 3])) {
        ForEachCombination(x, leaf[rest[s]], triple);
      }
    }
    for (const Term& x : triple.terms) {
      if (ForEachCombination(x, leaf[single], emit)) {
        return true;
      }
    }
  }
  constexpr std::array<std::array<int, 4>, 3> kPairings = {
      {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};
  for (const auto& [i, j, k, l] : kPairings) {
    for (const Term& x : pair(i, j)) {
      for (const Term& y : pair(k, l)) {
        if (ForEachCombination(x, y, emit)) {
          return true;
        }
      }
    }
  }
  return false;
}

std::array<RawFraction, 4> Leaves(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  for (const std::int32_t n : {a, b, c, d}) {
    if (n < 0 || n > raw::kMaxLeaf) {
      throw RangeCheckError();
    }
  }
  return {raw::Whole(a), raw::Whole(b), raw::Whole(c), raw::Whole(d)};
}

bool Reaches(const std::array<RawFraction, 4>& leaves, std::int32_t target) {
  auto hits = [target](const RawFraction& v) { return raw::Equals(v, target); };
  return ForEachExpression(leaves, hits);
}

}  // namespace

ReachableTargets FindReachableTargets(std::int32_t a, std::int32_t b, std::int32_t c,
                                      std::int32_t d) {
  ReachableTargets reached;
  auto mark = [&reached](const RawFraction& v) {
    if (const auto t = raw::WholeInRange(v, kMaxTarget)) {
      reached.set(*t);
    }
    return false;
  };
  ForEachExpression(Leaves(a, b, c, d), mark);
  return reached;
}

std::optional<Solution> FindAnySolution(std::int32_t a, std::int32_t b, std::int32_t c,
                                        std::int32_t d, std::int32_t target) {
  const std::array<RawFraction, 4> values = Leaves(a, b, c, d);
  if (!Reaches(values, target)) {
    return std::nullopt;
  }
  std::array<BuiltTerm, 4> leaves;
  for (int i = 0; i < 4; ++i) {
    leaves[i].value = values[i];
    leaves[i].numbers[0] = static_cast<std::int32_t>(values[i].n);
  }
  // A solution whose steps all give whole numbers of at least 0 is easiest to follow; take the
  // first of those, or else the first of all.
  std::optional<BuiltTerm> first;
  std::optional<BuiltTerm> firstPlain;
  auto keep = [&first, &firstPlain, target](const BuiltTerm& t) {
    if (raw::Equals(t.value, target)) {
      auto& slot = t.plain ? firstPlain : first;
      if (!slot) {
        slot = t;
      }
    }
    return firstPlain.has_value();
  };
  ForEachExpression(leaves, keep);
  const BuiltTerm& found = firstPlain ? *firstPlain : *first;
  return MakeSolution(found.shape, found.numbers, found.ops);
}

std::vector<HiddenSolution> FindHiddenSolutions(const NumberSet& numbers, std::int32_t target,
                                                const LevelTable& levels) {
  std::vector<HiddenSolution> hidden;
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    if (levels[index] != kImpossibleLevel - 1) {
      continue;
    }
    const auto n = ExerciseNumbers(numbers, UnrankCombination(index));
    if (auto solution = FindAnySolution(n[0], n[1], n[2], n[3], target)) {
      hidden.push_back({index, *solution});
    }
  }
  return hidden;
}

}  // namespace reki
