// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a level and drawing an exercise: the window passes the presses on to the rules.
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {

void TRekitoSpelForm::WireChoosing() {
  // Opening the menu presses it first, so that its check marks are right before the items appear.
  connect(ui_->NiveauKiezen1, &QMenu::aboutToShow, this, Guarded([this] {
            spel_.Act(Action::Press("NiveauKiezen1"));
            DrawRules();
          }));
  const QList<QAction*> levelItems = ui_->NiveauKiezen1->actions();
  for (QAction* item : levelItems) {
    OnTrigger(item,
              [this, name = item->objectName().toStdString()] { spel_.Act(Action::Press(name)); });
  }
  // A choice by the user or by code; the choice that the rules drew themselves is theirs already.
  connect(ui_->RadioGroup1Buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked && id != spel_.NiveauKeuze) {
      RunGuarded([this, id] {
        spel_.Act(Action::Press("RadioGroup1Buttons", id));
        DrawRules();
      });
    }
  });
  OnClick(ui_->OpgaveSelectButton, [this] { spel_.Act(Action::Press("OpgaveSelectButton")); });
  OnTrigger(ui_->OpgaveKiezen1, [this] { spel_.Act(Action::Press("OpgaveKiezen1")); });
  QLineEdit* const exercise[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
  for (std::size_t i = 0; i < spel_.Opgave.size(); ++i) {
    QLineEdit* edit = exercise[i];
    connect(edit, &QLineEdit::textChanged, this, [this, edit, i](const QString& text) {
      const std::string typed = text.toStdString();
      // The text that the rules drew is theirs already.
      if (typed != spel_.Opgave[i]) {
        RunGuarded([this, edit, typed] {
          spel_.Act(Action::Type(edit->objectName().toStdString(), typed));
          DrawRules();
        });
      }
    });
  }
}

void TRekitoSpelForm::RadioGroup1Click() {
  spel_.RadioGroup1Click();
  DrawRules();
}

bool TRekitoSpelForm::KiesMakkelijksteNiveau() {
  const bool found = spel_.KiesMakkelijksteNiveau();
  DrawRules();
  return found;
}

void TRekitoSpelForm::ZetOpgave(const std::array<std::int32_t, 4>& numbers) {
  spel_.ZetOpgave(numbers);
  DrawRules();
}

}  // namespace reki
