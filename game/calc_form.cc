// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/calc_form.h"

#include <QListWidget>

#include "engine/patterns.h"
#include "ui_calcform.h"

namespace reki {

// The Ui object is owned through ui_; setupUi creates the list boxes that the loop fills.
TCalcForm::TCalcForm(QWidget* parent) : QWidget(parent), ui_(new Ui::TCalcForm) {
  ui_->setupUi(this);
  QListWidget* const lists[] = {ui_->ListBoxTypeI, ui_->ListBoxTypeII, ui_->ListBoxTypeIII,
                                ui_->ListBoxTypeIV};
  for (const Shape shape : kShapes) {
    QListWidget* list = lists[static_cast<int>(shape)];
    for (const std::string_view pattern : PatternsOf(shape)) {
      // The pattern is copied with its explicit length, since a string_view need not end in a null
      // character.
      list->addItem(QString::fromLatin1(pattern.data(), static_cast<int>(pattern.size())));
    }
  }
  // The Type I table is long: two columns.
  ui_->ListBoxTypeI->setFlow(QListView::TopToBottom);
  // With top-to-bottom flow, wrapping fills one column and then continues in the next beside it.
  ui_->ListBoxTypeI->setWrapping(true);
}

// Defined here, where Ui::TCalcForm is complete, as the unique_ptr needs.
TCalcForm::~TCalcForm() = default;

}  // namespace reki
