// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A bound on the time of work that might hang (a read that blocks on a pipe, a read without end),
// so that such a test fails instead of stopping the whole run. The bound is generous: it catches a
// hang, never a slow machine.
#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace reki::testing {

inline constexpr std::chrono::seconds kHangBound{60};

// Runs work on a thread of its own and gives its result, or nothing when it has not ended within
// the bound; a thread that hangs is left behind. work must own everything it uses (capture by
// value), as it may outlive the caller. What work throws is thrown here.
template <class Work>
auto WithinTimeBound(Work work, std::chrono::seconds bound = kHangBound)
    -> std::optional<decltype(work())> {
  using Result = decltype(work());
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> result = promise->get_future();
  std::thread([promise, work = std::move(work)]() mutable {
    try {
      promise->set_value(work());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  }).detach();
  if (result.wait_for(bound) != std::future_status::ready) {
    return std::nullopt;
  }
  return result.get();
}

}  // namespace reki::testing
