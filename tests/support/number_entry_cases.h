// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a number edit that is left, shared by the tests of the rules and of the window.
#pragma once

#include <cstdint>

#include "rules/messages.h"

namespace reki::testing {

struct NumberEntryCase {
  const char* typed;
  int message;  // -1: none
  const char* shown;
  std::int32_t stored;
};

// Edit 3 left with what was typed in it, while it holds 3 and the set is 1..10.
inline constexpr NumberEntryCase kLeavingEdit3[] = {
    {"0", kMsgGetalBuitenBereik, "", 3},
    {"100", kMsgGetalBuitenBereik, "", 3},
    {"-3", kMsgGetalBuitenBereik, "", 3},
    {"123456", kMsgGetalBuitenBereik, "", 3},  // read as 12345
    {"99", -1, "99", 99},
    {" 17", -1, "17", 17},
    {"+17", -1, "17", 17},
    {"017", -1, "17", 17},
    {"7 ", kMsgGetalVergeten, "3", 3},
    {"7a", kMsgGetalVergeten, "3", 3},
    {"", kMsgGetalVergeten, "3", 3},
    {"7", kMsgGetalTweeMaal, "3", 3},
    {"3", -1, "3", 3},  // unchanged: no error
};

}  // namespace reki::testing
