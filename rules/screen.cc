// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/screen.h"

#include <algorithm>

namespace reki {

std::optional<StatusScreen> DescribeStatus(int status) {
  const std::optional<std::size_t> column = StatusColumn(status);
  if (!column) {
    return std::nullopt;
  }
  StatusScreen screen{status, {}, kStatusActions[*column]};
  for (const ControlRow& row : kControlTable) {
    const Set value = row.perStatus[*column];
    if (value == Set::kKeep) {
      continue;
    }
    // A control with rows for both properties is one entry, at the place of its first row.
    auto entry =
        std::find_if(screen.controls.begin(), screen.controls.end(),
                     [&row](const ControlState& state) { return state.control == row.control; });
    if (entry == screen.controls.end()) {
      entry = screen.controls.insert(screen.controls.end(), ControlState{row.control, {}, {}});
    }
    (row.property == Property::kVisible ? entry->visible : entry->enabled) = value == Set::kOn;
  }
  return screen;
}

}  // namespace reki
