// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_box.h"

#include <QPlainTextEdit>
#include <QStyle>

#include "dialogs/language.h"
#include "platform/application.h"
#include "ui_helpbox.h"

namespace reki {

THelpBox::THelpBox(QWidget* parent) : QDialog(parent), ui_(new Ui::THelpBox) {
  ui_->setupUi(this);
  setFixedSize(size());
  ApplyPixelFontSizes(this);
  // Under the form's style sheet the memos keep the application's font instead of following the
  // form's; they are given the form's bold 13-pixel face, as designed.
  for (QPlainTextEdit* memo : {ui_->Memo_NL, ui_->Memo_Eng}) {
    memo->setFont(font());
  }
  ui_->OKButton->setFocus();
  connect(ui_->OKButton, &QPushButton::clicked, this, &THelpBox::OKButtonClick);
  FormCreate();
}

THelpBox::~THelpBox() = default;

void THelpBox::FormCreate() {
  if (TaalIsEngels()) {
    setWindowTitle(QStringLiteral("Explanation of the Rekito game!"));
    ui_->Memo_NL->hide();
    ui_->Memo_Eng->show();
  }
}

void THelpBox::OKButtonClick() {
  accept();
}

void THelpBox::showEvent(QShowEvent* event) {
  // The OK glyph is looked up when the box is first shown: the style searches the desktop's icon
  // theme for it, which costs more than the whole rest of the box, and the box is created at start
  // but often never opened.
  if (ui_->OKButton->icon().isNull()) {
    ui_->OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  }
  QDialog::showEvent(event);
  CenterOnScreen(this);
}

}  // namespace reki
