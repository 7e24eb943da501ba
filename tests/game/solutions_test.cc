// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "dialogs/message_table.h"
#include "tests/game/play_fixture.h"
#include "tests/support/dialog_script.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;
using testing::kSolutions1234;

using SolutionsTest = testing::PlayTest;

// While the clock runs the pupil is asked first: "Nee" leaves the exercise running, "Ja" ends
// it with the solutions and counts it as wrong.
TEST_F(SolutionsTest, AskingDuringTheExerciseNeeContinuesJaLists) {
  // The exercise is given in the same spaced form as the entries of a level list.
  StartExercise(" 1 :  2 :  3 :  4");
  // The clock is moved to 50 first, so that a gauge still at 50 after "Nee" shows that the clock
  // was neither reset nor stopped.
  TickClock(50);
  {
    // This script lives only inside the block, so it is gone before the second script is set up
    // for the menu item's question.
    DialogScript script({Click("NeeButton")});
    Press({"OplossingButton"});
    ASSERT_TRUE(script.Done());
    // Seen().front() is the text of the first dialog the script answered; it must match the
    // message table's text for kMsgTijdNogNietVerstreken, built with false as its second argument.
    EXPECT_EQ(script.Seen().front(), MessageQText(kMsgTijdNogNietVerstreken, false));
  }
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_TRUE(Form().StatusTimer->Enabled());
  EXPECT_EQ(Gauge()->value(), 50);
  EXPECT_EQ(Form().FoutAantal, 0);
  // After "Nee" no solutions are listed, so the list stays empty.
  EXPECT_TRUE(Solutions().isEmpty());

  DialogScript script({Click("JaButton")});
  // The menu item takes the same route as the button: the question first, then, on "Ja", the
  // solutions.
  Control<QAction>("Oplossing1")->trigger();
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(Form().SpelStatus, kOplossingTonen);
  EXPECT_FALSE(Form().StatusTimer->Enabled());
  // Ending the exercise through its solutions adds one to FoutAantal, and the label below shows
  // the same count as text.
  EXPECT_EQ(Form().FoutAantal, 1);
  EXPECT_EQ(Control<QLabel>("FoutAantalLabel")->text(), "1");
  // The exercise's numbers stay in the edits beside the solutions, without the padding spaces of
  // the entry.
  EXPECT_EQ(Exercise(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(Solutions(), kSolutions1234);
}

// Beside its solutions the exercise reads as clearly as any text of the window, and still cannot
// be changed.
TEST_F(SolutionsTest, ExerciseBesideTheSolutionsIsReadableAndCannotBeChanged) {
  // The window must be shown and exposed so that the contrast is measured and the mouse and key
  // events reach the edits as drawn.
  Form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
  StartExercise("77 : 88 : 98 : 99");
  DialogScript script({Click("JaButton")});
  Press({"OplossingButton"});
  ASSERT_EQ(Form().SpelStatus, kOplossingTonen);
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    auto* edit = Control<QLineEdit>(name);
    // The contrast ratio between each edit's text and its background must be at least 4.5.
    EXPECT_GE(testing::TextContrast(edit), 4.5) << name;
    const QString shown = edit->text();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, "5");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), shown) << name;
  }
  EXPECT_EQ(Exercise(), (QStringList{"77", "88", "98", "99"}));
}

// With StatusTimer disabled, the solutions click asks nothing. The scripted "Ja" is therefore
// never used, and the game stays in kOpgaveMaken with no wrong answer counted.
TEST_F(SolutionsTest, NothingHappensWithTheClockOffAndNobodyDeciding) {
  StartExercise(" 1 :  2 :  3 :  4");
  Form().Rules().Scherm().Enable("StatusTimer", false);
  Form().DrawRules();
  DialogScript script({Click("JaButton")});
  Form().Rules().OplossingButtonClick();
  Form().DrawRules();
  // The script is not done, which means no dialog was shown to answer.
  EXPECT_FALSE(script.Done());
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Form().FoutAantal, 0);
}

TEST_F(SolutionsTest, SelectedLineGoesToTheClipboard) {
  StartExercise(" 1 :  2 :  3 :  4");
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard is given a known text first, so any write to it would show.
  clipboard->setText("kept");
  DialogScript script({Click("JaButton")});
  Press({"OplossingButton"});
  ASSERT_TRUE(script.Done());
  // The text is unchanged after listing.
  EXPECT_EQ(clipboard->text(), "kept");  // listing selects nothing

  QListWidget* list = Control<QListWidget>("OplossingenListBox");
  // Each change of the current row puts that row's line on the clipboard. Row 2 is the third
  // solution of 1 2 3 4, and row 0 is the first.
  list->setCurrentRow(2);
  EXPECT_EQ(clipboard->text(), "(3 + 1) x (2 + 4) = 24");
  list->setCurrentRow(0);
  EXPECT_EQ(clipboard->text(), "((1 + 2) + 3) x 4 = 24");
}

// RekenButton solves whatever numbers stand in the edits, here 1 5 5 5, whose single solution is 1
// : 5 = 0.2, then 5 - 0.2 = 4.8, then 5 x 4.8 = 24. The running exercise, its count and its clock
// stay as they were.
TEST_F(SolutionsTest, RekenSolvesTheEditsAndLeavesTheGameAlone) {
  StartExercise(" 1 :  2 :  3 :  4");
  // The gauge at 12 is checked at the end to show that solving did not touch the clock.
  TickClock(12);
  const char* numbers[] = {"1", "5", "5", "5"};
  const char* edits[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  for (int i = 0; i < 4; ++i) {
    Control<QLineEdit>(edits[i])->setText(numbers[i]);
  }
  Press({"RekenButton"});
  EXPECT_EQ(Solutions(), QStringList{"5 x (5 - (1 : 5)) = 24"});
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_EQ(Form().FoutAantal, 0);
  EXPECT_TRUE(Form().StatusTimer->Enabled());
  EXPECT_EQ(Gauge()->value(), 12);
}

}  // namespace
}  // namespace reki
