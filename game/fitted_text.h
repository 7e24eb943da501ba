// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Captions of controls whose size is fixed by the form: a number of three digits or a long step
// must still show whole. The caption keeps the font that the form gives it when it fits, and
// otherwise takes the largest smaller pixel size at which it fits the control's width.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace reki {

void SetFittedText(QLabel* label, const QString& text);
void SetFittedText(QAbstractButton* button, const QString& text);
// For a label that wraps its words: the largest size at which every line fits its rectangle.
void SetFittedWrappedText(QLabel* label, const QString& text);

// A calculator step on its result button, always whole: a false number on the screen would
// contradict the judging, which uses the exact value. A step that would need a small font on one
// line takes two, its result under the rest ("99/98 - 98" over "= -9505/98"). The tool tip and
// the name that a screen reader reads hold the step on one line.
void SetStepCaption(QAbstractButton* button, const QString& step);

}  // namespace reki
