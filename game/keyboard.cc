// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game from the keyboard: the order in which Tab visits the controls, the control that
// takes the focus when a status shows its panel, and the keys of the calculator. Every key presses
// a button (or runs the handler that a click runs), so a key does exactly what the same click does.
#include "game/keyboard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "game/reki_form.h"
#include "platform/guard.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

// The controls in the order in which Tab visits them: the controls of each panel as they are
// read, left to right and top to bottom; the panels of the left column before those of the right
// one, the strip at the bottom last. Only the controls that are shown and enabled take the focus.
constexpr std::string_view kTabOrder[] = {
    // Entering a set
    "GetalEdit1", "GetalEdit2", "GetalEdit3", "GetalEdit4", "GetalEdit5", "GetalEdit6",
    "GetalEdit7", "GetalEdit8", "GetalEdit9", "GetalEdit10", "QuotumEdit", "BerekenButton",
    "AnnuleerButton", "HelpButton",
    // Stored sets (over both columns)
    "StringGrid1", "SelecteerButton", "AndersButton",
    // Choosing a level
    "RadioGroup1_0", "RadioGroup1_1", "RadioGroup1_2", "RadioGroup1_3", "RadioGroup1_4",
    "OpgaveSelectButton", "AndereGetallenButton", "NiveauMemo", "NiveauMemo_ENG",
    // The exercise and its solutions
    "Edit1", "Edit2", "Edit3", "Edit4", "RekenButton", "OplossingenListBox",
    // The calculator: "Terug" stands beside the first result, "Tip" beside the third
    "G1", "G2", "G3", "G4", "PlusButton", "MinButton", "MaalButton", "DeelButton", "R1",
    "FoutButton", "R2", "R3", "TipButton", "OplossingButton", "RekenHelpButton",
    // The teacher panel
    "DocentMemo", "DocentMemo_ENG", "NiveauButton", "NiveauEdit", "ListBox1",
    // The strip at the bottom
    "InfoButton"};

const QString kResultKeyHint = QStringLiteral("Toets: = neemt het eerste vrije tussenresultaat");

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Shown in the window and enabled, as a button must be to be clicked.
bool Pressable(const QWidget* button) {
  return button != nullptr && button->isVisibleTo(button->window()) && button->isEnabled();
}

void Press(QPushButton* button) {
  if (Pressable(button)) {
    button->click();
  }
}

}  // namespace

TypedNumber MatchTypedNumber(const QStringList& captions, const QString& typed) {
  int exact = -1;
  bool longer = false;
  for (int i = 0; i < captions.size(); ++i) {
    const QString& caption = captions[i];
    if (typed.isEmpty() || caption.isEmpty() || !caption.startsWith(typed)) {
      continue;
    }
    if (caption.size() > typed.size()) {
      longer = true;
    } else if (exact < 0) {
      exact = i;
    }
  }
  if (longer) {
    return {TypedNumber::kWait, exact};
  }
  return {exact >= 0 ? TypedNumber::kPress : TypedNumber::kNoMatch, exact};
}

void TRekitoSpelForm::WireKeyboard() {
  digitTimer_ = new QTimer(this);
  digitTimer_->setSingleShot(true);
  digitTimer_->setInterval(kDigitWaitMs);
  connect(digitTimer_, &QTimer::timeout, this, Guarded([this] { FinishTypedNumber(); }));

  QWidget* previous = nullptr;
  for (const std::string_view name : kTabOrder) {
    auto* control =
        findChild<QWidget*>(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    control->installEventFilter(this);
    if (previous != nullptr) {
      QWidget::setTabOrder(previous, control);
    }
    previous = control;
  }
  // Keys typed while no control has the focus come to the window itself.
  installEventFilter(this);
  ui_->MainMenu1->installEventFilter(this);
  // Tab leaves the grid for the next control; the arrow keys move within it.
  ui_->StringGrid1->setTabKeyNavigation(false);

  ui_->Help1->setShortcut(QKeySequence(Qt::Key_F1));
  for (QPushButton* number : {ui_->G1, ui_->G2, ui_->G3, ui_->G4}) {
    number->setToolTip(QStringLiteral("Toets: typ het getal"));
  }
  ui_->PlusButton->setToolTip(QStringLiteral("Toets: +"));
  ui_->MinButton->setToolTip(QStringLiteral("Toets: -"));
  ui_->MaalButton->setToolTip(QStringLiteral("Toets: x of *"));
  ui_->DeelButton->setToolTip(QStringLiteral("Toets: : of /"));
  ui_->FoutButton->setToolTip(QStringLiteral("Toets: Backspace"));
  ui_->TipButton->setToolTip(QStringLiteral("Toets: ? of F2"));
}

void TRekitoSpelForm::FocusFirstControl() {
  ForgetTypedNumber();
  QWidget* first = nullptr;
  switch (SpelStatus) {
    case kBerekenen:
      first = ui_->AnnuleerButton;
      break;
    case kInvoeren:
      first = GetalEdit[0];
      break;
    case kSetKiezen:
      // The grid shows the row that "Selecteer spel" restores.
      first = ui_->StringGrid1;
      ui_->StringGrid1->setCurrentCell(GekozenRij - 1, 0);
      break;
    case kNiveauKiezen:
      first = ui_->RadioGroup1Buttons->checkedButton();
      break;
    case kOpgaveMaken:
      first = ui_->G1;
      break;
    case kOplossingTonen:
      first = ui_->OplossingenListBox;
      break;
    case kDocentModus:
      first = ui_->NiveauButton;
      break;
    default:
      return;
  }
  // A tab focus, so that an edit's number is selected and typing replaces it.
  if (first != nullptr && first->isVisibleTo(this) && first->isEnabled()) {
    first->setFocus(Qt::TabFocusReason);
  }
}

// The menu bar answers the access keys of all its items, the hidden ones too ("Annuleren" would
// cancel while a level is chosen); only the items that it shows may answer. Where a hidden item
// shares its letter with a button that is shown ("Andere getallen" beside the levels), the toolkit
// finds the key ambiguous and presses nothing: the button is pressed.
bool TRekitoSpelForm::AccessKeyEvent(QObject* watched, QShortcutEvent* event) {
  const QKeySequence key = event->key();
  const QList<QAction*> items = ui_->MainMenu1->actions();
  const bool menuItemShown = std::any_of(items.begin(), items.end(), [&key](const QAction* item) {
    return item->isVisible() && item->isEnabled() && QKeySequence::mnemonic(item->text()) == key;
  });
  if (menuItemShown) {
    return false;
  }
  if (watched != ui_->MainMenu1 && !event->isAmbiguous()) {
    return false;
  }
  const QList<QPushButton*> buttons = findChildren<QPushButton*>();
  for (QPushButton* button : buttons) {
    if (Pressable(button) && QKeySequence::mnemonic(button->text()) == key) {
      Press(button);
      break;
    }
  }
  return true;
}

bool TRekitoSpelForm::KeyboardEvent(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut &&
      (watched == ui_->MainMenu1 || qobject_cast<QPushButton*>(watched) != nullptr)) {
    return AccessKeyEvent(watched, static_cast<QShortcutEvent*>(event));
  }
  if (event->type() == QEvent::ToolTip && (watched == ui_->R1 || watched == ui_->R2)) {
    auto* result = static_cast<QPushButton*>(watched);
    const QString step = result->toolTip();
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       step.isEmpty() ? kResultKeyHint : step + u'\n' + kResultKeyHint, result);
    return true;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() != QEvent::KeyPress || widget == nullptr || widget->window() != this) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  // Shortcuts with Ctrl or Alt (the menu) are the toolkit's; Shift makes "+", "*" and ":".
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    return false;
  }
  // Text in an edit is the edit's: digits, Backspace and the signs go into it.
  if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    return EnterKey(widget, key->key());
  }
  return CalculatorKey(key->key()) || SolutionsKey(widget, key->key()) ||
         EnterKey(widget, key->key());
}

bool TRekitoSpelForm::CalculatorKey(int key) {
  // "Terug" starts the answer afresh during an exercise, and leads back after the solutions.
  if (key == Qt::Key_Backspace && Pressable(ui_->FoutButton)) {
    FinishTypedNumber();
    Press(ui_->FoutButton);
    return true;
  }
  if (SpelStatus != kOpgaveMaken || !ui_->RekenPanel->isVisibleTo(this)) {
    return false;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    TypeDigit(QChar(u'0' + (key - Qt::Key_0)));
    return true;
  }
  QPushButton* button = nullptr;
  switch (key) {
    case Qt::Key_Plus:
      button = ui_->PlusButton;
      break;
    case Qt::Key_Minus:
      button = ui_->MinButton;
      break;
    case Qt::Key_X:
    case Qt::Key_Asterisk:
      button = ui_->MaalButton;
      break;
    case Qt::Key_Colon:
    case Qt::Key_Slash:
      button = ui_->DeelButton;
      break;
    case Qt::Key_Question:
    case Qt::Key_F2:
      button = ui_->TipButton;
      break;
    case Qt::Key_Equal:
      break;
    default:
      return false;
  }
  // The number being typed is complete once another key comes; it goes first.
  FinishTypedNumber();
  if (SpelStatus != kOpgaveMaken) {
    return true;
  }
  if (key == Qt::Key_Equal) {
    for (QPushButton* result : {ui_->R1, ui_->R2, ui_->R3}) {
      if (result->isEnabled()) {
        button = result;
        break;
      }
    }
  }
  Press(button);
  return true;
}

QStringList TRekitoSpelForm::NumberCaptions() const {
  QStringList captions;
  for (const QPushButton* number : {ui_->G1, ui_->G2, ui_->G3, ui_->G4}) {
    captions.append(number->isEnabled() ? number->text() : QString());
  }
  return captions;
}

void TRekitoSpelForm::TypeDigit(QChar digit) {
  QPushButton* const numbers[] = {ui_->G1, ui_->G2, ui_->G3, ui_->G4};
  const QString typed = typedNumber_ + digit;
  const TypedNumber match = MatchTypedNumber(NumberCaptions(), typed);
  switch (match.kind) {
    case TypedNumber::kPress:
      ForgetTypedNumber();
      Press(numbers[match.button]);
      return;
    case TypedNumber::kWait:
      // The button that the digits fit so far shows pressed while the next digit may come.
      ForgetTypedNumber();
      typedNumber_ = typed;
      if (match.button >= 0) {
        typedButton_ = numbers[match.button];
        typedButton_->setDown(true);
      }
      digitTimer_->start();
      return;
    case TypedNumber::kNoMatch:
      // "1" then "5" with 1 and 12 on the buttons, but no 15: the 1, then the 5 on its own.
      if (!typedNumber_.isEmpty()) {
        FinishTypedNumber();
        if (SpelStatus == kOpgaveMaken) {
          TypeDigit(digit);
        }
      }
      return;
  }
}

void TRekitoSpelForm::FinishTypedNumber() {
  if (typedNumber_.isEmpty()) {
    return;
  }
  const TypedNumber match = MatchTypedNumber(NumberCaptions(), typedNumber_);
  ForgetTypedNumber();
  // Under a message the calculator cannot be pressed; the digits are dropped.
  if (match.button >= 0 && SpelStatus == kOpgaveMaken &&
      QApplication::activeModalWidget() == nullptr) {
    QPushButton* const numbers[] = {ui_->G1, ui_->G2, ui_->G3, ui_->G4};
    Press(numbers[match.button]);
  }
}

bool TRekitoSpelForm::TypedNumberTakenFirst() {
  const int status = SpelStatus;
  FinishTypedNumber();
  return SpelStatus == status;
}

void TRekitoSpelForm::ForgetTypedNumber() {
  typedNumber_.clear();
  if (digitTimer_ != nullptr) {
    digitTimer_->stop();
  }
  if (typedButton_ != nullptr) {
    typedButton_->setDown(false);
    typedButton_ = nullptr;
  }
}

// The solutions list keeps no selection until the pupil picks a line. The focus marks the first
// line; the first arrow picks the marked line instead of skipping it.
bool TRekitoSpelForm::SolutionsKey(QWidget* widget, int key) {
  QListWidget* list = ui_->OplossingenListBox;
  const bool pickMarked = IsEnterKey(key) || key == Qt::Key_Up || key == Qt::Key_Down;
  if (widget != list || !pickMarked || !list->selectedItems().isEmpty() || list->currentRow() < 0) {
    return false;
  }
  list->setCurrentRow(list->currentRow());
  return true;
}

bool TRekitoSpelForm::EnterKey(QWidget* widget, int key) {
  if (!IsEnterKey(key)) {
    return false;
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    Press(button);
    return true;
  }
  // Enter on the chosen level draws an exercise of it.
  if (auto* level = qobject_cast<QAbstractButton*>(widget);
      level != nullptr && ui_->RadioGroup1Buttons->buttons().contains(level)) {
    Press(ui_->OpgaveSelectButton);
    return true;
  }
  // Enter on a row of the grid restores its set, as a double click on the row does.
  if (widget == ui_->StringGrid1) {
    QTableWidget* grid = ui_->StringGrid1;
    if (grid->currentRow() >= 0) {
      const QPoint at = grid->visualRect(grid->currentIndex()).center();
      RunGuarded([this, at] { StringGrid1MouseUp(at.x(), at.y()); });
      RunGuarded([this] { SelecteerButtonClick(); });
    }
    return true;
  }
  // Enter in an edit goes on to the next field, as Tab does (and so leaves the edit).
  if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    focusNextPrevChild(true);
    return true;
  }
  return false;
}

}  // namespace reki
