// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How many player actions a second the rules take alone, under the random play of the rules soak
// (its invariant checks included):
//   build/bench/rules_soak_bench [ACTIONS]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/rules_soak.h"

int main(int argc, char** argv) {
  const int actions = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
  reki::testing::RulesSoak soak(20261213, REKI_MAIN_FORM);
  const auto start = std::chrono::steady_clock::now();
  const auto broken = soak.Run(actions);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (broken) {
    std::fprintf(stderr, "rules_soak_bench: %s\n", broken->c_str());
    return 1;
  }
  std::printf("rules soak: %d actions in %.3f s, %.0f actions a second\n", actions, took.count(),
              actions / took.count());
  return 0;
}
