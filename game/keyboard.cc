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
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "game/reki_form.h"
#include "platform/guard.h"
#include "platform/timer.h"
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

// The keys of the calculator by the names that the rules know them by; empty for any other key.
std::string_view CalculatorKeyName(int key) {
  static constexpr std::string_view kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return kDigits[key - Qt::Key_0];
  }
  switch (key) {
    case Qt::Key_Backspace:
      return "Backspace";
    case Qt::Key_Plus:
      return "+";
    case Qt::Key_Minus:
      return "-";
    case Qt::Key_X:
      return "x";
    case Qt::Key_Asterisk:
      return "*";
    case Qt::Key_Colon:
      return ":";
    case Qt::Key_Slash:
      return "/";
    case Qt::Key_Question:
      return "?";
    case Qt::Key_F2:
      return "F2";
    case Qt::Key_Equal:
      return "=";
    default:
      return {};
  }
}

// The object name of a control as the rules and the tab order give it.
QString Latin1(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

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

void TRekitoSpelForm::WireKeyboard() {
  DigitTimer = new Timer(kDigitTickMs, false, this);
  DigitTimer->setObjectName(QStringLiteral("DigitTimer"));
  connect(DigitTimer, &Timer::Tick, this, Guarded([this] {
            spel_.Act(Action::Tick("DigitTimer"));
            DrawRules();
          }));

  QWidget* previous = nullptr;
  for (const std::string_view name : kTabOrder) {
    auto* control = findChild<QWidget*>(Latin1(name));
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

// The menu bar answers the access keys of all its items, the hidden ones too ("Annuleren" would
// cancel while a level is chosen); only the items that it shows may answer. Where a hidden item
// shares its letter with a button that is shown ("Andere getallen" beside the levels), the toolkit
// finds the key ambiguous and presses nothing: the button is pressed.
bool TRekitoSpelForm::AccessKeyEvent(QObject* watched, QShortcutEvent* event) {
  const QKeySequence& key = event->key();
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
  const std::string_view name = CalculatorKeyName(key);
  if (name.empty()) {
    return false;
  }
  bool taken = false;
  RunGuarded([this, name, &taken] {
    taken = spel_.Toets(name);
    DrawRules();
  });
  return taken;
}

bool TRekitoSpelForm::TypedNumberTakenFirst() {
  const bool same = spel_.GetypteGetalEerst();
  DrawRules();
  return same;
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
