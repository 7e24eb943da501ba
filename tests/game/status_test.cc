// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <set>

#include "tests/support/dialog_script.h"
#include "tests/support/game_fixture.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

// The fixture adds a fixed exercise and a shorthand for a control's enabled state to the game
// fixture.
class StatusTest : public testing::GameTest {
 protected:
  // The exercise 3 7 12 24 in Edit1..Edit4, as a draw leaves it.
  void SetExercise() {
    const char* numbers[] = {"3", "7", "12", "24"};
    for (int i = 0; i < 4; ++i) {
      // The names are built as "Edit1" through "Edit4".
      Control<QLineEdit>(("Edit" + std::to_string(i + 1)).c_str())->setText(numbers[i]);
    }
  }
  bool Enabled(const char* name) { return Control<QWidget>(name)->isEnabled(); }
};

// Every row of kExpected is checked against all ten of these panels, so a panel that is not in a
// row must be hidden.
const char* const kPanels[] = {"AanmaakPanel",  "GridPanel",     "NiveauPanel", "RekenPanel",
                               "AntwoordPanel", "PlaatjesPanel", "DocentPanel", "GoedFoutPanel",
                               "StatusPanel",   "InfoPanel"};
// These are the menu items that a status shows or hides; each row lists the ones that must be
// visible.
const char* const kMenuItems[] = {"Bereken1",   "Annuleren1",    "Anders1",
                                  "Oplossing1", "OpgaveKiezen1", "NiveauKiezen1"};

// Each row gives one status's full expected layout.
struct ExpectedStatus {
  int status;
  std::set<std::string> panels;     // the panels shown, all others hidden
  std::set<std::string> menuItems;  // the status-driven menu items shown
  // plaatjesLeft is the expected x of PlaatjesPanel: 200 in every row except status 30, where it
  // is 5.
  int plaatjesLeft;
  bool plaatjesTimer;
  bool statusTimer;
};

// GoogleTest uses this to print a failing row as its status number instead of the row's raw bytes.
void PrintTo(const ExpectedStatus& expected, std::ostream* out) {
  *out << "status " << expected.status;
}

// Each status entered from the start-up screen (status 20, after its first entry), so a status
// that keeps a property shows the start-up screen's value.
const ExpectedStatus kExpected[] = {
    {10, {"AanmaakPanel", "PlaatjesPanel", "InfoPanel"}, {"Annuleren1"}, 200, true, false},
    {11, {"AanmaakPanel", "PlaatjesPanel", "InfoPanel"}, {"Annuleren1"}, 200, true, false},
    {15, {"GridPanel", "InfoPanel"}, {"Anders1"}, 200, false, false},
    {20,
     {"NiveauPanel", "RekenPanel", "GoedFoutPanel"},
     {"OpgaveKiezen1", "NiveauKiezen1"},
     200,
     false,
     false},
    {30, {"RekenPanel", "PlaatjesPanel", "StatusPanel"}, {"Oplossing1"}, 5, false, true},
    {40,
     {"RekenPanel", "AntwoordPanel", "GoedFoutPanel"},
     {"OpgaveKiezen1", "NiveauKiezen1"},
     200,
     false,
     false},
    {50, {"AntwoordPanel", "DocentPanel", "InfoPanel"}, {}, 200, false, false},
};

// The test runs once per row of kExpected, each on a fresh fixture.
class StatusRowTest : public StatusTest, public ::testing::WithParamInterface<ExpectedStatus> {};

TEST_P(StatusRowTest, ArrangesPanelsMenuItemsAndTimers) {
  const ExpectedStatus& expected = GetParam();
  SetExercise();
  // The status is entered from the fixture's start-up screen, with the exercise already in the
  // edits.
  Form().ZetSpelStatus(expected.status);
  EXPECT_EQ(Form().SpelStatus, expected.status);
  for (const char* panel : kPanels) {
    EXPECT_EQ(Shown(panel), expected.panels.count(panel) == 1) << panel;
  }
  for (const char* item : kMenuItems) {
    EXPECT_EQ(Shown(item), expected.menuItems.count(item) == 1) << item;
  }
  // These three menu items stay visible in every status.
  for (const char* always : {"Opties1", "Help1", "Einde1"}) {
    EXPECT_TRUE(Shown(always)) << always;
  }
  // Docent1 stays hidden whatever the status.
  EXPECT_FALSE(Shown("Docent1"));
  EXPECT_EQ(Control<QWidget>("PlaatjesPanel")->x(), expected.plaatjesLeft);
  EXPECT_EQ(Form().PlaatjesTimer->Enabled(), expected.plaatjesTimer);
  EXPECT_EQ(Form().StatusTimer->Enabled(), expected.statusTimer);
}

// Each instance is named by its status number, for example
// AllStatuses/StatusRowTest.ArrangesPanelsMenuItemsAndTimers/30.
INSTANTIATE_TEST_SUITE_P(AllStatuses, StatusRowTest, ::testing::ValuesIn(kExpected),
                         [](const auto& info) { return std::to_string(info.param.status); });

// kBerekenen swaps BerekenButton for WachtGauge and disables QuotumEdit and every number edit.
// Entering kInvoeren afterwards must undo each of these changes.
TEST_F(StatusTest, ComputingAndEnteringSwapButtonAndGaugeAndLockTheEdits) {
  Form().ZetSpelStatus(kBerekenen);
  EXPECT_FALSE(Shown("BerekenButton"));
  EXPECT_TRUE(Shown("WachtGauge"));
  EXPECT_FALSE(Enabled("QuotumEdit"));
  for (QLineEdit* edit : Form().GetalEdit) {
    EXPECT_FALSE(edit->isEnabled());
  }
  Form().ZetSpelStatus(kInvoeren);
  EXPECT_TRUE(Shown("BerekenButton"));
  EXPECT_FALSE(Shown("WachtGauge"));
  EXPECT_TRUE(Enabled("QuotumEdit"));
  for (QLineEdit* edit : Form().GetalEdit) {
    EXPECT_TRUE(edit->isEnabled());
  }
}

// In status 30 the number buttons, the solutions button and FoutButton are enabled; in 40 only
// FoutButton is; in 20 none are. R1 to R3 are empty and disabled on entry in all three. G3 shows
// the exercise's third number, "12", only when the number buttons are enabled.
TEST_F(StatusTest, CalculatorButtonsPerStatus) {
  struct Row {
    int status;
    bool numbers, solutions, back;
  };
  SetExercise();
  for (const Row& row :
       {Row{30, true, true, true}, Row{40, false, false, true}, Row{20, false, false, false}}) {
    SCOPED_TRACE(row.status);
    Form().ZetSpelStatus(row.status);
    for (const char* g : {"G1", "G2", "G3", "G4"}) {
      EXPECT_EQ(Enabled(g), row.numbers) << g;
    }
    for (const char* r : {"R1", "R2", "R3"}) {
      EXPECT_FALSE(Enabled(r)) << r;
      EXPECT_EQ(Control<QPushButton>(r)->text(), "") << r;
    }
    EXPECT_EQ(Enabled("OplossingButton"), row.solutions);
    EXPECT_EQ(Enabled("FoutButton"), row.back);
    EXPECT_EQ(Control<QPushButton>("G3")->text(), row.numbers ? "12" : "");
  }
}

TEST_F(StatusTest, PicturesShowTheExerciseOrNumbersOfTheSet) {
  SetExercise();
  // In kOpgaveMaken the pictures show the exercise itself, and QuotumLabel1 shows the target.
  Form().ZetSpelStatus(kOpgaveMaken);
  const char* labels[] = {"PlaatjeLabel1", "PlaatjeLabel2", "PlaatjeLabel3", "PlaatjeLabel4"};
  const char* numbers[] = {"3", "7", "12", "24"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Control<QLabel>(labels[i])->text(), numbers[i]);
  }
  EXPECT_EQ(Control<QLabel>("QuotumLabel1")->text(), "24");

  // None of these ten values is in the exercise 3 7 12 24, so a label still showing the exercise
  // would fail the check.
  Form().Getallen = {11, 22, 33, 44, 55, 66, 77, 88, 99, 98};
  // Statuses 10 and 11 alternate over twenty entries. The check is membership in Getallen, so it
  // holds whichever member each label is given.
  for (int round = 0; round < 20; ++round) {
    Form().ZetSpelStatus(round % 2 == 0 ? kInvoeren : kBerekenen);
    for (const char* label : labels) {
      const int shown = Control<QLabel>(label)->text().toInt();
      EXPECT_NE(std::find(Form().Getallen.begin(), Form().Getallen.end(), shown),
                Form().Getallen.end())
          << shown;
    }
  }
}

TEST_F(StatusTest, FirstLevelChoiceShowsInfoThenTheScore) {
  EXPECT_TRUE(Shown("InfoPanel"));  // the start-up screen was the first entry
  EXPECT_FALSE(Shown("GoedFoutPanel"));
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_FALSE(Shown("InfoPanel"));
  EXPECT_TRUE(Shown("GoedFoutPanel"));
}

// Emptying level 1's list makes kNiveauKiezen show NiveauMemo and hide both buttons.
TEST_F(StatusTest, EmptyLevelShowsTheNoticeInsteadOfTheButtons) {
  Form().Lijst(1).clear();  // the level selected in the radio group
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_TRUE(Shown("NiveauMemo"));
  EXPECT_FALSE(Shown("OpgaveSelectButton"));
  EXPECT_FALSE(Shown("AndereGetallenButton"));

  // With entries the three keep their state.
  Form().Lijst(1).push_back(" 1 :  2 :  3 :  4");
  // With a non-empty list, the three widgets are left as they stand: the test changes two of them
  // by hand, and re-entering the status keeps that hand-set state.
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_TRUE(Shown("NiveauMemo"));
  Control<QWidget>("NiveauMemo")->hide();
  Control<QWidget>("OpgaveSelectButton")->show();
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_FALSE(Shown("NiveauMemo"));
  EXPECT_TRUE(Shown("OpgaveSelectButton"));
  EXPECT_FALSE(Shown("AndereGetallenButton"));
}

// Entering kSetKiezen sets GekozenRij back to 1, whatever row was chosen before, here 4.
TEST_F(StatusTest, GridStatusPicksTheDefaultSetRow) {
  Form().GekozenRij = 4;
  Form().ZetSpelStatus(kSetKiezen);
  EXPECT_EQ(Form().GekozenRij, 1);
}

// Everything of the window that a status could change, as text.
QStringList WindowState(QWidget& window) {
  // Each named widget gives one line with its name, its visibility relative to the window, its
  // enabled state, its x and, for buttons and labels, its text. Each action gives one line with
  // its text, its visibility and its checked state. Timers are not included.
  QStringList state;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) {
      continue;  // Qt's own parts of the controls, which lay themselves out lazily
    }
    QString text;
    // A widget is never both a QPushButton and a QLabel, so at most one of the two casts sets the
    // text; other widgets get empty text.
    if (auto* button = qobject_cast<QPushButton*>(widget))
      text = button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
      text = label->text();
    state.append(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(widget->objectName())
                     .arg(widget->isVisibleTo(&window))
                     .arg(widget->isEnabled())
                     .arg(widget->x())
                     .arg(text));
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    state.append(QStringLiteral("%1 %2 %3")
                     .arg(action->text())
                     .arg(action->isVisible())
                     .arg(action->isChecked()));
  }
  return state;
}

// None of 0, 12, 25 and 60 is among the statuses above. Each one still becomes SpelStatus, shows
// one box with the value and the application title, and leaves every widget and action as it was.
TEST_F(StatusTest, InvalidValueShowsThePlainBoxAndChangesNothingElse) {
  for (const int value : {0, 12, 25, 60}) {
    SCOPED_TRACE(value);
    const QStringList before = WindowState(Form());
    const bool plaatjes = Form().PlaatjesTimer->Enabled();
    DialogScript script({Click("OK")});
    Form().ZetSpelStatus(value);
    ASSERT_TRUE(script.Done());
    EXPECT_EQ(script.Seen().front(), "SpelStatus : Onjuiste Invoer: " + QString::number(value));
    EXPECT_EQ(script.Titles().front(), "Rekiplus v2.1+");
    EXPECT_EQ(Form().SpelStatus, value);
    // The states are compared as joined strings so that a failure prints both full listings.
    EXPECT_EQ(WindowState(Form()).join(u'\n').toStdString(), before.join(u'\n').toStdString());
    // The pictures timer is checked on its own because WindowState records no timers.
    EXPECT_EQ(Form().PlaatjesTimer->Enabled(), plaatjes);
  }
}

}  // namespace
}  // namespace reki
