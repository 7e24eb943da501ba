// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/random.h"

#include <chrono>

#include "platform/errors.h"

namespace reki {

Random::Random() {
  SeedFromClock();
}

void Random::SeedFromClock() {
  // The seed is the clock's current tick count, cast to 64 bits, so two generators seeded within
  // the same tick draw the same numbers.
  engine_.seed(static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int Random::Next(int n) {
  if (n < 1) {
    // Below 1 the range 0..n-1 would be empty, so it throws instead.
    throw ListIndexError();
  }
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace reki
