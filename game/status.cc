// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "game/fitted_text.h"
#include "game/reki_form.h"
#include "platform/guard.h"
#include "platform/int_text.h"
#include "rules/screen.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

// The objects that a row of the control table names.
QList<QObject*> ControlsNamed(QObject* window, std::string_view name) {
  const QString text = QString::fromLatin1(name.data(), static_cast<int>(name.size()));
  if (!text.endsWith(u'*')) {
    return {window->findChild<QObject*>(text)};
  }
  const QString prefix = text.chopped(1);
  QList<QObject*> matching;
  for (QObject* child : window->findChildren<QObject*>()) {
    if (child->objectName().startsWith(prefix)) {
      matching.append(child);
    }
  }
  return matching;
}

void Apply(QObject* control, Property property, bool on) {
  // A submenu of the menu bar is shown or hidden through its entry in the bar.
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    control = menu->menuAction();
  }
  if (auto* action = qobject_cast<QAction*>(control)) {
    property == Property::kVisible ? action->setVisible(on) : action->setEnabled(on);
  } else if (auto* timer = qobject_cast<Timer*>(control)) {
    timer->SetEnabled(on);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    property == Property::kVisible ? widget->setVisible(on) : widget->setEnabled(on);
  }
}

}  // namespace

// The caption that the window gave a button, for the rules that read it back.
void TRekitoSpelForm::NoteText(QAbstractButton* button) {
  ControlView drawn;
  drawn.text = button->text().toStdString();
  spel_.Scherm().Note(button->objectName().toStdString(), drawn);
}

void TRekitoSpelForm::ZetSpelStatus(int status) {
  const std::optional<StatusScreen> screen = DescribeStatus(status);
  // Check first, then switch: a number being typed is checked while the screen that it belongs to
  // still shows, not from under a half-switched window when its panel goes.
  if (screen && status != kInvoeren) {
    VerlaatGetalEdit();
  }
  SpelStatus = status;
  spel_.WisTip();
  if (!screen) {
    ShowPlainMessage(QStringLiteral("SpelStatus : Onjuiste Invoer: ") + QString::number(status));
    return;
  }
  for (const ControlState& state : screen->controls) {
    for (QObject* control : ControlsNamed(this, state.control)) {
      if (state.visible) {
        Apply(control, Property::kVisible, *state.visible);
      }
      if (state.enabled) {
        Apply(control, Property::kEnabled, *state.enabled);
      }
    }
    // The calculator's rules read back what the status did to its buttons and the clock.
    ControlView drawn;
    drawn.visible = state.visible;
    drawn.enabled = state.enabled;
    spel_.Scherm().Note(state.control, drawn);
  }

  const StatusActions& actions = screen->actions;
  if (actions.plaatjesLeft) {
    ui_->PlaatjesPanel->move(*actions.plaatjesLeft, ui_->PlaatjesPanel->y());
  }
  QPushButton* const numberButtons[] = {ui_->G1, ui_->G2, ui_->G3, ui_->G4};
  QLineEdit* const exercise[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
  QLabel* const pictures[] = {ui_->PlaatjeLabel1, ui_->PlaatjeLabel2, ui_->PlaatjeLabel3,
                              ui_->PlaatjeLabel4};
  switch (actions.captions) {
    case Captions::kUntouched:
      break;
    case Captions::kEmptyCalculator:
    case Captions::kExercise: {
      // The answer is as empty as the calculator now shows it. Closing the teacher panel comes
      // here too: the panel may have put another exercise on the buttons, so the steps made
      // before it opened are not kept.
      spel_.BeginAntwoord();
      const bool playing = actions.captions == Captions::kExercise;
      for (int i = 0; i < 4; ++i) {
        numberButtons[i]->setText(playing ? exercise[i]->text() : QString());
        NoteText(numberButtons[i]);
      }
      for (QPushButton* result : {ui_->R1, ui_->R2, ui_->R3}) {
        SetStepCaption(result, QString());
        NoteText(result);
      }
      if (playing) {
        for (int i = 0; i < 4; ++i) {
          SetFittedText(pictures[i], exercise[i]->text());
        }
        SetFittedText(ui_->QuotumLabel1, ui_->QuotumEdit->text());
      }
      break;
    }
    case Captions::kRandomPictures:
      for (QLabel* picture : pictures) {
        SetFittedText(picture, QString::number(Getallen[Willekeurig.Next(kNumberCount)]));
      }
      SetFittedText(ui_->QuotumLabel1, ui_->QuotumEdit->text());
      break;
  }
  if (actions.resetGridPick) {
    GekozenRij = 1;
    // The pick is highlighted: the row that a person sees chosen is the row restored.
    ui_->StringGrid1->setCurrentCell(GekozenRij - 1, 0);
  }
  if (actions.levelChoice) {
    ui_->InfoPanel->setVisible(EersteNiveauKeuze);
    ui_->GoedFoutPanel->setVisible(!EersteNiveauKeuze);
    EersteNiveauKeuze = false;
    if (!HeeftTrekbareOpgaven(ui_->RadioGroup1Buttons->checkedId() + 1)) {
      ToonGeenOpgaven();
    }
  }
  FocusFirstControl();
}

}  // namespace reki
