// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the real window: thousands of random but legal user actions, with the game's
// invariants checked after every one. Deterministic by seed, so a failure can be replayed:
//   REKIPLUS_SOAK_SEED=n REKIPLUS_SOAK_ACTIONS=m build/tests/game/game_test --gtest_filter='Soak*'
// The suite runs a short default; tests/game/long_soak.sh runs 100,000 actions for several seeds.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "dialogs/message_table.h"
#include "engine/fraction.h"
#include "engine/grading.h"
#include "engine/hint.h"
#include "engine/solver.h"
#include "game/keyboard.h"
#include "rules/status_table.h"
#include "tests/support/event_loop.h"
#include "tests/support/game_fixture.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// Answers every modal dialog with one of its buttons, drawn at random, and notes the error boxes
// (which the program never means to show while it is used).
class RandomAnswerer : public QObject {
 public:
  explicit RandomAnswerer(std::mt19937& random) : random_(random) { Schedule(); }
  ~RandomAnswerer() override { stopped_ = true; }

  QStringList errors;
  int answered = 0;

 private:
  void Schedule() {
    QTimer::singleShot(0, this, [this] {
      if (!stopped_) {
        Schedule();
        Answer();
      }
    });
  }

  void Answer() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible() || answering_.contains(dialog)) {
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      errors.append(box->text());
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
      if (button->isVisibleTo(dialog) && button->isEnabled()) {
        buttons.append(button);
      }
    }
    // The end of the program is not a state to soak: "Einde" is always answered "Nee".
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("MessageLabel"));
    if (label != nullptr && label->text() == MessageQText(kMsgVerlaten, false)) {
      buttons = {dialog->findChild<QAbstractButton*>(QStringLiteral("NeeButton"))};
    }
    if (buttons.isEmpty()) {
      return;
    }
    QPointer<QWidget> guard(dialog);
    answering_.append(guard);
    ++answered;
    buttons[std::uniform_int_distribution<int>(0, buttons.size() - 1)(random_)]->click();
    answering_.removeAll(guard);
  }

  std::mt19937& random_;
  QList<QPointer<QWidget>> answering_;
  bool stopped_ = false;
};

class SoakTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  }

  int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  template <class T>
  QList<T*> Usable() {
    QList<T*> usable;
    for (T* control : Form().findChildren<T*>()) {
      if (control->isVisibleTo(&Form()) && control->isEnabled() &&
          !control->objectName().startsWith("qt_")) {
        usable.append(control);
      }
    }
    return usable;
  }

  // Mostly a number, as pupils type them (some out of range); otherwise anything at all.
  QString RandomText() {
    if (Draw(10) < 6) {
      return QString::number(Draw(4) == 0 ? Draw(1200) : 1 + Draw(120));
    }
    static const QString kAlphabet = QStringLiteral("0123456789012345678901234567890+-$ abcXyZ.");

    const int length = Draw(4) == 0 ? 6 + Draw(30) : 1 + Draw(3);
    QString text;
    for (int i = 0; i < length; ++i) {
      text += kAlphabet[Draw(kAlphabet.size())];
    }
    return text;
  }

  // The solutions of the exercise on the screen, for the target of the set.
  SolverResult SolveExercise() {
    std::array<std::int32_t, 4> n{};
    const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    for (int i = 0; i < 4; ++i) {
      n[i] = Control<QLineEdit>(edits[i])->text().toInt();
    }
    return FindSolutions(n[0], n[1], n[2], n[3], Form().Quotum, true);
  }

  // A pupil who knows the answer, or nearly: the solver's first solution clicked in step by step,
  // for a wrong answer with another operation in its last step. After a wrong answer the right
  // operation is one press away, also once the exercise is over.
  QString PlayAnswer(bool right) {
    const SolverResult solved = SolveExercise();
    if (solved.lines.empty())
      return "no solution to play";
    Control<QPushButton>("FoutButton")->click();  // start the answer afresh
    std::vector<Step> steps = StepsOf(solved.lines.front());
    static const std::string kOperations = "+-x:";
    if (!right) {
      const std::size_t other = (kOperations.find(steps.back().op) + 1 + Draw(3)) % 4;
      steps.back().op = kOperations[other];
    }
    for (const auto& [left, op, rightOperand] : steps) {
      ClickOperand(left);
      const std::map<char, const char*> operations = {
          {'+', "PlusButton"}, {'-', "MinButton"}, {'x', "MaalButton"}, {':', "DeelButton"}};
      QTest::mouseClick(Control<QPushButton>(operations.at(op)), Qt::LeftButton);
      ClickOperand(rightOperand);
    }
    return (right ? "right answer " : "wrong last step of ") +
           QString::fromStdString(solved.lines.front());
  }

  // The same pupil at the keyboard: numbers typed, "=" for an intermediate result. A step ends
  // before the next is typed, so that a digit waiting for a second one is not read with it.
  QString TypeRightAnswer() {
    const SolverResult solved = SolveExercise();
    if (solved.lines.empty())
      return "no solution to type";
    // A menu left open by an earlier key would take the keys.
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
    }
    const auto type = [this](const std::string& keys) {
      for (const char key : keys) {
        QTest::keyClick(KeyTarget(), key);
      }
    };
    type("\b");  // "Terug": start the answer afresh
    int step = 0;
    for (const auto& [left, op, right] : StepsOf(solved.lines.front())) {
      type(left[0] == 'R' ? "=" : left);
      type(std::string(1, op));
      type(right[0] == 'R' ? "=" : right);
      if (++step < 3 && Form().SpelStatus == kOpgaveMaken) {
        testing::RunEventLoopUntil([this, step] { return Form().StapNummer > step; },
                                   2 * kDigitWaitMs);
      }
    }
    return "right answer typed " + QString::fromStdString(solved.lines.front());
  }

  // Where a key goes: into the open menu, or the control that has the focus. The event loop turns
  // first, as between two key presses, so that a window that a closed dialog left is active again.
  QWidget* KeyTarget() {
    QCoreApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup;
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &Form();
  }

  // A key of the game's keyboard, typed into the open menu or the control that has the focus.
  QString PressRandomKey() {
    static const QKeyCombination kKeys[] = {Qt::Key_1,
                                            Qt::Key_2,
                                            Qt::Key_3,
                                            Qt::Key_4,
                                            Qt::Key_5,
                                            Qt::Key_6,
                                            Qt::Key_7,
                                            Qt::Key_8,
                                            Qt::Key_9,
                                            Qt::Key_0,
                                            Qt::Key_Plus,
                                            Qt::Key_Minus,
                                            Qt::Key_X,
                                            Qt::Key_Asterisk,
                                            Qt::Key_Colon,
                                            Qt::Key_Slash,
                                            Qt::Key_Equal,
                                            Qt::Key_Backspace,
                                            Qt::Key_Return,
                                            Qt::Key_Enter,
                                            Qt::Key_Space,
                                            Qt::Key_Tab,
                                            Qt::Key_Backtab,
                                            Qt::Key_Up,
                                            Qt::Key_Down,
                                            Qt::Key_Left,
                                            Qt::Key_Right,
                                            Qt::Key_Escape,
                                            Qt::Key_F1,
                                            Qt::Key_Question,
                                            Qt::Key_F2,
                                            Qt::AltModifier | Qt::Key_A,
                                            Qt::AltModifier | Qt::Key_U,
                                            Qt::AltModifier | Qt::Key_N,
                                            Qt::AltModifier | Qt::Key_O,
                                            Qt::AltModifier | Qt::Key_L,
                                            Qt::AltModifier | Qt::Key_P,
                                            Qt::AltModifier | Qt::Key_H,
                                            Qt::AltModifier | Qt::Key_E,
                                            Qt::Key_Alt};
    const QKeyCombination key = kKeys[Draw(std::size(kKeys))];
    QWidget* target = KeyTarget();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    return "key " + QKeySequence(key).toString() + " into " + target->objectName();
  }

  struct Step {
    std::string left;
    char op;
    std::string right;
  };

  // The three steps of a solution line; an operand is a number or "R1"/"R2", a finished step.
  // The brackets tell the shape: "((a o b) o c) o d", "(a o b) o (c o d)", "(c o (a o b)) o d"
  // or "d o (c o (a o b))".
  static std::vector<Step> StepsOf(const std::string& line) {
    std::string shape;  // the brackets and an "n" for each number, as "((nn)n)n"
    std::vector<std::string> numbers;
    std::vector<char> ops;
    std::istringstream words(line.substr(0, line.find(" = ")));
    for (std::string word; words >> word;) {
      if (word.size() == 1 && std::string("+-x:").find(word[0]) != std::string::npos) {
        ops.push_back(word[0]);
        continue;
      }
      std::string digits;
      for (const char c : word) {
        if (c == '(' || c == ')') {
          shape += c;
        } else {
          if (digits.empty())
            shape += 'n';
          digits += c;
        }
      }
      numbers.push_back(digits);
    }
    const auto& n = numbers;
    if (shape.rfind("((", 0) == 0) {
      return {{n[0], ops[0], n[1]}, {"R1", ops[1], n[2]}, {"R2", ops[2], n[3]}};
    }
    if (shape.rfind("(nn)", 0) == 0) {
      return {{n[0], ops[0], n[1]}, {n[2], ops[2], n[3]}, {"R1", ops[1], "R2"}};
    }
    if (shape.rfind("(n(", 0) == 0) {
      return {{n[1], ops[1], n[2]}, {n[0], ops[0], "R1"}, {"R2", ops[2], n[3]}};
    }
    return {{n[2], ops[2], n[3]}, {n[1], ops[1], "R1"}, {n[0], ops[0], "R2"}};
  }

  void ClickOperand(const std::string& operand) {
    if (operand == "R1" || operand == "R2") {
      QTest::mouseClick(Control<QPushButton>(operand.c_str()), Qt::LeftButton);
      return;
    }
    for (const char* g : {"G1", "G2", "G3", "G4"}) {
      QPushButton* button = Control<QPushButton>(g);
      if (button->isEnabled() && button->text().toStdString() == operand) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    }
  }

  // Where the pupil stands, read from the calculator: the numbers not pressed, the results not
  // used, and the operands of the open step (taken for good).
  Position PupilPosition() {
    TRekitoSpelForm& form = Form();
    Position position;
    position.target = form.Quotum;
    for (const char* g : {"G1", "G2", "G3", "G4"}) {
      if (Control<QPushButton>(g)->isEnabled()) {
        position.values[position.valueCount++] =
            Fraction{Control<QPushButton>(g)->text().toInt(), 1};
      }
    }
    const char* results[] = {"R1", "R2", "R3"};
    for (int k = 1; k < form.StapNummer; ++k) {
      if (Control<QPushButton>(results[k - 1])->isEnabled()) {
        position.values[position.valueCount++] = form.StapResultaat[k - 1];
      }
    }
    if (form.AantalOperanden >= 1) {
      position.values[position.valueCount++] = form.HuidigeStap.left;
      position.open.left = form.HuidigeStap.left;
    }
    if (form.AantalOperanden == 2) {
      position.values[position.valueCount++] = form.HuidigeStap.right;
      position.open.right = form.HuidigeStap.right;
    }
    return position;
  }

  // The button that holds a free value, for a pupil who follows a hint.
  QPushButton* ButtonOf(const Fraction& value) {
    for (const char* g : {"G1", "G2", "G3", "G4"}) {
      QPushButton* button = Control<QPushButton>(g);
      if (button->isEnabled() && Fraction{button->text().toInt(), 1} == value) {
        return button;
      }
    }
    const char* results[] = {"R1", "R2", "R3"};
    for (int k = 1; k < Form().StapNummer; ++k) {
      QPushButton* button = Control<QPushButton>(results[k - 1]);
      if (button->isEnabled() && Form().StapResultaat[k - 1] == value) {
        return button;
      }
    }
    return nullptr;
  }

  // A pupil who asks for a hint, once or twice, and now and then follows it. What the hint says
  // is checked against the position: a dead end exactly when no way finishes, and otherwise
  // values that are free and a step that lies on a way that finishes at the target.
  QString AskForHint() {
    const int presses = 1 + Draw(2);
    // A digit that waits for a second one is taken before the press: the position the hint
    // starts from is the one after it, and an exercise that the digit ended takes no hint.
    QTest::mouseClick(Control<QPushButton>("TipButton"), Qt::LeftButton);
    if (Form().SpelStatus != kOpgaveMaken) {
      return "hint: the waiting digit ended the exercise";
    }
    const Position position = PupilPosition();
    const bool finishes = HasWay(position);
    for (int i = 1; i < presses; ++i) {
      QTest::mouseClick(Control<QPushButton>("TipButton"), Qt::LeftButton);
    }
    const QString text = Control<QLabel>("TipLabel")->text();
    EXPECT_TRUE(Form().TipGebruikt);
    const QString deadEnd =
        QString::fromStdString(DeadEndText(position.target)) + " Druk op Terug.";
    EXPECT_EQ(text == deadEnd, !finishes) << text.toStdString();
    if (!finishes) {
      return "hint: dead end";
    }
    Position after = position;
    const auto take = [&after](const Fraction& v) {
      for (int i = 0; i < after.valueCount; ++i) {
        if (after.values[i] == v) {
          after.values[i] = after.values[--after.valueCount];
          return true;
        }
      }
      return false;
    };
    const QString pair = QStringLiteral("Tip: begin met ");
    if (text.startsWith(pair)) {
      const QStringList values = text.mid(pair.size()).split(QStringLiteral(" en "));
      EXPECT_EQ(values.size(), 2) << text.toStdString();
      for (const QString& value : values) {
        EXPECT_TRUE(take(ParseFraction(value.toStdString()))) << text.toStdString();
      }
      return "hint " + text;
    }
    EXPECT_TRUE(text.startsWith("Tip: ")) << text.toStdString();
    const SolutionStep step = ParseStep(text.mid(5).toStdString());
    EXPECT_TRUE(take(step.left) && take(step.right)) << text.toStdString();
    EXPECT_EQ(step.result, Calculate(step.left, step.right, OpChar(step.op)));
    after.values[after.valueCount++] = step.result;
    after.open = {};
    EXPECT_TRUE(HasWay(after)) << "the hinted step " << text.toStdString() << " leads nowhere";
    if (position.open.left) {
      EXPECT_EQ(step.left, *position.open.left) << text.toStdString();
    }
    if (Draw(2) == 0) {
      return "hint " + text + FollowHint(step);
    }
    return "hint " + text;
  }

  // Presses what the hinted step still needs: its operands not yet taken and its operation.
  QString FollowHint(const SolutionStep& step) {
    const std::map<int, const char*> operations = {{kOpPlus, "PlusButton"},
                                                   {kOpMinus, "MinButton"},
                                                   {kOpTimes, "MaalButton"},
                                                   {kOpDivide, "DeelButton"}};
    const int taken = Form().AantalOperanden;
    std::vector<QPushButton*> presses;
    if (taken == 0) {
      presses.push_back(ButtonOf(step.left));
    }
    presses.push_back(Control<QPushButton>(operations.at(step.op)));
    if (taken <= 1) {
      presses.push_back(ButtonOf(step.right));
    }
    for (QPushButton* button : presses) {
      EXPECT_NE(button, nullptr) << "no button for a value of the hinted step";
      if (button != nullptr) {
        QTest::mouseClick(button, Qt::LeftButton);
      }
    }
    return QStringLiteral(", followed");
  }

  // One random action of a user (or of time passing); returns what it was, for the log.
  QString Act() {
    Form().activateWindow();
    if (Form().SpelStatus == kOpgaveMaken && Draw(6) == 0) {
      return PlayAnswer(Draw(3) != 0);
    }
    if (Form().SpelStatus == kOpgaveMaken && Draw(8) == 0) {
      return AskForHint();
    }
    switch (Draw(8)) {
      case 0:
      case 1: {
        const auto buttons = Usable<QPushButton>();
        if (buttons.isEmpty())
          return "no button";
        QPushButton* button = buttons[Draw(buttons.size())];
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + button->objectName();
      }
      case 2: {
        QList<QAction*> actions;
        for (QAction* action : Form().findChildren<QAction*>()) {
          if (action->isVisible() && action->isEnabled() && !action->menu() &&
              !action->text().isEmpty()) {
            actions.append(action);
          }
        }
        if (actions.isEmpty())
          return "no menu item";
        QAction* action = actions[Draw(actions.size())];
        // A submenu's item is chosen after the submenu opened, and only when it is on the bar.
        for (QMenu* menu : Form().findChildren<QMenu*>()) {
          if (menu->actions().contains(action)) {
            if (!menu->menuAction()->isVisible())
              return "menu closed";
            emit menu->aboutToShow();
          }
        }
        action->trigger();
        return "menu " + action->objectName();
      }
      case 3: {
        const auto edits = Usable<QLineEdit>();
        if (edits.isEmpty())
          return "no edit";
        QLineEdit* edit = edits[Draw(edits.size())];
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->setFocus(Qt::MouseFocusReason);
        const QString text = RandomText();
        QTest::keyClicks(edit, text);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : edit,
                        Qt::Key_Tab);
        return "type '" + text + "' into " + edit->objectName();
      }
      case 4: {
        const auto lists = Usable<QListWidget>();
        const auto grids = Usable<QTableWidget>();
        if (!grids.isEmpty() && Draw(2) == 0) {
          QTableWidget* grid = grids.front();
          const int row = Draw(grid->rowCount() + 1) - 1;
          const QPoint at = row < 0 ? QPoint(3, grid->viewport()->height() - 2)
                                    : grid->visualItemRect(grid->item(row, 1)).center();
          Draw(3) == 0 ? QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at)
                       : QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
          return QStringLiteral("grid row %1").arg(row);
        }
        if (lists.isEmpty())
          return "no list";
        QListWidget* list = lists[Draw(lists.size())];
        if (list->count() == 0)
          return "empty list";
        const int row = Draw(list->count());
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        return QStringLiteral("%1 line %2").arg(list->objectName()).arg(row);
      }
      case 5: {
        const auto radios = Usable<QRadioButton>();
        if (radios.isEmpty())
          return "no radio";
        QRadioButton* radio = radios[Draw(radios.size())];
        QTest::mouseClick(radio, Qt::LeftButton);
        return "radio " + radio->objectName();
      }
      case 6: {
        // Time passes: a burst of clock ticks, as the running timers would give them.
        const int ticks = Draw(4) == 0 ? 60 + Draw(70) : 1 + Draw(5);
        for (int i = 0; i < ticks; ++i) {
          if (Form().StatusTimer->Enabled())
            emit Form().StatusTimer->Tick();
          if (Form().PlaatjesTimer->Enabled())
            emit Form().PlaatjesTimer->Tick();
        }
        return QStringLiteral("%1 ticks").arg(ticks);
      }
      default: {
        // The event loop turns: a computation in idle time goes on.
        const int turns = 1 + Draw(400);
        int turn = 0;
        testing::RunEventLoopUntil([&turn, turns] { return ++turn >= turns; });
        return QStringLiteral("%1 turns").arg(turns);
      }
    }
  }

  void CheckInvariants() {
    TRekitoSpelForm& form = Form();
    const std::optional<std::size_t> column = StatusColumn(form.SpelStatus);
    ASSERT_TRUE(column.has_value()) << "status " << form.SpelStatus;
    for (const ControlRow& row : kControlTable) {
      const Set wanted = row.perStatus[*column];
      if (wanted == Set::kKeep || row.control.ends_with('*'))
        continue;
      const QString name = QString::fromLatin1(row.control.data(), row.control.size());
      bool actual = false;
      if (auto* timer = Form().findChild<Timer*>(name)) {
        actual = timer->Enabled();
      } else if (auto* menu = Form().findChild<QMenu*>(name)) {
        actual = menu->menuAction()->isVisible();
      } else if (auto* item = Form().findChild<QAction*>(name)) {
        actual = item->isVisible();
      } else if (auto* widget = Form().findChild<QWidget*>(name)) {
        actual =
            row.property == Property::kVisible ? widget->isVisibleTo(&form) : widget->isEnabled();
      }
      // During an exercise the calculator's buttons follow the answer (see CheckStepState).
      const bool followsAnswer =
          form.SpelStatus == kOpgaveMaken && row.property == Property::kEnabled &&
          (name.startsWith('G') || name.startsWith('R') || name == "OplossingButton");
      if (!followsAnswer) {
        EXPECT_EQ(actual, wanted == Set::kOn)
            << name.toStdString() << " in status " << form.SpelStatus;
      }
    }
    if (form.SpelStatus == kNiveauKiezen) {
      EXPECT_NE(Shown("InfoPanel"), Shown("GoedFoutPanel"));
    }
    EXPECT_TRUE(IsValidNumberSet(form.Getallen));
    EXPECT_TRUE(form.Quotum >= kMinTarget && form.Quotum <= kMaxTarget) << form.Quotum;
    EXPECT_GE(form.GoedAantal, goed_);
    EXPECT_GE(form.FoutAantal, fout_);
    goed_ = form.GoedAantal;
    fout_ = form.FoutAantal;
    CheckStepState();
    CheckStepsAreTrue();
    CheckExercise();
    CheckWhatAPersonSees();
    CheckGridPick();
  }

  // A new exercise comes from the playable level that the radio group shows and is in its list;
  // from its draw to the next, the score rises by one at most: one exercise is right or wrong.
  void CheckExercise() {
    TRekitoSpelForm& form = Form();
    if (form.SpelStatus == kOpgaveMaken && previousStatus_ != kOpgaveMaken) {
      ++exercises_;
      const int shown = Control<QButtonGroup>("RadioGroup1Buttons")->checkedId() + 1;
      EXPECT_TRUE(shown >= 1 && shown < kImpossibleLevel) << shown;
      EXPECT_EQ(form.HuidigNiveau, shown) << "drawn from another level than the one shown";
      std::array<std::int32_t, 4> n{};
      const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
      for (int i = 0; i < 4; ++i) {
        n[i] = Control<QLineEdit>(edits[i])->text().toInt();
      }
      const std::string entry = OpgaveTekst(n[0], n[1], n[2], n[3]);
      if (shown >= 1 && shown < kImpossibleLevel) {
        const std::vector<std::string>& level = form.Lijst(shown);
        EXPECT_NE(std::find(level.begin(), level.end(), entry), level.end())
            << "'" << entry << "' is not in level " << shown;
      }
      scoreAtDraw_ = form.GoedAantal + form.FoutAantal;
    }
    EXPECT_LE(form.GoedAantal + form.FoutAantal, scoreAtDraw_ + 1)
        << "one exercise counted more than once";
    if (form.TipGebruikt) {
      EXPECT_EQ(form.GoedAantal + form.FoutAantal, scoreAtDraw_) << "a hinted exercise counted";
      hinted_ += form.SpelStatus != kOpgaveMaken && previousStatus_ == kOpgaveMaken;
    }
    previousStatus_ = form.SpelStatus;
  }

  // Every control that a person can click lies uncovered, and every label, button and edit that
  // the game writes shows its whole text. The edits in which a person types show what was typed.
  void CheckWhatAPersonSees() {
    for (QWidget* control : Form().findChildren<QWidget*>()) {
      if (!control->isVisible() || control->objectName().startsWith("qt_")) {
        continue;
      }
      const bool clickable = qobject_cast<QAbstractButton*>(control) != nullptr ||
                             qobject_cast<QLineEdit*>(control) != nullptr ||
                             qobject_cast<QAbstractItemView*>(control) != nullptr;
      if (clickable && control->isEnabled()) {
        const QWidget* cover = testing::CoveredBy(control);
        EXPECT_EQ(cover, nullptr) << testing::Describe(control).toStdString() << " lies under "
                                  << (cover ? cover->objectName().toStdString() : "");
      }
      const bool typedIn =
          control->objectName() == "QuotumEdit" || control->objectName().startsWith("GetalEdit");
      if (!typedIn) {
        EXPECT_EQ(testing::TextOverflow(control), 0)
            << testing::Describe(control).toStdString() << " does not show whole";
      }
    }
  }

  // In the grid the highlighted row is the row that "Selecteer spel" restores.
  void CheckGridPick() {
    if (Form().SpelStatus != kSetKiezen)
      return;
    auto* grid = Control<QTableWidget>("StringGrid1");
    EXPECT_EQ(grid->currentRow() + 1, Form().GekozenRij);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(grid->currentRow(), {}))
        << "row " << Form().GekozenRij << " picked, not highlighted";
  }

  // In an exercise every operand taken is a disabled number button or a used result button.
  void CheckStepState() {
    TRekitoSpelForm& form = Form();
    EXPECT_TRUE(form.StapNummer >= 1 && form.StapNummer <= 3) << form.StapNummer;
    EXPECT_TRUE(form.AantalOperanden >= 0 && form.AantalOperanden <= 2) << form.AantalOperanden;
    if (form.SpelStatus != kOpgaveMaken)
      return;
    int used = 0;
    for (const char* g : {"G1", "G2", "G3", "G4"}) {
      used += !Control<QPushButton>(g)->isEnabled();
    }
    const char* results[] = {"R1", "R2", "R3"};
    for (int k = 1; k < form.StapNummer; ++k) {
      used += !Control<QPushButton>(results[k - 1])->isEnabled();
    }
    for (int k = form.StapNummer; k <= 3; ++k) {
      EXPECT_FALSE(Control<QPushButton>(results[k - 1])->isEnabled()) << results[k - 1];
    }
    EXPECT_EQ(used, 2 * (form.StapNummer - 1) + form.AantalOperanden);
  }

  // No step on the screen shows a false value: each finished step that a result button shows,
  // read as a person reads it, is a true equation, and a screen reader hears the same step.
  void CheckStepsAreTrue() {
    for (const char* name : {"R1", "R2", "R3"}) {
      QPushButton* result = Control<QPushButton>(name);
      const QString step = result->text().replace(u'\n', u' ');
      EXPECT_EQ(result->accessibleName(), step) << name;
      const qsizetype equals = step.indexOf(" = ");
      if (!result->isVisible() || equals < 0) {
        continue;
      }
      const QStringList sum = step.left(equals).split(u' ');
      const QString value = step.mid(equals + 3);
      ASSERT_EQ(sum.size(), 3) << qPrintable(step);
      const Fraction left = ParseFraction(sum[0].toStdString());
      const Fraction right = ParseFraction(sum[2].toStdString());
      const char op = sum[1].toLatin1().at(0);
      if (value.startsWith("---")) {
        EXPECT_TRUE(op == ':' && right.numerator == 0) << qPrintable(step);
      } else {
        EXPECT_EQ(Calculate(left, right, op), ParseFraction(value.toStdString()))
            << name << " shows the false step " << qPrintable(step);
      }
    }
  }

  // Runs the soak: the actions that nextAction takes, deterministic by the seed, with the
  // invariants checked after each; a failure names the seed, the action and the actions before it.
  // REKIPLUS_SOAK_SEED and REKIPLUS_SOAK_ACTIONS change the seed and the length, and
  // REKIPLUS_SOAK_TRACE prints every action. At the end it prints what it did, headed by name.
  void RunSoak(const char* name, int defaultSeed, const std::function<QString()>& nextAction) {
    const int seed = EnvironmentNumber("REKIPLUS_SOAK_SEED", defaultSeed);
    const int actions = EnvironmentNumber("REKIPLUS_SOAK_ACTIONS", 1500);
    random_.seed(seed);
    Form().Willekeurig.Seed(seed);
    RandomAnswerer answerer(random_);
    std::deque<QString> log;
    std::map<int, int> statuses;
    for (int i = 1; i <= actions; ++i) {
      log.push_back(nextAction());
      ++statuses[Form().SpelStatus];
      if (qEnvironmentVariableIsSet("REKIPLUS_SOAK_TRACE")) {
        std::printf("%d %d %s\n", i, Form().SpelStatus, qPrintable(log.back()));
      }
      if (log.size() > 12) {
        log.pop_front();
      }
      if (!Form().isVisible()) {
        Form().show();  // never closed by the answers, but a close must not end the soak silently
      }
      CheckInvariants();

      EXPECT_TRUE(answerer.errors.isEmpty()) << answerer.errors.join(" | ").toStdString();
      if (::testing::Test::HasFailure()) {
        QStringList recent(log.begin(), log.end());
        FAIL() << "seed " << seed << ", action " << i << "; last actions:\n  "
               << recent.join("\n  ").toStdString();
      }
    }
    RecordProperty("actions", actions);
    RecordProperty("dialogs_answered", answerer.answered);
    QStringList visited;
    for (const auto& [status, count] : statuses) {
      visited.append(QStringLiteral("%1: %2").arg(status).arg(count));
    }
    std::printf(
        "%s: seed %d, %d actions, %d dialogs answered, %d exercises drawn (%d ended after a "
        "hint), score %d right / %d shown; actions ending in status %s\n",
        name, seed, actions, answerer.answered, exercises_, hinted_, Form().GoedAantal,
        Form().FoutAantal, qPrintable(visited.join(", ")));
  }

  std::mt19937 random_;
  int goed_ = 0;
  int fout_ = 0;
  int previousStatus_ = 0;
  int scoreAtDraw_ = 0;
  int exercises_ = 0;
  int hinted_ = 0;
};

TEST_F(SoakTest, RandomUserActionsKeepTheGameConsistent) {
  RunSoak("soak", 20261211, [this] { return Act(); });
}

// The same from the keyboard: random keys of the game's keyboard into whatever has the focus, now
// and then a right answer typed in, mixed with the clicks, ticks and turns of the event loop above.
// The keys press the buttons that the clicks press, so the same invariants hold.
TEST_F(SoakTest, RandomKeysKeepTheGameConsistent) {
  RunSoak("soak by keys", 20261212, [this] {
    Form().activateWindow();
    const int draw = Draw(8);
    if (Form().SpelStatus == kOpgaveMaken && draw == 0) {
      return TypeRightAnswer();
    }
    return draw <= 2 ? Act() : PressRandomKey();
  });
}

}  // namespace
}  // namespace reki
