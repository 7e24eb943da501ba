// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a number on the calculator: the digits typed so far are matched against the captions of
// the number buttons that can still be pressed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reki {

// A typed digit that could also begin a longer number ("1" while "12" is on a button too) waits
// for a second one for kDigitWaitTicks ticks of the timer "DigitTimer", which a front end runs
// every kDigitTickMs while the rules enable it. Any other key ends the wait at once.
inline constexpr int kDigitTickMs = 100;
inline constexpr int kDigitWaitTicks = 12;
inline constexpr int kDigitWaitMs = kDigitTickMs * kDigitWaitTicks;

struct TypedNumber {
  enum Kind {
    kPress,    // exactly one number fits: press its button now
    kWait,     // a longer number begins with the digits: wait for the next digit
    kNoMatch,  // no button shows these digits
  };
  Kind kind;
  // The first button whose caption is exactly the typed digits, or -1.
  int button;
};

// captions: the captions of the number buttons in their order, empty for a button that cannot be
// pressed any more. A number shown twice is pressed on its first button that is left.
TypedNumber MatchTypedNumber(const std::vector<std::string>& captions, std::string_view typed);

}  // namespace reki
