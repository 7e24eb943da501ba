// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStyleHints>

#include "dialogs/message_table.h"
#include "engine/packing.h"
#include "game/fitted_text.h"
#include "game/reki_form.h"
#include "sets/set_file.h"
#include "game/wiring.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

// The gauge moves after every seventh combination, about a hundred times in all.
constexpr int kGaugeStep = 7;

}  // namespace

void TRekitoSpelForm::WireSetAnalysis() {
  OnClick(ui_->BerekenButton, [this] { BerekenButtonClick(); });
  OnTrigger(ui_->Bereken1, [this] { BerekenButtonClick(); });
  OnClick(ui_->AnnuleerButton, [this] { AnnuleerButtonClick(); });
  OnTrigger(ui_->Annuleren1, [this] { AnnuleerButtonClick(); });
}

void TRekitoSpelForm::BerekenButtonClick() {
  if (SortNumbers(Getallen)) {
    for (int i = 0; i < kNumberCount; ++i) {
      GetalEdit[i]->setText(QString::number(Getallen[i]));
    }
  }
  // The target must be what the edit shows: an empty edit, or one that shows a number that is
  // not a target (0, a negative number), is refused rather than computed for an unseen target.
  if (!TargetEditShowsTarget()) {
    ToonBericht(kNotice, kMsgGetalVergeten);
    ZetSpelStatus(kInvoeren);
    ui_->QuotumEdit->setText(QString::number(Quotum));
    return;
  }
  if (IsDefaultSet(Getallen, Quotum)) {
    ToonBericht(kNotice, kMsgAlBerekend);
    for (auto& list : NiveauLijst) {
      list.clear();
    }
    LeesSet(0);
    return;
  }
  for (auto& list : NiveauLijst) {
    list.clear();
  }
  ui_->WachtGauge->setValue(0);
  CombinatieTeller = 0;
  ZetSpelStatus(kBerekenen);
  if (Quotum <= Getallen[kNumberCount - 1]) {
    ToonBericht(kNotice, kMsgNietAlleOplossingen);
  }
  // Measured after the notice: the press that closed it may be doubled as well.
  computingAsked_.start();
  Idle.Install([this] { BerekenVolgende(); });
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

bool TRekitoSpelForm::TargetEditShowsTarget() const {
  try {
    const std::int32_t n = StrToInt(ui_->QuotumEdit->text().toStdString());
    return n >= kMinTarget && n <= kMaxTarget;
  } catch (const ConvertError&) {
    return false;
  }
}

void TRekitoSpelForm::BerekenVolgende() {
  const std::int32_t index = CombinatieTeller;
  ++CombinatieTeller;
  if (CombinatieTeller % kGaugeStep == kGaugeStep - 1) {
    ui_->WachtGauge->setValue(CombinatieTeller + 1);
    ui_->WachtGauge->repaint();
  }
  const int level = GradeExercise(Getallen, Quotum, index);
  Lijst(level).push_back(ExerciseEntry(Getallen, index));
  NiveauTabel[index] = static_cast<std::uint8_t>(level - 1);
  if (CombinatieTeller == kCombinationCount) {
    BerekeningKlaar();
  }
}

void TRekitoSpelForm::BerekeningKlaar() {
  Idle.Remove();
  if (!KiesMakkelijksteNiveau()) {
    ZetSpelStatus(kInvoeren);
    ToonBericht(kNotice, kMsgGeenOplossing);
    return;
  }
  // A set that cannot be stored can still be played: the error is shown and the game goes on.
  try {
    BewaarSet();
  } catch (const PlatformError& error) {
    ShowErrorBox(QString::fromUtf8(error.what()));
  }
  ZetSpelStatus(kNiveauKiezen);
}

void TRekitoSpelForm::AnnuleerButtonClick() {
  Idle.Remove();
  ZetSpelStatus(SpelStatus == kBerekenen ? kInvoeren : kSetKiezen);
}

bool TRekitoSpelForm::LeesSet(int k) {
  // A stored value that breaks the format makes the set unreadable, never a wrong read; so does
  // a set file that cannot be read at all.
  std::optional<GradedSet> set;
  try {
    set = SetFile().Restore(k);
  } catch (const SetFileReadError&) {
    return false;
  }
  if (!set) {
    return false;
  }
  Getallen = set->numbers;
  for (int i = 0; i < kNumberCount; ++i) {
    GetalEdit[i]->setText(QString::number(Getallen[i]));
  }
  Quotum = set->target;
  ui_->QuotumEdit->setText(QString::number(Quotum));
  NiveauTabel = set->levels;
  // Appended to what the lists hold: the caller empties them first.
  LevelLists restored = BuildLevelLists(Getallen, NiveauTabel);
  for (int level = 0; level < kLevelCount; ++level) {
    NiveauLijst[level].insert(NiveauLijst[level].end(), restored[level].begin(),
                              restored[level].end());
  }
  SetFittedText(ui_->ResultaatLabel, QString::number(Quotum));
  // The level of the previous set may be empty in this one, or none at all after a set without
  // playable exercises: the restored set is played from its own easiest level.
  KiesMakkelijksteNiveau();
  ZetSpelStatus(kNiveauKiezen);
  return true;
}

}  // namespace reki
