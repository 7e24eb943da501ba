// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStyleHints>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {

void TRekitoSpelForm::WireSetAnalysis() {
  OnClick(ui_->BerekenButton, [this] { spel_.Act(Action::Press("BerekenButton")); });
  OnTrigger(ui_->Bereken1, [this] { spel_.Act(Action::Press("Bereken1")); });
  OnClick(ui_->AnnuleerButton, [this] { spel_.Act(Action::Press("AnnuleerButton")); });
  OnTrigger(ui_->Annuleren1, [this] { spel_.Act(Action::Press("Annuleren1")); });
}

// Only computing a set wants idle time; each turn of the event loop gives the rules one slice.
// The computing starts once its notice (if any) is answered, so its press is measured from there:
// the press that closed the notice may be doubled as well.
void TRekitoSpelForm::FollowIdleWish() {
  if (spel_.WilRekentijd == idleWished_) {
    return;
  }
  idleWished_ = spel_.WilRekentijd;
  if (!idleWished_) {
    Idle.Remove();
    return;
  }
  computingAsked_.start();
  Idle.Install([this] {
    const int shown = ui_->WachtGauge->value();
    spel_.Act(Action::Idle());
    DrawRules();
    // The gauge moves at once, as the computing goes on in the next turn.
    if (ui_->WachtGauge->value() != shown) {
      ui_->WachtGauge->repaint();
    }
  });
}

// A set is computed in a fraction of a second, often before the second press of a double click or
// of Enter pressed twice comes. That press would then land on "Annuleren" or on the level choice,
// on "Opgave kiezen" or the focused level, and start the clock on an exercise nobody asked for. So
// within the double-click time of the press that started the computing, presses on the new screen
// are dropped; any other input ends the gesture.
bool TRekitoSpelForm::SecondPressOfComputing(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (!computingAsked_.isValid() || widget == nullptr) {
    return false;
  }
  const QEvent::Type type = event->type();
  const bool mousePress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (!mousePress && type != QEvent::KeyPress) {
    return false;
  }
  const int key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
  const bool pressKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  // Input in another window, such as an open menu of this one, is another gesture.
  const bool sameGesture =
      widget->window() == this &&
      computingAsked_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
      SpelStatus != kInvoeren;
  if (sameGesture && (mousePress || pressKey)) {
    // The gesture goes on: a double click may bring a press and then its double-click event.
    return true;
  }
  computingAsked_.invalidate();
  return false;
}

}  // namespace reki
