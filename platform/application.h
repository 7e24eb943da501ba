// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's services: its title (the caption of the game's own message boxes and
// of the error box, and the name of the main window in the task bar) and the pixel sizes of the
// form definitions' fonts.
#pragma once

#include <QString>

class QWidget;

namespace reki {

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Form definitions give font sizes in pixels, as the dynamic property "fontPixelSize" of a widget
// (Designer's own font property only knows points). Applies them to root and all its children.
void ApplyPixelFontSizes(QWidget* root);

// Places a top-level window in the middle of its screen.
void CenterOnScreen(QWidget* window);

// Moves a top-level window that reaches past the edge of its screen's available area back into
// it, title bar included; a window larger than the area keeps its top left corner (its title bar
// and menu) on the screen. A window that lies inside stays where it is.
void KeepOnScreen(QWidget* window);

// Qt's own texts (the context menu of an edit: "Undo", "Paste", ...) in Dutch, as all the game's
// texts, whatever the user's language: Qt's translation from the system's folder (on Debian the
// package qt6-translations-l10n). False when it is not there; those texts then stay English.
bool UseDutchQtTexts();

}  // namespace reki
