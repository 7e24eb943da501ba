// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_text.h"

#include <limits>

#include "platform/errors.h"

namespace reki {
namespace {

// Returns -1 for any character that is no digit of base, so 'a' in base 10 gives 10, which is not
// below 10, and is refused.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::size_t pos = 0;
  // Only spaces are skipped, not tabs.
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  int base = 10;
  // The '$' comes after the sign, so "-$10" gives -16, while "$-10" throws.
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  }
  // Nothing after the blanks, sign or '$' throws, as for "", "  -" or "$".
  if (pos == text.size()) {
    throw ConvertError(text);
  }
  // The magnitude may reach 2^31 for the most negative number; anything beyond stops the scan.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const int digit = DigitValue(text[pos], base);
    if (digit < 0) {
      throw ConvertError(text);
    }
    magnitude = magnitude * base + digit;
    // Checked after each digit, the magnitude never grows past kLimit * 16 + 15, well inside 64
    // bits.
    if (magnitude > kLimit) {
      throw ConvertError(text);
    }
  }
  // 2^31 is accepted only with '-': "-2147483648" gives the most negative number, "2147483648"
  // throws.
  if (!negative && magnitude == kLimit) {
    throw ConvertError(text);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::string IntToStr(std::int64_t value) {
  // std::to_string writes no '+' and no leading zeros.
  return std::to_string(value);
}

}  // namespace reki
