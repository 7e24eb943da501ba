// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting controls to the main window's handlers, each call under the error guard.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>

#include "game/reki_form.h"
#include "platform/guard.h"

namespace reki {

// A digit typed on the calculator that still waits for a second one came before the click: it is
// taken first, and the click is dropped when taking it ended the exercise.
template <class Handler>
void TRekitoSpelForm::OnClick(QAbstractButton* button, Handler handler) {
  connect(button, &QAbstractButton::clicked, this, Guarded([this, handler = std::move(handler)] {
            // A press that reaches a handler ends the gesture that asked for a computing (a
            // screen reader's or a shortcut's press brings no mouse or key event of its own).
            computingAsked_.invalidate();
            if (TypedNumberTakenFirst()) {
              handler();
              DrawRules();
            }
          }));
}

template <class Handler>
void TRekitoSpelForm::OnTrigger(QAction* action, Handler handler) {
  connect(action, &QAction::triggered, this, Guarded([this, handler = std::move(handler)] {
            // A press that reaches a handler ends the gesture that asked for a computing (a
            // screen reader's or a shortcut's press brings no mouse or key event of its own).
            computingAsked_.invalidate();
            if (TypedNumberTakenFirst()) {
              handler();
              DrawRules();
            }
          }));
}

// A click or a key that moves the selection selects a line; emptying or refilling the list, or
// giving it the focus, selects none and runs nothing.
template <class Handler>
void TRekitoSpelForm::OnSelect(QListWidget* list, Handler handler) {
  connect(list, &QListWidget::itemSelectionChanged, this,
          [list, guarded = Guarded([this, handler = std::move(handler)] {
                   handler();
                   DrawRules();
                 })] {
            if (!list->selectedItems().isEmpty()) {
              guarded();
            }
          });
}

}  // namespace reki
