// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A focus that can be seen: the control that has the keyboard focus carries a thick coloured ring,
// in every window of the program, whatever the window's size.
//
// Buttons and edits get the ring just inside their border, drawn before their caption or text, so
// it never hides a letter; radio buttons get a light orange ground instead. Lists, grids and
// memos, whose lines reach their edges, get the ring just outside, in the margin around them. A
// control without the focus looks exactly as the toolkit's own style draws it. Alt on its own
// takes the menu bar for the arrow keys, and its current item shows.
#pragma once

#include <QColor>

namespace reki {

// Width of the ring in pixels.
inline constexpr int kFocusRingWidth = 3;

// A deep orange, far from the colours of the game (lime, red, blue, the selection's blue) and
// plain on grey, white and blue alike.
inline QColor FocusRingColor() {
  return {230, 110, 0};
}

// A radio button's label fills its height, so a ring would run through its letters: the whole
// button is laid on a light orange instead, under its mark and label.
inline QColor FocusFillColor() {
  return {255, 200, 120};
}

// Makes the application draw the ring. Call once the application object exists; calling it again
// keeps the ring that is installed.
void InstallFocusRing();

}  // namespace reki
