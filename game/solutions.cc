// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidget>
#include <QPushButton>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "platform/clipboard.h"
#include "ui_rekitospelform.h"

namespace reki {

// The solutions and the teacher panel: each press and each chosen entry goes to the rules.
void TRekitoSpelForm::WireSolutions() {
  for (QPushButton* button : {ui_->OplossingButton, ui_->RekenButton, ui_->NiveauButton}) {
    OnClick(button,
            [this, button] { spel_.Act(Action::Press(button->objectName().toStdString())); });
  }
  for (QAction* item : {ui_->Oplossing1, ui_->Docent1}) {
    OnTrigger(item, [this, item] { spel_.Act(Action::Press(item->objectName().toStdString())); });
  }
  OnSelect(ui_->ListBox1, [this] {
    spel_.Act(
        Action::Press("ListBox1", ui_->ListBox1->row(ui_->ListBox1->selectedItems().front())));
  });
  OnSelect(ui_->OplossingenListBox, [this] { OplossingenListBoxClick(); });
}

void TRekitoSpelForm::OplossingenListBoxClick() {
  const QList<QListWidgetItem*> selected = ui_->OplossingenListBox->selectedItems();
  if (!selected.isEmpty()) {
    PutOnClipboard(selected.front()->text());
  }
}

}  // namespace reki
