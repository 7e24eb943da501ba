// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/int_text.h"
#include "rules/spel.h"

namespace reki {

void Spel::WireKeys() {}

// Every screen starts on its first control, so that the keys work at once. A front end gives
// the focus only to a control that it shows enabled, as a tab does: an edit's number is then
// selected and typing replaces it.
void Spel::FocusFirstControl() {
  if (venster.vergeetGetypteGetal) {
    venster.vergeetGetypteGetal();
  }
  switch (SpelStatus) {
    case kBerekenen:
      Scherm().Focus("AnnuleerButton");
      break;
    case kInvoeren:
      Scherm().Focus("GetalEdit1");
      break;
    case kSetKiezen:
      // The grid shows the row that "Selecteer spel" restores.
      Scherm().SetValue("StringGrid1", GekozenRij - 1);
      Scherm().Focus("StringGrid1");
      break;
    case kNiveauKiezen:
      Scherm().Focus("RadioGroup1_" + IntToStr(NiveauKeuze));
      break;
    case kOpgaveMaken:
      Scherm().Focus("G1");
      break;
    case kOplossingTonen:
      Scherm().Focus("OplossingenListBox");
      break;
    case kDocentModus:
      Scherm().Focus("NiveauButton");
      break;
    default:
      break;
  }
}

}  // namespace reki
