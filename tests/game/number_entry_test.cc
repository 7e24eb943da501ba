// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "dialogs/message_table.h"
#include "tests/support/dialog_script.h"
#include "tests/support/game_fixture.h"
#include "tests/support/number_entry_cases.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

class NumberEntryTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Form().ZetSpelStatus(kInvoeren);
  }
  QLineEdit* Edit(int i) { return Form().GetalEdit[i - 1]; }
  QLineEdit* Target() { return Control<QLineEdit>("QuotumEdit"); }
  static QString Message(int nr) { return MessageQText(nr, false); }
  // An action of the player passed to the rules, and what they changed drawn, as the window does.
  void Act(const Action& action) {
    Form().Rules().Act(action);
    Form().DrawRules();
  }

  // Shows the window and gives it the focus, so that focus changes happen as for a user.
  void ShowActive() {
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  }
};

using EntryCase = testing::NumberEntryCase;

TEST_F(NumberEntryTest, LeavingANumberEditChecksWhatWasTyped) {
  for (const EntryCase& c : testing::kLeavingEdit3) {
    SCOPED_TRACE(c.typed);
    Form().Getallen = kDefaultNumbers;
    Edit(3)->setText(c.typed);
    DialogScript script({Click("OKButton")});
    Act(Action::Leave("GetalEdit3"));
    EXPECT_EQ(script.Seen(), c.message < 0 ? QStringList() : QStringList{Message(c.message)});
    EXPECT_EQ(Edit(3)->text(), c.shown);
    EXPECT_EQ(Form().Getallen[2], c.stored);
  }
}

TEST_F(NumberEntryTest, TabbingThroughUnchangedEditsGivesNoMessage) {
  ShowActive();
  Edit(1)->setFocus(Qt::TabFocusReason);
  DialogScript script({});
  for (int i = 1; i <= kNumberCount; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_TRUE(script.Seen().isEmpty()) << script.Seen().join("|").toStdString();
  EXPECT_EQ(Form().Getallen, kDefaultNumbers);
}

// The message of a refused number takes the focus from the window and gives it back; neither
// counts as leaving an edit, so exactly one message is shown.
TEST_F(NumberEntryTest, RefusedNumberGivesOneMessageAndNoChain) {
  ShowActive();
  Edit(1)->setFocus(Qt::TabFocusReason);
  Edit(1)->setText("5");
  DialogScript script({Click("OKButton")});
  QTest::keyClick(Edit(1), Qt::Key_Tab);
  QTest::qWait(50);
  EXPECT_EQ(script.Seen(), QStringList{Message(kMsgGetalTweeMaal)});
  EXPECT_EQ(Edit(1)->text(), "1");
  // Without a window manager the window must be given the focus back after a dialog.
  Form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
  Edit(3)->setFocus(Qt::TabFocusReason);
  Edit(3)->setText("77");
  QTest::mouseClick(Edit(5), Qt::LeftButton);  // a click elsewhere in the window leaves it too
  EXPECT_EQ(Form().Getallen[2], 77);
  EXPECT_EQ(script.Seen().size(), 1);
}

TEST_F(NumberEntryTest, ClickEmptiesOnlyThatEditAndRestoresAnEmptyTarget) {
  Target()->clear();
  Act(Action::Press("GetalEdit4"));
  for (int i = 1; i <= kNumberCount; ++i) {
    EXPECT_EQ(Edit(i)->text().isEmpty(), i == 4) << i;
  }
  EXPECT_EQ(Form().Getallen[3], 4);
  EXPECT_EQ(Target()->text(), "24");
}

TEST_F(NumberEntryTest, TargetIsTakenOnEveryChange) {
  Target()->clear();
  DialogScript script({Click("OKButton")});
  QTest::keyClicks(Target(), "1000");
  EXPECT_EQ(script.Seen(), QStringList{Message(kMsgResultaatBuitenBereik)});
  EXPECT_EQ(Target()->text(), "100");
  EXPECT_EQ(Form().Quotum, 100);
  EXPECT_EQ(Control<QLabel>("ResultaatLabel")->text(), "100");
}

// The target's picture beside the entry shows the target as it is typed, not the one before.
TEST_F(NumberEntryTest, TargetPictureFollowsTheEdit) {
  QLabel* picture = Control<QLabel>("QuotumLabel1");
  ASSERT_EQ(picture->text(), "24");
  Target()->clear();
  for (const char* typed : {"3", "36", "365"}) {
    QTest::keyClick(Target(), typed[std::strlen(typed) - 1]);
    EXPECT_EQ(picture->text(), typed);
    EXPECT_EQ(testing::TextOverflow(picture), 0) << typed;
  }
  EXPECT_EQ(Form().Quotum, 365);
}

TEST_F(NumberEntryTest, TargetEditRefusals) {
  struct Case {
    const char* text;
    int message;
    const char* shown;
  };
  const Case cases[] = {{"abc", kMsgGetalVergeten, "24"},
                        {"1234", kMsgResultaatBuitenBereik, "24"},
                        {"0", -1, "0"},
                        {"-5", -1, "-5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Target()->setText("24");
    DialogScript script({Click("OKButton")});
    Target()->setText(c.text);
    EXPECT_EQ(script.Seen(), c.message < 0 ? QStringList() : QStringList{Message(c.message)});
    EXPECT_EQ(Target()->text(), c.shown);
    EXPECT_EQ(Form().Quotum, 24);
    EXPECT_EQ(Control<QLabel>("ResultaatLabel")->text(), c.shown);
  }
}

TEST_F(NumberEntryTest, ClickOnTheTargetTakesItAndClearsTheEdit) {
  Target()->setText("36");
  Act(Action::Press("QuotumEdit"));
  EXPECT_EQ(Form().Quotum, 36);
  EXPECT_EQ(Target()->text(), "");
  EXPECT_EQ(Control<QLabel>("ResultaatLabel")->text(), "");
  // A second click on the empty edit is no error and changes nothing.
  DialogScript script({});
  QTest::mouseClick(Target(), Qt::LeftButton);
  EXPECT_TRUE(script.Seen().isEmpty());
  EXPECT_EQ(Form().Quotum, 36);
  // "0" is no target.
  Target()->setText("0");
  Act(Action::Press("QuotumEdit"));
  EXPECT_EQ(Form().Quotum, 36);
}

TEST_F(NumberEntryTest, ComputingRefusesATargetTheEditDoesNotShow) {
  for (const char* text : {"", "0", "-5"}) {
    SCOPED_TRACE(text);
    Target()->setText(text);
    DialogScript script({Click("OKButton")});
    Control<QPushButton>("BerekenButton")->click();
    EXPECT_EQ(script.Seen(), QStringList{Message(kMsgGetalVergeten)});
    EXPECT_EQ(Form().SpelStatus, kInvoeren);
    EXPECT_EQ(Target()->text(), "24");
    EXPECT_FALSE(Form().Idle.Installed());
  }
}

// "Annuleren" while a number is being typed checks that number first, over the entry screen it is
// about, and only then opens the grid; each refusal gives its one message.
TEST_F(NumberEntryTest, CancelChecksTheTypedNumberBeforeTheWindowSwitches) {
  const EntryCase cases[] = {
      {"7a", kMsgGetalVergeten, "3", 3},
      {"150", kMsgGetalBuitenBereik, "", 3},
      {"77", -1, "77", 77},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.typed);
    Form().ZetSpelStatus(kInvoeren);
    Form().Getallen = kDefaultNumbers;
    Edit(3)->setText("3");
    ShowActive();
    Edit(3)->setFocus(Qt::MouseFocusReason);
    Edit(3)->clear();
    QTest::keyClicks(Edit(3), c.typed);
    bool entryShown = false;
    bool gridShown = true;
    int status = 0;
    DialogScript script({testing::DialogStep{"OKButton", [&] {
                                               entryShown = Shown("AanmaakPanel");
                                               gridShown = Shown("GridPanel");
                                               status = Form().SpelStatus;
                                             }}});
    Control<QAction>("Annuleren1")->trigger();
    EXPECT_EQ(script.Seen(), c.message < 0 ? QStringList() : QStringList{Message(c.message)});
    if (c.message >= 0) {
      EXPECT_TRUE(entryShown);
      EXPECT_FALSE(gridShown);
      EXPECT_EQ(status, kInvoeren);
    }
    EXPECT_EQ(Form().SpelStatus, kSetKiezen);
    EXPECT_EQ(Edit(3)->text(), c.shown);
    EXPECT_EQ(Form().Getallen[2], c.stored);
  }
}

}  // namespace
}  // namespace reki
