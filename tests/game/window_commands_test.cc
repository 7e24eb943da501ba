// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "dialogs/message_table.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "tests/support/dialog_script.h"
#include "tests/support/game_fixture.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;
using testing::DialogStep;

using WindowCommandsTest = testing::GameTest;

// Groot gives a 495 by 304 client area with the right-column panels at x 250, and Normaal gives
// 395 by 244 with them at x 200; the left-column level panel stays at 5, 5 in both.
TEST_F(WindowCommandsTest, GrootAndNormaalChangeTheClientAreaAndTheRightColumn) {
  QWidget* client = Control<QWidget>("ClientArea");
  Control<QAction>("Groot1")->trigger();
  EXPECT_EQ(client->size(), QSize(495, 304));
  for (const char* panel : {"PlaatjesPanel", "DocentPanel", "RekenPanel"}) {
    EXPECT_EQ(Control<QWidget>(panel)->pos(), QPoint(250, 5)) << panel;
  }
  EXPECT_EQ(Control<QWidget>("NiveauPanel")->pos(), QPoint(5, 5));
  // The info panel spans the full client width along the bottom edge, so its top is the client
  // height less its 25 pixels: 304 - 25 = 279 here, 244 - 25 = 219 after Normaal.
  EXPECT_EQ(Control<QWidget>("InfoPanel")->geometry(), QRect(0, 279, 495, 25));
  EXPECT_TRUE(Control<QAction>("Groot1")->isChecked());
  EXPECT_FALSE(Control<QAction>("Normaal1")->isChecked());
  // The menu bar lies outside the client area.
  EXPECT_GT(Form().height(), 304);

  // The statuses place the picture panel at fixed positions, whatever the size.
  Form().ZetSpelStatus(kOpgaveMaken);
  EXPECT_EQ(Control<QWidget>("PlaatjesPanel")->x(), 5);
  Form().ZetSpelStatus(kOplossingTonen);
  // In the solution status the picture panel sits at 200 even under Groot, where the right column
  // starts at 250.
  EXPECT_EQ(Control<QWidget>("PlaatjesPanel")->x(), 200);

  Control<QAction>("Normaal1")->trigger();
  // Normaal takes 100 pixels off the width and 60 off the height, and the right column moves from
  // 250 to 200.
  EXPECT_EQ(client->size(), QSize(395, 244));
  EXPECT_EQ(Control<QWidget>("RekenPanel")->pos(), QPoint(200, 5));
  EXPECT_EQ(Control<QWidget>("InfoPanel")->geometry(), QRect(0, 219, 395, 25));
  EXPECT_TRUE(Control<QAction>("Normaal1")->isChecked());
  EXPECT_FALSE(Control<QAction>("Groot1")->isChecked());
}

// A window that grows near the edge of a small screen moves back onto it, title bar included;
// one that has room stays where it is.
TEST_F(WindowCommandsTest, GrootKeepsTheWindowOnTheScreen) {
  Form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  // The screen's available area, which leaves out panels and docks, is the bound the frame, title
  // bar included, must stay within.
  const QRect area = Form().screen()->availableGeometry();
  // The frame's bottom-right corner is placed flush on the area's bottom-right corner. For
  // example, an area ending at (1919, 1039) and a 400 by 300 frame give (1920, 1040) - (400, 300)
  // = (1520, 740). Any growth then sticks out unless Groot moves the window back.
  const QPoint nearTheCorner =
      area.bottomRight() + QPoint(1, 1) -
      QPoint(Form().frameGeometry().size().width(), Form().frameGeometry().size().height());
  Form().move(nearTheCorner);
  Control<QAction>("Groot1")->trigger();
  EXPECT_TRUE(area.contains(Form().frameGeometry())) << Form().frameGeometry().x();
  EXPECT_EQ(Control<QWidget>("ClientArea")->size(), QSize(495, 304));

  // Back to Normaal first, so the next Groot grows the window again, this time from a spot with
  // room to spare.
  Control<QAction>("Normaal1")->trigger();
  Form().move(area.topLeft() + QPoint(10, 10));
  Control<QAction>("Groot1")->trigger();
  EXPECT_EQ(Form().frameGeometry().topLeft(), area.topLeft() + QPoint(10, 10));
}

TEST_F(WindowCommandsTest, EindeAsksFirstAndClosesOnlyOnJa) {
  Form().show();
  {
    // Scoped, so this script ends before the second one starts; Nee must leave the window open and
    // the status unchanged.
    DialogScript script({Click("NeeButton")});
    Control<QAction>("Einde1")->trigger();
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen().front(), "Wilt u het Rekito programma verlaten?");
  }
  EXPECT_TRUE(Form().isVisible());
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  DialogScript script({Click("JaButton")});
  Control<QAction>("Einde1")->trigger();
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(WindowCommandsTest, InfoShowsTheDistributionTermsWithOnlyOk) {
  DialogScript script({Click("OKButton")});
  Control<QPushButton>("InfoButton")->click();
  ASSERT_TRUE(script.Done());
  // The box shows exactly the info text of the message table and has OK as its only button to
  // click.
  EXPECT_EQ(script.Seen().front(), MessageQText(kMsgInfo, false));
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
}

TEST_F(WindowCommandsTest, HelpBoxOpensFromAllThreeCommands) {
  Form().ZetSpelStatus(kInvoeren);  // HelpButton is on the entry panel
  // One OK for each of the three commands; every box must carry the same title.
  DialogScript script({Click("OK"), Click("OK"), Click("OK")});
  Control<QPushButton>("HelpButton")->click();
  Control<QPushButton>("RekenHelpButton")->click();
  Control<QAction>("Help1")->trigger();
  ASSERT_TRUE(script.Done());
  for (const QString& title : script.Titles()) {
    EXPECT_EQ(title, "Uitleg over het \"Rekito-spel\"");
  }
  // Opening help from any of them leaves the entry status as it was.
  EXPECT_EQ(Form().SpelStatus, kInvoeren);
}

TEST_F(WindowCommandsTest, MessageClosedFlagFollowsTheDialog) {
  bool whileOpen = true;
  // The step reads the flag while the question is still open, before Nee is clicked; whileOpen
  // starts true so a stale value cannot pass.
  DialogScript script({DialogStep{"NeeButton", [&] { whileOpen = Form().BerichtGesloten; }}});
  // Nee makes ToonBericht return false.
  EXPECT_FALSE(Form().ToonBericht(kQuestion, kMsgAntwoordFout));
  EXPECT_FALSE(whileOpen);
  EXPECT_TRUE(Form().BerichtGesloten);
}

// A message that comes while a question is open (a computation can end under it) opens on top;
// each caller gets the answer to its own message, and the first question keeps its buttons.
TEST_F(WindowCommandsTest, SecondMessageOpensOnTopAndEachCallerGetsItsOwnAnswer) {
  bool secondAnswer = false;
  bool closedDuringSecond = true;
  bool jaNeeStillShown = false;
  // The steps are used in the order the boxes appear: the first, while the question is open, opens
  // a notice from inside it, and the second clicks OK on that notice.
  DialogScript script({
      DialogStep{"NeeButton",
                 [&] {
                   secondAnswer = Form().ToonBericht(kNotice, kMsgGeenOplossing);
                   jaNeeStillShown = AllForms()
                                         .MessageForm.findChild<QWidget*>("JaNeePanel")
                                         ->isVisibleTo(&AllForms().MessageForm);
                 }},
      DialogStep{"OKButton", [&] { closedDuringSecond = Form().BerichtGesloten; }},
  });
  // This call returns only after both boxes are closed, with the answer to its own question.
  const bool firstAnswer = Form().ToonBericht(kQuestion, kMsgVerlaten);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen(),
            (QStringList{MessageQText(kMsgVerlaten, false), MessageQText(kMsgGeenOplossing, false)}));
  EXPECT_FALSE(firstAnswer);  // "Nee", not the "OK" of the second message
  EXPECT_TRUE(secondAnswer);
  EXPECT_TRUE(jaNeeStillShown);
  // The flag stays false while the notice is open on top of the still-open question.
  EXPECT_FALSE(closedDuringSecond);
  EXPECT_TRUE(Form().BerichtGesloten);
}

// A size change during an exercise leaves the pictures in the left column: nothing lies over the
// calculator, and a click where the pupil sees a number button takes that number.
TEST_F(WindowCommandsTest, SizeChangeDuringAnExerciseKeepsTheCalculatorUsable) {
  Form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  // A single exercise on level 1, so the draw can only take this one.
  Form().Lijst(1) = {" 1 :  2 :  3 :  4"};
  Control<QPushButton>("OpgaveSelectButton")->click();
  ASSERT_EQ(Form().SpelStatus, kOpgaveMaken);
  for (const char* size : {"Groot1", "Normaal1"}) {
    SCOPED_TRACE(size);
    Control<QAction>(size)->trigger();
    EXPECT_EQ(Control<QWidget>("PlaatjesPanel")->x(), 5);
    for (QPushButton* button : Control<QWidget>("RekenPanel")->findChildren<QPushButton*>()) {
      // CoveredBy gives the widget lying over the button, or nullptr when none does.
      const QWidget* cover = testing::CoveredBy(button);
      EXPECT_EQ(cover, nullptr) << button->objectName().toStdString() << " lies under "
                                << (cover ? cover->objectName().toStdString() : "");
    }
    QPushButton* g1 = Control<QPushButton>("G1");
    // The click goes to the window at the button's centre, so whatever lies on top there receives
    // it; only an uncovered G1 puts "1 " in R1.
    QTest::mouseClick(Form().windowHandle(), Qt::LeftButton, {},
                      g1->mapTo(&Form(), g1->rect().center()));
    EXPECT_EQ(Control<QPushButton>("R1")->text(), "1 ");
    // Each round expects R1 to read "1 " again, so this click comes before the next size.
    Control<QPushButton>("FoutButton")->click();
  }
}

// RunGuarded runs the callable, shows any thrown error's message in a box titled with the
// application title, and returns, so later calls still run.
TEST(ErrorGuardTest, ShowsTheErrorWithTheApplicationTitleAndGoesOn) {
  SetApplicationTitle("Rekiplus v2.1+");
  DialogScript script({Click("OK"), Click("OK")});
  bool after = false;
  // Two error boxes appear in turn, one per OK click in the script; the third call runs and sets
  // after.
  RunGuarded([] { throw IntegerOverflowError(); });
  RunGuarded([] { throw ConvertError("7a"); });
  RunGuarded([&after] { after = true; });
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(script.Seen(), (QStringList{"Integer overflow", "'7a' is not a valid integer value"}));
  EXPECT_EQ(script.Titles().front(), "Rekiplus v2.1+");
  EXPECT_TRUE(after);
}

}  // namespace
}  // namespace reki
