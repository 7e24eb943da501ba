// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game from the keyboard: keys typed into the control that has the focus, as a pupil or
// a teacher without a mouse types them, and a focus that can be seen.
#include "game/keyboard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <tuple>

#include "dialogs/message_table.h"
#include "platform/focus_ring.h"
#include "tests/game/play_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/event_loop.h"

namespace reki {
namespace {

using testing::DialogScript;
using testing::PressKey;

class KeyboardTest : public testing::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }

  // The keys reach the control that has the focus, or the window when none has it.
  QWidget* KeyTarget() {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &Form();
  }
  // The event loop turns between two keys, as between a person's key presses.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QCoreApplication::processEvents();
    QTest::keyClick(KeyTarget(), key, modifiers);
  }
  // Types text one character at a time, each into the control that has the focus then.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QCoreApplication::processEvents();
      QTest::keyClick(KeyTarget(), c.toLatin1());
    }
  }
  std::string Focused() {
    QCoreApplication::processEvents();
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName().toStdString() : std::string();
  }
  QButtonGroup* Levels() { return Form().findChild<QButtonGroup*>("RadioGroup1Buttons"); }

  // Chooses the first level that has exercises with the arrow keys, from the focused level.
  void ChooseALevelWithExercises() {
    int wanted = 1;
    while (Form().Lijst(wanted).empty()) {
      ++wanted;
    }
    while (Levels()->checkedId() + 1 > wanted) {
      Key(Qt::Key_Up);
    }
    while (Levels()->checkedId() + 1 < wanted) {
      Key(Qt::Key_Down);
    }
    ASSERT_EQ(Form().HuidigNiveau, wanted);
  }

  // From the level choice to the grid of stored sets, by Tab and Enter.
  void OpenTheGridByKeys() {
    ChooseALevelWithExercises();
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "OpgaveSelectButton");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "AndereGetallenButton");
    Key(Qt::Key_Return);
    ASSERT_EQ(Form().SpelStatus, kSetKiezen);
    ASSERT_EQ(Focused(), "StringGrid1");
  }
};

TEST_F(KeyboardTest, AWholeSessionByKeysOnly) {
  // The level choice: "Gaat wel", two down from the first level.
  Form().Lijst(3) = {" 1 :  2 :  4 : 12"};
  EXPECT_EQ(Focused(), "RadioGroup1_0");
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), "RadioGroup1_2");
  EXPECT_EQ(Form().HuidigNiveau, 3);
  Key(Qt::Key_Return);
  ASSERT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Exercise(), (QStringList{"1", "2", "4", "12"}));
  EXPECT_EQ(Focused(), "G1");

  // A right answer typed in three steps; "1" waits for the "2" of 12.
  {
    DialogScript script({PressKey(Qt::Key_Return)});  // "Ja"
    Type("4-2");
    EXPECT_EQ(Caption("R1"), "4 - 2 = 2");
    Type("=x12");
    EXPECT_EQ(Caption("R2"), "2 x 12 = 24");
    Type("=x1");
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen(), QStringList{MessageQText(kMsgAntwoordGoed, false)});
  }
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_EQ(Form().GoedAantal, 1);
  EXPECT_EQ(Form().FoutAantal, 0);

  // The list: each arrow picks a line and copies it, the first arrow the first line.
  EXPECT_EQ(Focused(), "OplossingenListBox");
  const QStringList lines = Solutions();
  ASSERT_GE(lines.size(), 2);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("kept");
  Key(Qt::Key_Down);
  EXPECT_EQ(clipboard->text(), lines[0]);
  Key(Qt::Key_Down);
  EXPECT_EQ(clipboard->text(), lines[1]);

  // Back to the level choice, and the same exercise again with a wrong answer.
  Key(Qt::Key_Backspace);
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Focused(), "RadioGroup1_2");
  Key(Qt::Key_Return);
  ASSERT_EQ(Form().SpelStatus, kOpgaveMaken);
  {
    DialogScript script({PressKey(Qt::AltModifier | Qt::Key_N)});  // "Nee"
    Type("1+2=+4=+12");
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen(), QStringList{MessageQText(kMsgAntwoordFout, false)})
        << script.Seen().join('|').toStdString();
  }
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Caption("R3"), "7 + 12 = 19");
  EXPECT_FALSE(Button("OplossingButton")->isEnabled());
  EXPECT_EQ(Form().FoutAantal, 0);

  // "Terug" starts the answer afresh.
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Form().StapNummer, 1);
  EXPECT_EQ(Caption("R1"), "");
  EXPECT_TRUE(Button("G4")->isEnabled());
  EXPECT_EQ(Focused(), "G1");

  // The menu's "Oplossing" lists the solutions without asking after the wrong answer; then back.
  Key(Qt::Key_L, Qt::AltModifier);
  ASSERT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_EQ(Form().FoutAantal, 1);
  Key(Qt::Key_Backspace);
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);

  // A new set: "Andere getallen" by Tab, then the menu's "Andere getallen" to the entry.
  OpenTheGridByKeys();
  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(Form().SpelStatus, kInvoeren);
  EXPECT_EQ(Focused(), "GetalEdit1");
  const QStringList numbers = {"12", "15", "19", "25", "31", "37", "44", "58", "77", "99"};
  {
    DialogScript none({});
    for (const QString& number : numbers) {
      Type(number);
      Key(Qt::Key_Tab);
    }
    EXPECT_EQ(Focused(), "QuotumEdit");
    Type("36");
    Key(Qt::Key_Return);
    EXPECT_TRUE(none.Seen().isEmpty()) << none.Seen().join('|').toStdString();
  }
  EXPECT_EQ(Focused(), "BerekenButton");
  {
    DialogScript script({PressKey(Qt::Key_Return)});  // "OK": not all solutions are computed
    Key(Qt::Key_Return);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen(), QStringList{MessageQText(kMsgNietAlleOplossingen, false)});
  }
  ASSERT_TRUE(
      testing::RunEventLoopUntil([this] { return Form().SpelStatus == kNiveauKiezen; }, 30000));
  const NumberSet entered = {12, 15, 19, 25, 31, 37, 44, 58, 77, 99};
  EXPECT_EQ(Form().Getallen, entered);
  EXPECT_EQ(Form().Quotum, 36);

  // The grid: Enter on the highlighted first row restores the built-in set, Down and Enter the
  // stored one.
  OpenTheGridByKeys();
  Key(Qt::Key_Return);
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Form().Getallen, kDefaultNumbers);
  EXPECT_EQ(Form().Quotum, 24);
  OpenTheGridByKeys();
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Form().Getallen, entered);
  EXPECT_EQ(Form().Quotum, 36);
}

TEST_F(KeyboardTest, ADigitThatBeginsALongerNumberWaitsForTheNextKey) {
  StartExercise(" 1 :  5 :  7 : 12");
  // Alone, the 1 is pressed after the pause; meanwhile its button shows pressed.
  Type("1");
  EXPECT_EQ(Form().AantalOperanden, 0);
  EXPECT_TRUE(Button("G1")->isDown());
  ASSERT_TRUE(
      testing::RunEventLoopUntil([this] { return Form().AantalOperanden == 1; }, kDigitWaitMs * 5));
  EXPECT_FALSE(Button("G1")->isEnabled());
  EXPECT_FALSE(Button("G1")->isDown());
  EXPECT_EQ(Caption("R1"), "1 ");

  // With the 1 used, "1" can only begin 12 and waits without a button to show.
  Key(Qt::Key_Backspace);
  Type("15");  // no 15: the 1, then the 5
  EXPECT_EQ(Caption("R1"), "1 5");
  Key(Qt::Key_Backspace);
  Type("12+7");
  EXPECT_EQ(Caption("R1"), "12 + 7 = 19");

  // A status change drops a digit that waits.
  Key(Qt::Key_Backspace);
  Type("1");
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(Button("G1")->isDown());
  QTest::qWait(kDigitWaitMs + 200);
  EXPECT_EQ(Form().AantalOperanden, 0);
}

// A click ends the wait as a key does: the waiting digit is the step's first operand.
TEST_F(KeyboardTest, ADigitThatWaitsIsTakenBeforeAClick) {
  struct Case {
    std::initializer_list<const char*> clicks;
    const char* step;
  };
  const Case cases[] = {
      {{"MinButton", "G2"}, "1 - 4 = -3"},
      {{"G2", "PlusButton"}, "1 + 4 = 5"},
      {{"G4"}, "1 12"},
  };
  for (const Case& c : cases) {
    StartExercise(" 1 :  4 :  7 : 12");
    Type("1");
    ASSERT_TRUE(Button("G1")->isDown());
    for (const char* name : c.clicks) {
      QTest::mouseClick(Button(name), Qt::LeftButton);
    }
    EXPECT_EQ(Caption("R1"), c.step);
    EXPECT_FALSE(Button("G1")->isDown());
    // Nothing is left to be taken when the pause ends.
    QTest::qWait(kDigitWaitMs + 100);
    EXPECT_EQ(Caption("R1"), c.step);
    Key(Qt::Key_Backspace);
  }
}

TEST_F(KeyboardTest, CalculatorKeysPressTheirButtons) {
  StartExercise(" 3 :  6 :  8 :  9");
  Type("9:3");
  EXPECT_EQ(Caption("R1"), "9 : 3 = 3");
  // The result's tool tip names its key below the step.
  QPushButton* r1 = Button("R1");
  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), r1->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(r1, &help);
  EXPECT_EQ(QToolTip::text().toStdString(),
            "9 : 3 = 3\nToets: = neemt het eerste vrije tussenresultaat");
  QToolTip::hideText();
  Type("8");
  Key(Qt::Key_Asterisk);
  Type("6");
  EXPECT_EQ(Caption("R2"), "8 x 6 = 48");
  {
    DialogScript script({PressKey(Qt::Key_Escape)});  // "Nee" to the wrong answer
    Type("=/=");                                      // the first free result, then the next
    EXPECT_TRUE(script.Done());
  }
  EXPECT_EQ(Caption("R3"), "3 : 48 = 1/16");

  // Keys of no button change nothing, and "=" with no free result neither.
  Key(Qt::Key_Backspace);
  Type("a5=");
  EXPECT_EQ(Caption("R1"), "");
  EXPECT_EQ(Form().AantalOperanden, 0);
}

// "?" and F2 ask for the hint, also right after a digit that waits for a second one.
TEST_F(KeyboardTest, QuestionMarkAndF2GiveTheHint) {
  StartExercise(" 1 :  2 : 12 : 13");
  QLabel* tip = Control<QLabel>("TipLabel");
  Type("1?");
  EXPECT_EQ(Form().AantalOperanden, 1);  // the 1 was pressed before the hint was given
  EXPECT_EQ(tip->text(), "Tip: begin met 1 en 12");
  Key(Qt::Key_F2);
  EXPECT_EQ(tip->text(), "Tip: 1 + 12 = 13");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(tip->text(), "");
  EXPECT_EQ(Button("TipButton")->toolTip(), "Toets: ? of F2");
}

TEST_F(KeyboardTest, CalculatorKeysDoNothingOutsideAnExercise) {
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);
  const CalcStep before = Form().HuidigeStap;
  Type("3+4=x?");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_F2);
  EXPECT_EQ(Control<QLabel>("TipLabel")->text(), "");
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_FALSE(Form().OperatieGekozen);
  EXPECT_EQ(Form().HuidigeStap.op, before.op);
  EXPECT_EQ(Caption("R1"), "");

  // In an edit the keys are text.
  Form().ZetSpelStatus(kInvoeren);
  ASSERT_EQ(Focused(), "GetalEdit1");
  Type("4+");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Form().GetalEdit[0]->text(), "4");
}

// Enter and Tab leave a number edit as a click elsewhere does, so its number is checked; the menu
// taking the keys (Alt) is no leaving.
TEST_F(KeyboardTest, KeysLeaveANumberEditWithItsCheck) {
  Form().ZetSpelStatus(kInvoeren);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focused(), "GetalEdit3");
  {
    DialogScript script({PressKey(Qt::Key_Return)});
    Type("7");  // replaces the selected 3; 7 is in the set already
    Key(Qt::Key_Return);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen(), QStringList{MessageQText(kMsgGetalTweeMaal, false)});
  }
  EXPECT_EQ(Form().GetalEdit[2]->text(), "3");
  EXPECT_EQ(Focused(), "GetalEdit4");  // its number selected, as after Tab

  DialogScript none({});
  Type("0");
  Key(Qt::Key_Alt);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(none.Seen().isEmpty()) << none.Seen().join('|').toStdString();
  EXPECT_EQ(Form().GetalEdit[3]->text(), "0");
}

TEST_F(KeyboardTest, HelpAndTheMenuFromTheKeys) {
  {
    DialogScript script({PressKey(Qt::Key_Return)});
    Key(Qt::Key_F1);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Titles().value(0), AllForms().HelpBox.windowTitle());
  }
  // The keys come back to the window, on the control that had them.
  EXPECT_EQ(Focused(), "RadioGroup1_0");
  EXPECT_EQ(QApplication::activeWindow(), &Form());

  // Only the items that the menu shows answer to their letter: while a level is chosen, not
  // "Annuleren"; while a set is entered, not "Niveau".
  Key(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  Form().Lijst(1) = {" 1 :  2 :  3 :  4"};
  Key(Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  Form().ZetSpelStatus(kInvoeren);
  Key(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(Focused(), "GetalEdit1");
}

// --- The order of Tab and the first focus ----------------------------------------------------

// Where a control stands for the reader: the panels of the left column, then of the right one
// (the grid's panel spans both), the strip at the bottom last; within a panel by row, then from
// left to right.
std::tuple<int, int, int, int, int> ReadingPlace(QWidget* control, QWidget* clientArea) {
  QWidget* panel = control;
  while (panel->parentWidget() != clientArea) {
    panel = panel->parentWidget();
  }
  const QPoint at = control->mapTo(panel, QPoint(0, 0));
  const bool strip = panel->y() > clientArea->height() / 2;
  return {strip ? 1 : 0, panel->x(), panel->y(), at.y(), at.x()};
}

class TabOrderTest : public KeyboardTest {
 protected:
  // The controls that Tab visits, from the focused one round to it again.
  QList<QWidget*> TabCycle() {
    QList<QWidget*> cycle{QApplication::focusWidget()};
    for (int i = 0; i < 80; ++i) {
      Key(Qt::Key_Tab);
      if (QApplication::focusWidget() == cycle.front()) {
        return cycle;
      }
      cycle.append(QApplication::focusWidget());
    }
    ADD_FAILURE() << "Tab never came back to " << cycle.front()->objectName().toStdString();
    return cycle;
  }

  // Every control that a person can reach: shown, enabled and taking the focus by Tab; of a
  // group of radio buttons only the chosen one.
  QSet<QWidget*> Reachable() {
    QSet<QWidget*> controls;
    for (QWidget* widget : Form().findChildren<QWidget*>()) {
      if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_") ||
          !widget->isVisibleTo(&Form()) || !widget->isEnabled() ||
          !(widget->focusPolicy() & Qt::TabFocus)) {
        continue;
      }
      auto* radio = qobject_cast<QRadioButton*>(widget);
      if (radio != nullptr && !radio->isChecked()) {
        continue;
      }
      controls.insert(widget);
    }
    return controls;
  }

  void CheckReadingOrder(const char* first) {
    EXPECT_EQ(Focused(), first);
    if (QApplication::focusWidget() == nullptr) {
      return;
    }
    QList<QWidget*> cycle = TabCycle();
    QWidget* clientArea = Control<QWidget>("ClientArea");
    std::rotate(cycle.begin(),
                std::min_element(cycle.begin(), cycle.end(),
                                 [clientArea](QWidget* a, QWidget* b) {
                                   return ReadingPlace(a, clientArea) < ReadingPlace(b, clientArea);
                                 }),
                cycle.end());
    QStringList names;
    for (const QWidget* control : cycle) {
      names.append(control->objectName());
    }
    for (int i = 1; i < cycle.size(); ++i) {
      EXPECT_LT(ReadingPlace(cycle[i - 1], clientArea), ReadingPlace(cycle[i], clientArea))
          << names.join(' ').toStdString();
    }
    const QSet<QWidget*> visited(cycle.begin(), cycle.end());
    EXPECT_EQ(visited, Reachable()) << names.join(' ').toStdString();
    EXPECT_EQ(visited.size(), cycle.size()) << names.join(' ').toStdString();
  }
};

TEST_F(TabOrderTest, EachStatusStartsOnItsFirstControlAndTabFollowsTheReadingOrder) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "Groot" : "Normaal");
    large ? Form().Groot1Click() : Form().Normaal1Click();
    Levels()->button(0)->setChecked(true);
    Form().ZetSpelStatus(kNiveauKiezen);
    CheckReadingOrder("RadioGroup1_0");
    Key(Qt::Key_Down);
    Form().ZetSpelStatus(kNiveauKiezen);
    CheckReadingOrder("RadioGroup1_1");
    StartExercise(" 1 :  2 :  3 :  4");
    CheckReadingOrder("G1");
    Form().DirectTonen = true;
    Form().OplossingButtonClick(nullptr);
    CheckReadingOrder("OplossingenListBox");
    Form().AndereGetallenButtonClick();
    CheckReadingOrder("StringGrid1");
    Form().ZetSpelStatus(kInvoeren);
    CheckReadingOrder("GetalEdit1");
    Form().ZetSpelStatus(kBerekenen);
    CheckReadingOrder("AnnuleerButton");
    Form().ZetSpelStatus(kDocentModus);
    CheckReadingOrder("NiveauButton");
  }
}

// On the level screen Tab visits only what acts there, and "Andere getallen" has its access key
// as it has in the grid's menu.
TEST_F(TabOrderTest, TheLevelScreenReachesItsOwnControls) {
  ASSERT_EQ(Form().SpelStatus, kNiveauKiezen);
  ASSERT_TRUE(Shown("RekenPanel"));
  for (QWidget* control : TabCycle()) {
    for (const char* operation : {"PlusButton", "MinButton", "MaalButton", "DeelButton"}) {
      EXPECT_NE(control->objectName(), operation);
    }
  }
  Key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(Form().SpelStatus, kSetKiezen);
  Key(Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(Form().SpelStatus, kInvoeren);
}

// --- The focus that can be seen --------------------------------------------------------------

class FocusRingTest : public TabOrderTest {
 protected:
  // The control with a margin around it, as the window shows it.
  QImage Around(QWidget* control, int margin) {
    const QRect area(control->mapTo(&Form(), QPoint(-margin, -margin)),
                     control->size() + QSize(2 * margin, 2 * margin));
    return Form().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  }

  static bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           60;
  }
  static bool FocusColoured(QRgb pixel) {
    return Near(pixel, FocusRingColor()) || Near(pixel, FocusFillColor());
  }

  // Each control of the current screen looks different with the focus: a ring of the ring's
  // colour thick all round it, or its light orange ground. The caption stays whole: no dark pixel
  // of it turns light.
  void CheckEachFocusIsSeen() {
    const QList<QWidget*> cycle = TabCycle();
    for (QWidget* control : cycle) {
      const std::string name = control->objectName().toStdString();
      constexpr int kMargin = kFocusRingWidth + 2;
      QApplication::focusWidget()->clearFocus();
      const QImage without = Around(control, kMargin);
      control->setFocus(Qt::TabFocusReason);
      const QImage with = Around(control, kMargin);
      ASSERT_EQ(with.size(), without.size()) << name;

      // An edit shows its own selection with the focus, light text on the selection's colour.
      const bool checkCaption = qobject_cast<QLineEdit*>(control) == nullptr;
      int ringPixels = 0;
      int captionLost = 0;
      for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
          const QRgb before = without.pixel(x, y);
          const QRgb after = with.pixel(x, y);
          ringPixels += before != after && FocusColoured(after);
          captionLost += checkCaption && qGray(before) < 60 && qGray(after) > 120;
        }
      }
      const int outline = 2 * (control->width() + control->height());
      EXPECT_GE(ringPixels, 3 * outline / 2) << name;
      EXPECT_EQ(captionLost, 0) << name;
    }
  }
};

TEST_F(FocusRingTest, TheFocusedControlLooksDifferentInEveryStatus) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "Groot" : "Normaal");
    large ? Form().Groot1Click() : Form().Normaal1Click();
    Form().ZetSpelStatus(kNiveauKiezen);
    CheckEachFocusIsSeen();
    StartExercise(" 1 :  2 :  3 :  4");
    Type("1+2");  // a finished step: its result button takes the focus too
    CheckEachFocusIsSeen();
    Form().DirectTonen = true;
    Form().OplossingButtonClick(nullptr);
    CheckEachFocusIsSeen();
    Form().AndereGetallenButtonClick();
    CheckEachFocusIsSeen();
    Form().ZetSpelStatus(kInvoeren);
    CheckEachFocusIsSeen();
    Form().ZetSpelStatus(kBerekenen);
    CheckEachFocusIsSeen();
    Form().ZetSpelStatus(kDocentModus);
    CheckEachFocusIsSeen();
  }
}

TEST_F(FocusRingTest, AltAloneTakesTheMenuBarAndShowsItsItem) {
  QWidget* bar = Control<QWidget>("MainMenu1");
  const QImage before = bar->grab().toImage();
  Key(Qt::Key_Alt);
  EXPECT_EQ(Focused(), "MainMenu1");
  EXPECT_NE(bar->grab().toImage(), before);
  Key(Qt::Key_Escape);
  EXPECT_EQ(Focused(), "RadioGroup1_0");
}

TEST_F(FocusRingTest, WithoutTheFocusTheWindowLooksAsTheToolkitDrawsIt) {
  for (const int status : {kNiveauKiezen, kInvoeren, kSetKiezen}) {
    Form().ZetSpelStatus(status);
    Form().PlaatjesTimer->SetEnabled(false);  // the pictures stay as they are between the two
    QApplication::focusWidget()->clearFocus();
    // Both pictures are taken after a change of style, which polishes every control anew.
    auto* ringStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(ringStyle, nullptr);
    QApplication::setStyle(QStyleFactory::create(ringStyle->baseStyle()->name()));
    Form().grab();  // the first picture after a change of style may differ in the glyphs' edges
    const QImage plain = Form().grab().toImage();
    InstallFocusRing();
    Form().grab();
    const QImage withRing = Form().grab().toImage();
    EXPECT_TRUE(withRing == plain) << "status " << status;
  }
}

}  // namespace
}  // namespace reki
