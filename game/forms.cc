// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/forms.h"

#include "platform/application.h"
#include "platform/focus_ring.h"

namespace reki {

Forms::ApplicationStart::ApplicationStart() {
  InstallFocusRing();
  // start_ is the first member, so this runs before any form exists; the main window's creation
  // then appends its version to this title.
  SetApplicationTitle(QStringLiteral("Rekiplus"));
}

Forms::Forms() {
  // In the body every member form already exists, including the dialogs declared after the main
  // window.
  RekitoSpelForm.AttachDialogs(&HelpBox, &MessageForm);
}

}  // namespace reki
