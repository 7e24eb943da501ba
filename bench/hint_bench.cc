// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Run: build/bench/hint_bench
// How long a hint takes, for every exercise of two sets: from the start, with each number as the
// open step's operand, and after every first step and every pair of first and second steps (dead
// ends included). Prints the median and the slowest position of each set; a hint should answer
// within a frame (16 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/hint.h"
#include "engine/number_set.h"

namespace reki {
namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
  double micros;
  Position position;
};

// The fastest of a few runs: a run that the scheduler interrupts on a shared machine says nothing
// about the hint.
double TimeHint(const Position& position) {
  constexpr int kRuns = 3;
  double fastest = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    volatile bool found = HintStep(position).has_value();
    (void)found;
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    fastest = run == 0 ? micros : std::min(fastest, micros);
  }
  return fastest;
}

// Every position one step further: each pair of free values with each operation.
std::vector<Position> NextPositions(const Position& from) {
  std::vector<Position> next;
  for (int i = 0; i < from.valueCount; ++i) {
    for (int j = 0; j < from.valueCount; ++j) {
      for (const char op : {'+', '-', 'x', ':'}) {
        const Fraction result = Calculate(from.values[i], from.values[j], op);
        if (i == j || result.denominator == 0) {
          continue;
        }
        Position p = from;
        p.valueCount = 0;
        for (int k = 0; k < from.valueCount; ++k) {
          if (k != i && k != j) {
            p.values[p.valueCount++] = from.values[k];
          }
        }
        p.values[p.valueCount++] = result;
        next.push_back(p);
      }
    }
  }
  return next;
}

void MeasureSet(const char* name, const NumberSet& numbers, std::int32_t target) {
  std::vector<Timing> timings;
  const auto measure = [&timings](const Position& p) { timings.push_back({TimeHint(p), p}); };
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    const Position fresh =
        FreshPosition(ExerciseNumbers(numbers, UnrankCombination(index)), target);
    measure(fresh);
    for (int i = 0; i < fresh.valueCount; ++i) {
      Position open = fresh;
      open.open.left = fresh.values[i];
      measure(open);
    }
    for (const Position& one : NextPositions(fresh)) {
      measure(one);
      for (const Position& two : NextPositions(one)) {
        measure(two);
      }
    }
  }
  std::sort(timings.begin(), timings.end(),
            [](const Timing& a, const Timing& b) { return a.micros < b.micros; });
  const Timing& worst = timings.back();
  std::string values;
  for (int i = 0; i < worst.position.valueCount; ++i) {
    values += FractionText(worst.position.values[i]) + ' ';
  }
  std::printf("%-28s target %3d: %7zu positions, median %7.2f us, slowest %8.2f us (%sfor %d)\n",
              name, target, timings.size(), timings[timings.size() / 2].micros, worst.micros,
              values.c_str(), target);
}

}  // namespace
}  // namespace reki

int main() {
  reki::MeasureSet("1 2 3 4 5 6 7 8 9 10", reki::kDefaultNumbers, 24);
  reki::MeasureSet("3 7 12 19 25 31 44 58 77 99", {3, 7, 12, 19, 25, 31, 44, 58, 77, 99}, 997);
  return 0;
}
