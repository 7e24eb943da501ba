// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_text.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

namespace reki {
namespace {

// One text StrToInt must accept, with the value it must return for it.
struct Accepted {
  const char* text;
  std::int32_t value;
};

TEST(StrToIntTest, ReadsSignedDecimalAndHexWithLeadingBlanks) {
  // Only spaces may lead, a sign may come before '$', and leading zeros are skipped. The minimum
  // is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Accepted cases[] = {
      {"0", 0},
      {"7", 7},
      {"+7", 7},
      {" 7", 7},
      {"   -12", -12},
      {"07", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$1F", 31},
      {"-$10", -16},
      {"00000000000000000000012", 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << "text '" << c.text << "'";
  }
}

// A trailing blank, a leading tab, one past either end of the int32 range, a doubled sign and a
// "0x" prefix are each refused. The message quotes the text as given, even when it is empty.
TEST(StrToIntTest, RefusesAnythingElseNamingTheWholeText) {
  const char* refused[] = {
      "",    " ",   "+",   "-",  "7 ",  "7a",         "a7",          "1.5",
      "1,5", "1e3", "$",   "$G", "\t7", "2147483648", "-2147483649", "99999999999999999999",
      "--1", "+-1", "0x10"};
  for (const char* text : refused) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(IntToStrTest, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-9407), "-9407");
  EXPECT_EQ(IntToStr(941094), "941094");
}

}  // namespace
}  // namespace reki
