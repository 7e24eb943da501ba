// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/complete_search.h"
#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {

void TRekitoSpelForm::WireTeacher() {
  OnTrigger(ui_->Docent1, [this] { DocentClick(); });
  OnClick(ui_->NiveauButton, [this] { NiveauButtonClick(); });
  OnSelect(ui_->ListBox1, [this] { ListBox1Click(); });
}

// Opens the panel on the next level list, or closes it into the status it was opened from. The
// panel changes nothing of the game: no score, no clock, no current level.
void TRekitoSpelForm::DocentClick() {
  if (SpelStatus == kDocentModus) {
    ZetSpelStatus(StatusVoorDocent);
    return;
  }
  StatusVoorDocent = SpelStatus;
  ui_->OplossingenListBox->clear();
  ToonVolgendeDocentSet();
  ZetSpelStatus(kDocentModus);
}

void TRekitoSpelForm::NiveauButtonClick() {
  ToonVolgendeDocentSet();
}

// The lists come round in the order 1..6, the impossible exercises included.
void TRekitoSpelForm::ToonVolgendeDocentSet() {
  DocentSet = DocentSet % kLevelCount + 1;
  const std::string_view name = LevelName(DocentSet);
  ui_->NiveauEdit->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  ui_->ListBox1->clear();
  for (const std::string& entry : Lijst(DocentSet)) {
    // The difficulty beside each entry, as pupils find it (1 easiest, 10 without any solution);
    // the entry itself stays with the line for the click.
    const int difficulty = opgaveMaten_.Of(entry, Quotum).difficulty;
    auto* item = new QListWidgetItem(
        QStringLiteral("%1  (%2)").arg(QString::fromStdString(entry)).arg(difficulty),
        ui_->ListBox1);
    item->setData(Qt::UserRole, QString::fromStdString(entry));
    item->setToolTip(QStringLiteral("Moeilijkheid %1 van 10").arg(difficulty));
  }
}

// The exercise of the selected entry in Edit1..Edit4 and its solutions beside them. The solver
// tries only its patterns; where another bracketing solves an "Onmogelijk" exercise, the teacher
// sees that solution, marked, instead of a false "Geen oplossing!".
void TRekitoSpelForm::ListBox1Click() {
  const QList<QListWidgetItem*> selected = ui_->ListBox1->selectedItems();
  if (selected.isEmpty()) {
    return;
  }
  // The entry without the difficulty shown beside it; a line put in by other means is its entry.
  const QVariant entry = selected.front()->data(Qt::UserRole);
  const QString text = entry.isValid() ? entry.toString() : selected.front()->text();
  const std::array<std::int32_t, 4> numbers = ParseOpgaveTekst(text.toStdString());
  ZetOpgave(numbers);
  if (SolveAndShow(numbers[0], numbers[1], numbers[2], numbers[3], true) != 0) {
    return;
  }
  QListWidget* list = ui_->OplossingenListBox;
  if (const std::optional<Solution> hidden =
          FindAnySolution(numbers[0], numbers[1], numbers[2], numbers[3], Quotum)) {
    list->addItem(QStringLiteral("Buiten de patronen:"));
    list->addItem(QString::fromLatin1(SolutionLine(*hidden)));
  } else {
    list->addItem(QStringLiteral("Geen oplossing!"));
  }
}

}  // namespace reki
