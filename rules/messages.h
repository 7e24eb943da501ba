// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered messages of the game, each in Dutch and English, for the window and the page alike.
// Callers name a message by its number; a number outside the table shows message 0.
#pragma once

#include <string_view>

namespace reki {

inline constexpr int kMessageCount = 16;

// The message texts in UTF-8; lines are separated by '\n'.
std::string_view MessageText(int nr, bool english);

// The message numbers, named after what they say.
enum MessageNr : int {
  kMsgOnbekendeFout = 0,
  kMsgTijdVerstreken = 1,
  kMsgTijdNogNietVerstreken = 2,
  kMsgGetalVergeten = 3,
  kMsgGetalTweeMaal = 4,
  kMsgGetalBuitenBereik = 5,
  kMsgResultaatBuitenBereik = 6,
  kMsgGeenOplossing = 7,
  kMsgAntwoordFout = 8,
  kMsgAntwoordGoed = 9,
  kMsgLeesFout = 10,
  kMsgAlBerekend = 11,
  kMsgInfo = 12,
  kMsgNietAlleOplossingen = 13,
  kMsgVerlaten = 14,
  kMsgAntwoordGoedMetTip = 15,
};

// Kinds of message: a notice with "OK", or a question with "Ja" and "Nee".
enum MessageKind : int { kNotice = 1, kQuestion = 2 };

}  // namespace reki
