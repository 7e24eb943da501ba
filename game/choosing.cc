// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <numeric>

#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

// The playable levels 1..5: the items of RadioGroup1 and of the "Niveau" menu.
constexpr int kPlayableLevels = kImpossibleLevel - 1;

}  // namespace

void TRekitoSpelForm::WireChoosing() {
  // Opening the menu clicks it first, so that its check marks are right before the items appear.
  connect(ui_->NiveauKiezen1, &QMenu::aboutToShow, this,
          Guarded([this] { NiveauClick(ui_->NiveauKiezen1); }));
  const QList<QAction*> levelItems = ui_->NiveauKiezen1->actions();
  for (QAction* item : levelItems) {
    OnTrigger(item, [this, item] { NiveauClick(item); });
  }
  // A new selection, by the user or from code; selecting the selected item again runs nothing.
  connect(ui_->RadioGroup1Buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) {
      RunGuarded([this] { RadioGroup1Click(); });
    }
  });
  OnClick(ui_->OpgaveSelectButton, [this] { OpgaveKiezenClick(); });
  OnTrigger(ui_->OpgaveKiezen1, [this] { OpgaveKiezenClick(); });
}

// The check marks show the radio group's selection as it was before this click; a level item
// then selects its level in the radio group, and its mark follows when the menu opens again.
void TRekitoSpelForm::NiveauClick(QObject* sender) {
  const QList<QAction*> levelItems = ui_->NiveauKiezen1->actions();
  const int selected = ui_->RadioGroup1Buttons->checkedId();
  for (int i = 0; i < kPlayableLevels; ++i) {
    levelItems.at(i)->setChecked(i == selected);
  }
  const int tag = sender->property("Tag").toInt();
  for (int i = 0; i < kPlayableLevels; ++i) {
    if (tag == i + 1) {
      ui_->RadioGroup1Buttons->button(i)->setChecked(true);
    }
  }
}

void TRekitoSpelForm::RadioGroup1Click() {
  const int level = ui_->RadioGroup1Buttons->checkedId() + 1;
  if (!HeeftTrekbareOpgaven(level)) {
    // The pupil keeps the level chosen before until a level with exercises is chosen.
    ToonGeenOpgaven();
    return;
  }
  HuidigNiveau = level;
  ui_->NiveauMemo_ENG->hide();
  ui_->NiveauMemo->hide();
  ui_->OpgaveSelectButton->show();
  ui_->AndereGetallenButton->show();
}

std::vector<int> TRekitoSpelForm::Trekbaar(int level) {
  if (AlleenHeleGetallen) {
    return opgaveMaten_.WithWholeWay(Lijst(level), Quotum);
  }
  std::vector<int> all(Lijst(level).size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

void TRekitoSpelForm::ToonGeenOpgaven() {
  ui_->NiveauMemo->show();
  ui_->OpgaveSelectButton->hide();
  ui_->AndereGetallenButton->hide();
}

// Draws from HuidigNiveau, and only when that is the level that the radio group (and so the menu)
// shows: a level shown without exercises keeps HuidigNiveau at the level chosen before, and the
// pupil must never get an exercise of a level other than the one shown. Then nothing is drawn and
// the notice says so. With "Alleen hele getallen" a level without whole-number exercises is such
// an empty level too.
void TRekitoSpelForm::OpgaveKiezenClick() {
  const int shown = ui_->RadioGroup1Buttons->checkedId() + 1;
  const std::vector<int> drawable =
      HuidigNiveau == shown ? Trekbaar(HuidigNiveau) : std::vector<int>{};
  if (drawable.empty()) {
    ToonGeenOpgaven();
    return;
  }
  const int drawn = drawable[Willekeurig.Next(static_cast<int>(drawable.size()))];
  // Parsed before anything changes: an entry that does not parse leaves the window as it was.
  ZetOpgave(ParseOpgaveTekst(Lijst(HuidigNiveau)[drawn]));
  TipGebruikt = false;
  ZetSpelStatus(kOpgaveMaken);
  spel_.ZetTijd(0);
}

// After a set has been computed or restored, the level drawn from is its easiest level with
// exercises, and the radio group shows it (with its buttons, should the notice of an empty level
// still be up). False, and HuidigNiveau 6, when no playable level has an exercise.
bool TRekitoSpelForm::KiesMakkelijksteNiveau() {
  HuidigNiveau = 1;
  while (Lijst(HuidigNiveau).empty() && HuidigNiveau < kImpossibleLevel) {
    ++HuidigNiveau;
  }
  if (HuidigNiveau == kImpossibleLevel) {
    return false;
  }
  QAbstractButton* item = ui_->RadioGroup1Buttons->button(HuidigNiveau - 1);
  if (item->isChecked()) {
    RadioGroup1Click();
  } else {
    item->setChecked(true);  // runs RadioGroup1Click
  }
  return true;
}

void TRekitoSpelForm::ZetOpgave(const std::array<std::int32_t, 4>& numbers) {
  QLineEdit* const edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    edits[i]->setText(QString::number(numbers[i]));
  }
}

}  // namespace reki
