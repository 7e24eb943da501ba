// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/packing.h"

#include "platform/int_text.h"

namespace reki {
namespace {

constexpr int kDigitBase = 48;           // '0'
constexpr int kCodeBase = 32;            // ' '
constexpr std::size_t kTargetPos = 10;   // 0-based position 11
constexpr std::size_t kLastPos = 189;    // 0-based position 190
constexpr int kPairChars = 178;          // positions 12..189
constexpr int kLevelsPerTargetRow = 13;  // B[11] = 32 + target div 80 + 13 * L[1]
constexpr int kTargetLowBase = 80;
// A level code (0..5) is one digit in base 6: two of them share a character.
constexpr int kLevelBase = 6;
// A level code must be one base-6 digit, so two codes fit one pair value 0..35.
static_assert(kLevelBase == kLevelCount, "one digit of the packing per level");
constexpr int kHighestLevelCode = kLevelBase - 1;
constexpr int kHighestPairCode = kLevelBase * kLevelBase - 1;
// 999 div 80 is 12, so the high part of a target takes 0..12 and a row of 13 leaves room for it
// below the level code.
constexpr int kHighestTargetHigh = 999 / kTargetLowBase;

char Char(int code) {
  return static_cast<char>(code);
}
// Through unsigned char, so characters above 127 give 128..255 rather than negative codes in the
// range checks.
int Code(char c) {
  return static_cast<unsigned char>(c);
}

bool InRange(char c, int low, int high) {
  return Code(c) >= low && Code(c) <= high;
}

// Level code of combination number n (1..715).
int L(const LevelTable& levels, int n) {
  return levels[n - 1];
}

}  // namespace

PackedResults PackResults(const GradedSet& set) {
  PackedResults packed{std::string(kPackedLength, ' '), std::string(kPackedLength, ' ')};
  for (int i = 0; i < kNumberCount; ++i) {
    packed.a[i] = Char(kDigitBase + set.numbers[i] % 10);
    // 47 packs as '7' in A and '4' in B.
    packed.b[i] = Char(kDigitBase + set.numbers[i] / 10);
  }
  const LevelTable& lv = set.levels;
  packed.a[kTargetPos] = Char(kCodeBase + set.target % kTargetLowBase);
  // Target 999: A gets 32 + 39, B gets 32 + 12 + 13 times the level code, at most 109 with code 5.
  packed.b[kTargetPos] =
      Char(kCodeBase + set.target / kTargetLowBase + kLevelsPerTargetRow * L(lv, 1));
  for (int k = 1; k <= kPairChars; ++k) {
    // Character k covers numbers 4k - 2 .. 4k + 1: k = 1 holds 2, 3 in A and 4, 5 in B, and k =
    // 178 holds 710..713, so with number 1 beside the target 713 codes precede the last position.
    packed.a[kTargetPos + k] = Char(kCodeBase + L(lv, 4 * k - 2) + kLevelBase * L(lv, 4 * k - 1));
    packed.b[kTargetPos + k] = Char(kCodeBase + L(lv, 4 * k) + kLevelBase * L(lv, 4 * k + 1));
  }
  // Numbers 714 and 715 are single digits '0'..'5'.
  packed.a[kLastPos] = Char(kDigitBase + L(lv, 714));
  packed.b[kLastPos] = Char(kDigitBase + L(lv, 715));
  return packed;
}

std::optional<GradedSet> UnpackResults(const PackedResults& packed) {
  const std::string& a = packed.a;
  const std::string& b = packed.b;
  if (a.size() != kPackedLength || b.size() != kPackedLength) {
    return std::nullopt;
  }
  // Every character is range-checked before any is decoded, so no decoded code can exceed its
  // digit.
  for (std::size_t i = 0; i < kNumberCount; ++i) {
    if (!InRange(a[i], '0', '9') || !InRange(b[i], '0', '9')) {
      return std::nullopt;
    }
  }
  if (!InRange(a[kTargetPos], kCodeBase, kCodeBase + kTargetLowBase - 1) ||
      !InRange(b[kTargetPos], kCodeBase,
               kCodeBase + kHighestTargetHigh + kLevelsPerTargetRow * kHighestLevelCode)) {
    return std::nullopt;
  }
  for (int k = 1; k <= kPairChars; ++k) {
    if (!InRange(a[kTargetPos + k], kCodeBase, kCodeBase + kHighestPairCode) ||
        !InRange(b[kTargetPos + k], kCodeBase, kCodeBase + kHighestPairCode)) {
      return std::nullopt;
    }
  }
  if (!InRange(a[kLastPos], kDigitBase, kDigitBase + kHighestLevelCode) ||
      !InRange(b[kLastPos], kDigitBase, kDigitBase + kHighestLevelCode)) {
    return std::nullopt;
  }

  GradedSet set;
  for (int i = 0; i < kNumberCount; ++i) {
    set.numbers[i] = (Code(a[i]) - kDigitBase) + 10 * (Code(b[i]) - kDigitBase);
  }
  const int high = Code(b[kTargetPos]) - kCodeBase;
  // The high part of the target is below 13, so % and / split B exactly; A can still give 12 x 80
  // + 79 = 1039, which the check below refuses.
  set.target = (high % kLevelsPerTargetRow) * kTargetLowBase + (Code(a[kTargetPos]) - kCodeBase);
  LevelTable& lv = set.levels;
  lv[0] = static_cast<std::uint8_t>(high / kLevelsPerTargetRow);
  for (int k = 1; k <= kPairChars; ++k) {
    const int pa = Code(a[kTargetPos + k]) - kCodeBase;
    const int pb = Code(b[kTargetPos + k]) - kCodeBase;
    // Four level codes per pair of characters, after the one beside the target.
    const std::size_t first = (4 * static_cast<std::size_t>(k)) - 3;
    // k = 1 fills lv[1..4], combination numbers 2..5, as PackResults put them.
    lv[first] = static_cast<std::uint8_t>(pa % kLevelBase);
    lv[first + 1] = static_cast<std::uint8_t>(pa / kLevelBase);
    lv[first + 2] = static_cast<std::uint8_t>(pb % kLevelBase);
    lv[first + 3] = static_cast<std::uint8_t>(pb / kLevelBase);
  }
  lv[713] = static_cast<std::uint8_t>(Code(a[kLastPos]) - kDigitBase);
  lv[714] = static_cast<std::uint8_t>(Code(b[kLastPos]) - kDigitBase);

  // The level codes are already bounded by the checks above; digits '0', '0' give a number 0,
  // which IsValidNumberSet refuses.
  if (!IsValidNumberSet(set.numbers) || set.target < kMinTarget || set.target > kMaxTarget) {
    return std::nullopt;
  }
  return set;
}

std::string SetNaam(const NumberSet& numbers, std::int32_t target) {
  // Every number, the last included, is followed by ':'.
  std::string name = IntToStr(target) + ";";
  for (const std::int32_t n : numbers) {
    name += IntToStr(n) + ":";
  }
  return name;
}

SetNameParts SplitSetNaam(std::string_view name) {
  SetNameParts parts;
  auto take = [&name](char separator) {
    const std::size_t p = name.find(separator);
    // "24;1:2" gives target "24", number "1", then nine empty pieces, since "2" has no ':' after
    // it; text after the last ':' is never kept.
    if (p == std::string_view::npos) {
      return std::string();  // the text stays whole for the next piece
    }
    std::string piece(name.substr(0, p));
    name.remove_prefix(p + 1);
    return piece;
  };
  parts.target = take(';');
  for (auto& number : parts.numbers) {
    number = take(':');
  }
  return parts;
}

}  // namespace reki
