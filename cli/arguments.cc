// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <algorithm>
#include <limits>

#include "engine/grading.h"
#include "platform/errors.h"
#include "platform/int_text.h"

namespace reki::cli {
namespace {

// Builds the refusal for a wrong count, e.g. wanted 10 and given 3 give "10 getallen verwacht, 3
// gekregen".
std::string CountMessage(std::size_t wanted, std::size_t given) {
  return std::to_string(wanted) + " getallen verwacht, " + std::to_string(given) + " gekregen";
}

}  // namespace

// Only a ConvertError from StrToInt becomes a UsageError naming what and quoting the text, e.g.
// "getal 'x1' is geen geheel getal"; other exceptions pass through.
std::int32_t ParseWholeNumber(const std::string& text, const std::string& what) {
  try {
    return StrToInt(text);
  } catch (const ConvertError&) {
    throw UsageError(what + " '" + text + "' is geen geheel getal");
  }
}

std::int32_t ParseTarget(const std::string& text) {
  const std::int32_t target = ParseWholeNumber(text, "resultaat");
  // The range message quotes the text as typed, not the parsed value.
  if (target < kMinTarget || target > kMaxTarget) {
    throw UsageError("resultaat " + text + " ligt niet tussen 1 en 999");
  }
  return target;
}

std::int32_t ParseBaseNumber(const std::string& text) {
  const std::int32_t number = ParseWholeNumber(text, "getal");
  if (number < kMinNumber || number > kMaxNumber) {
    throw UsageError("getal " + text + " ligt niet tussen 1 en 99");
  }
  return number;
}

std::array<std::int32_t, 4> ParseExercise(const std::vector<std::string>& texts) {
  if (texts.size() != 4) {
    throw UsageError(CountMessage(4, texts.size()));
  }
  std::array<std::int32_t, 4> numbers{};
  // The texts are parsed in order, so the first bad one is reported; repeats are not checked here.
  std::transform(texts.begin(), texts.end(), numbers.begin(), ParseBaseNumber);
  return numbers;
}

NumberSet ParseNumberSet(const std::vector<std::string>& texts) {
  if (texts.size() != kNumberCount) {
    throw UsageError(CountMessage(kNumberCount, texts.size()));
  }
  NumberSet numbers{};
  for (int i = 0; i < kNumberCount; ++i) {
    numbers[i] = ParseBaseNumber(texts[i]);
    // Each number is sought only among those before it, so the second occurrence is named: for 5 7
    // 5 the check at i = 2 finds 5 among the first two and reports "getal 5 komt twee keer voor".
    if (std::find(numbers.begin(), numbers.begin() + i, numbers[i]) != numbers.begin() + i) {
      throw UsageError("getal " + texts[i] + " komt twee keer voor");
    }
  }
  return numbers;
}

int ParseLevel(const std::string& text) {
  const std::int32_t level = ParseWholeNumber(text, "niveau");
  // The upper bound is exclusive, so kImpossibleLevel itself is refused.
  if (level < 1 || level >= kImpossibleLevel) {
    throw UsageError("niveau " + text + " ligt niet tussen 1 en 5");
  }
  return level;
}

std::int32_t ParseWorksheetCount(const std::string& text) {
  const std::int32_t count = ParseWholeNumber(text, "aantal");
  if (count < 1 || count > kMaxWorksheetCount) {
    throw UsageError("aantal " + text + " ligt niet tussen 1 en " +
                     std::to_string(kMaxWorksheetCount));
  }
  return count;
}

std::uint32_t ParseSeed(const std::string& text) {
  constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();
  // Checked by hand, not through ParseWholeNumber: digits only, so signs and spaces are refused,
  // and at most ten, so stoull cannot overflow before the comparison with the 32-bit maximum;
  // "4294967296" passes the digit test but fails that comparison.
  const bool digits =
      !text.empty() && text.size() <= 10 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoull(text) > kMaxSeed) {
    throw UsageError("seed '" + text + "' is geen geheel getal van 0 tot en met " +
                     std::to_string(kMaxSeed));
  }
  return static_cast<std::uint32_t>(std::stoull(text));
}

WorksheetOrder ParseWorksheetOrder(const std::string& text) {
  // The names match exactly and case-sensitively; "random" keeps the drawn order.
  if (text == "random") {
    return WorksheetOrder::kDrawn;
  }
  if (text == "difficulty") {
    return WorksheetOrder::kDifficulty;
  }
  throw UsageError("volgorde '" + text +
                   "' bestaat niet: kies difficulty (makkelijkste eerst) of random");
}

}  // namespace reki::cli
