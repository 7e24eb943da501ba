// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_form.h"

#include "dialogs/language.h"
#include "dialogs/message_table.h"
#include "platform/application.h"
#include "ui_messageform.h"

namespace reki {

TMessageForm::TMessageForm(QWidget* parent) : QDialog(parent), ui_(new Ui::TMessageForm) {
  ui_->setupUi(this);
  // A fixed dialog without a close box: it is answered with its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The fixed size is the form's designed size, taken after setupUi has laid it out.
  setFixedSize(size());
  ApplyPixelFontSizes(this);
  connect(ui_->OKButton, &QPushButton::clicked, this, &TMessageForm::OKButtonClick);
  connect(ui_->JaButton, &QPushButton::clicked, this, &TMessageForm::JaButtonClick);
  connect(ui_->NeeButton, &QPushButton::clicked, this, &TMessageForm::NeeButtonClick);
}

TMessageForm::~TMessageForm() = default;

// Exactly one of the two panels shows; the first button of that panel becomes the default, so
// Enter answers "OK" for a notice and "Ja" for a question.
void TMessageForm::ZetBericht(int kind, int nr) {
  const bool notice = kind == kNotice;
  ui_->OKPanel->setVisible(notice);
  ui_->JaNeePanel->setVisible(!notice);
  ui_->MessageLabel->setText(MessageQText(nr, TaalIsEngels()));
  QPushButton* first = notice ? ui_->OKButton : ui_->JaButton;
  first->setDefault(true);
  first->setFocus();
}

void TMessageForm::FormActivate() {
  // Called at every showing, so the answer starts true each time and only "Nee" turns it false.
  Antwoord = true;
  if (TaalIsEngels()) {
    setWindowTitle(QStringLiteral("The Rekito game!"));
    ui_->JaButton->setText(QStringLiteral("&Yes"));
    ui_->NeeButton->setText(QStringLiteral("&No"));
  }
}

void TMessageForm::OKButtonClick() {
  accept();
}

void TMessageForm::JaButtonClick() {
  accept();
}

void TMessageForm::NeeButtonClick() {
  Antwoord = false;
  accept();
}

void TMessageForm::showEvent(QShowEvent* event) {
  // FormActivate runs before the base class shows the dialog, so the answer is reset and the
  // English texts are set before the dialog appears.
  FormActivate();
  QDialog::showEvent(event);
  CenterOnScreen(this);
}

void TMessageForm::reject() {
  // isVisibleTo reads the panel's own state as ZetBericht set it, relative to the dialog; both
  // branches accept, so Escape never leaves the dialog rejected.
  if (ui_->JaNeePanel->isVisibleTo(this)) {
    NeeButtonClick();
  } else {
    OKButtonClick();
  }
}

}  // namespace reki
