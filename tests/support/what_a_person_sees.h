// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees of a control in the main window: whether something else lies over it, so
// that a click on it reaches another widget, and whether its text shows whole.
#pragma once

#include <QString>

class QWidget;

namespace reki::testing {

// The widget that a click at the middle of control reaches, if it is neither control nor a part
// of it (a list's viewport); nullptr when nothing covers the control.
QWidget* CoveredBy(QWidget* control);

// How many pixels the text of a label, push or radio button or line edit needs beyond the width
// that the control gives it, in the control's font (a label that wraps its words: beyond its
// height); 0 when the text shows whole.
int TextOverflow(QWidget* control);

// The contrast ratio (1 to 21) between the text of a control as it is drawn and its background:
// inside the control's frame, the colour drawn most against the one that differs most from it.
double TextContrast(QWidget* control);

// The control's class, name and text, for a failure message.
QString Describe(QWidget* control);

}  // namespace reki::testing
