// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "platform/guard.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

bool IsLeftClick(QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease &&
         static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

std::string NameOf(const QObject* control) {
  return control->objectName().toStdString();
}

}  // namespace

void TRekitoSpelForm::WireNumberEntry() {
  WireEntryEdit(ui_->QuotumEdit, [this] { return spel_.QuotumTekst; });
}

void TRekitoSpelForm::WireNumberEdit(QLineEdit* edit, int i) {
  WireEntryEdit(edit, [this, i] { return spel_.GetalTekst[i - 1]; });
}

// What the player types goes to the rules; a text that the rules know already is their own,
// drawn on the edit, and goes back to them no more.
void TRekitoSpelForm::WireEntryEdit(QLineEdit* edit, std::function<std::string()> known) {
  connect(edit, &QLineEdit::textChanged, this, Guarded([this, edit, known = std::move(known)] {
            const std::string typed = edit->text().toStdString();
            if (typed != known()) {
              PassOnEntry(Action::Type(NameOf(edit), typed));
            }
          }));
  edit->installEventFilter(this);
}

void TRekitoSpelForm::PassOnEntry(const Action& action) {
  spel_.Act(action);
  DrawRules();
}

// The edits' clicks and exits. An edit is left when the focus moves to another control of this
// window (Tab, a click); a message, a menu or another window taking the focus is no exit, so the
// focus changes that our own message dialogs cause can never start a chain of messages.
bool TRekitoSpelForm::NumberEntryEvent(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  const bool numberEdit =
      edit != nullptr && std::find(GetalEdit.begin(), GetalEdit.end(), edit) != GetalEdit.end();
  if (!numberEdit && watched != ui_->QuotumEdit) {
    return false;
  }
  if (IsLeftClick(event)) {
    RunGuarded([this, edit] { PassOnEntry(Action::Press(NameOf(edit))); });
  } else if (numberEdit && event->type() == QEvent::FocusOut && !checkingNumber_ &&
             edit->isVisible() && edit->isEnabled()) {
    // An edit that a status switch hides or disables was checked before the switch began.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const QWidget* next = QApplication::focusWidget();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason && next != nullptr && next->window() == this) {
      LeaveNumberEdit(edit);
    }
  }
  return false;
}

// Checks the number edit that has the focus as if it was left, before the window leaves the
// entry screen. The focus that the edit then loses as its panel hides is no second exit.
void TRekitoSpelForm::VerlaatGetalEdit() {
  QWidget* focus = QApplication::focusWidget();
  const auto edit = std::find(GetalEdit.begin(), GetalEdit.end(), focus);
  if (edit == GetalEdit.end() || checkingNumber_ || !(*edit)->isVisible()) {
    return;
  }
  LeaveNumberEdit(*edit);
}

void TRekitoSpelForm::LeaveNumberEdit(QLineEdit* edit) {
  checkingNumber_ = true;
  RunGuarded([this, edit] { PassOnEntry(Action::Leave(NameOf(edit))); });
  checkingNumber_ = false;
}

}  // namespace reki
