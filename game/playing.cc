// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPushButton>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {

// The calculator and its hint: each press goes to the rules as the press of its button.
void TRekitoSpelForm::WirePlaying() {
  for (QPushButton* button :
       {ui_->G1, ui_->G2, ui_->G3, ui_->G4, ui_->PlusButton, ui_->MinButton, ui_->MaalButton,
        ui_->DeelButton, ui_->R1, ui_->R2, ui_->R3, ui_->FoutButton, ui_->TipButton}) {
    OnClick(button,
            [this, button] { spel_.Act(Action::Press(button->objectName().toStdString())); });
  }
}

}  // namespace reki
