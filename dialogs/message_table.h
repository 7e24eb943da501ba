// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's numbered messages as the window shows them.
#pragma once

#include <QString>

#include "rules/messages.h"

namespace reki {

inline QString MessageQText(int nr, bool english) {
  const std::string_view text = MessageText(nr, english);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace reki
