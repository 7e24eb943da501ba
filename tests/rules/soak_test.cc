// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules alone under random play. Deterministic by seed, so a failure can be replayed:
//   REKIPLUS_SOAK_SEED=n REKIPLUS_SOAK_ACTIONS=m build/tests/rules/rules_test
//   --gtest_filter='Rules*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/rules_soak.h"

namespace reki {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

TEST(RulesSoakTest, RandomActionsInEveryStatusKeepTheGameConsistent) {
  const int seed = EnvironmentNumber("REKIPLUS_SOAK_SEED", 20261213);
  const int actions = EnvironmentNumber("REKIPLUS_SOAK_ACTIONS", 50000);
  testing::RulesSoak soak(static_cast<std::uint64_t>(seed), REKI_MAIN_FORM);

  const auto broken = soak.Run(actions);
  EXPECT_FALSE(broken) << "seed " << seed << ", " << *broken;

  std::string visited;
  for (const auto& [status, count] : soak.Statuses()) {
    visited += " " + std::to_string(status) + ":" + std::to_string(count);
  }
  std::printf(
      "rules soak: seed %d, %d actions, %d questions answered, score %d right / %d shown; "
      "actions ending in status%s\n",
      seed, actions, soak.Answered(), soak.Game().GoedAantal, soak.Game().FoutAantal,
      visited.c_str());
}

}  // namespace
}  // namespace reki
