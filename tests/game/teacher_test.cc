// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>

#include "engine/grading.h"
#include "tests/game/play_fixture.h"

namespace reki {
namespace {

// The menu item is hidden in the game (the status tests check it); the panel is tested as it
// works once the item is shown.
class TeacherTest : public testing::PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Docent()->setVisible(true);
  }
  QAction* Docent() { return Control<QAction>("Docent1"); }
  QString LevelShown() { return Control<QLineEdit>("NiveauEdit")->text(); }

  // The entries of the panel's list, without the difficulty beside each.
  QStringList Entries() {
    QStringList entries;
    for (const QString& line : Lines("ListBox1")) {
      entries.append(line.left(static_cast<qsizetype>(kOpgaveTekstLength)));
    }
    return entries;
  }
  QStringList LevelList(int level) {
    QStringList entries;
    for (const std::string& entry : Form().Lijst(level)) {
      entries.append(QString::fromStdString(entry));
    }
    return entries;
  }
};

// The panel opens on the list after the one shown last and comes round through all six,
// the impossible exercises included.
TEST_F(TeacherTest, PanelCyclesThroughTheSixListsAndShowsAnExercise) {
  EXPECT_EQ(LevelShown(), "Erg eenvoudig");
  Control<QListWidget>("OplossingenListBox")->addItem("(3 + 1) x (2 + 4) = 24");
  Docent()->trigger();
  EXPECT_TRUE(Solutions().isEmpty());
  EXPECT_EQ(Form().SpelStatus, kDocentModus);
  EXPECT_TRUE(Shown("DocentPanel"));
  EXPECT_EQ(LevelShown(), "Eenvoudig");
  EXPECT_EQ(Entries(), LevelList(2));

  const int cycle[] = {3, 4, 5, 6, 1, 2};
  for (int level : cycle) {
    Button("NiveauButton")->click();
    EXPECT_EQ(LevelShown(), QString::fromUtf8(LevelName(level).data())) << level;
    EXPECT_EQ(Entries(), LevelList(level)) << level;
    EXPECT_FALSE(Entries().isEmpty()) << level;
  }
}

// Each entry carries the difficulty of its exercise for the set's target; a click still shows the
// exercise.
TEST_F(TeacherTest, EachEntryShowsItsDifficulty) {
  Form().Lijst(2) = {" 1 :  2 :  3 :  4", " 1 :  5 :  5 :  5", " 1 :  1 :  1 :  1"};
  Docent()->trigger();
  ASSERT_EQ(LevelShown(), "Eenvoudig");
  EXPECT_EQ(Lines("ListBox1"), (QStringList{" 1 :  2 :  3 :  4  (1)", " 1 :  5 :  5 :  5  (9)",
                                            " 1 :  1 :  1 :  1  (10)"}));
  Control<QListWidget>("ListBox1")->setCurrentRow(1);
  EXPECT_EQ(Exercise(), (QStringList{"1", "5", "5", "5"}));
  EXPECT_EQ(Solutions(), QStringList{"5 x (5 - (1 : 5)) = 24"});
}

TEST_F(TeacherTest, EntryShowsItsNumbersAndSolutionsOrGeenOplossing) {
  Form().Lijst(6) = {" 1 :  1 :  1 :  1"};
  Form().Lijst(1) = {" 1 :  2 :  3 :  4"};
  Form().DocentSet = 5;
  Docent()->trigger();
  ASSERT_EQ(LevelShown(), "Onmogelijk");
  Control<QListWidget>("ListBox1")->setCurrentRow(0);
  EXPECT_EQ(Exercise(), (QStringList{"1", "1", "1", "1"}));
  EXPECT_EQ(Solutions(), QStringList{"Geen oplossing!"});

  Button("NiveauButton")->click();
  ASSERT_EQ(LevelShown(), "Erg eenvoudig");
  EXPECT_EQ(Solutions(), QStringList{"Geen oplossing!"});  // kept until an entry is chosen
  Control<QListWidget>("ListBox1")->setCurrentRow(0);
  EXPECT_EQ(Exercise(), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(Solutions(), testing::kSolutions1234);
}

// The patterns miss ((13 + 13) - 1) - 1; the teacher sees it, marked, and never a false
// "Geen oplossing!". The grading does not change.
TEST_F(TeacherTest, OnmogelijkExerciseThatAnotherBracketingSolvesShowsThatSolution) {
  Form().Lijst(2).push_back(" 1 :  1 : 13 : 13");
  Docent()->trigger();
  QListWidget* entries = Control<QListWidget>("ListBox1");
  const LevelTable levels = Form().NiveauTabel;
  entries->setCurrentRow(entries->count() - 1);
  EXPECT_EQ(Exercise(), (QStringList{"1", "1", "13", "13"}));
  EXPECT_EQ(Solutions(), (QStringList{"Buiten de patronen:", "((13 + 13) - 1) - 1 = 24"}));
  EXPECT_EQ(Form().NiveauTabel, levels);
}

TEST_F(TeacherTest, ClosingReturnsToTheLevelChoiceWithTheGameUnchanged) {
  Form().GoedAantal = 3;
  Form().HuidigNiveau = 2;
  Docent()->trigger();
  Control<QListWidget>("ListBox1")->setCurrentRow(0);
  Docent()->trigger();
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_TRUE(Shown("NiveauPanel"));
  EXPECT_EQ(Form().GoedAantal, 3);
  EXPECT_EQ(Form().FoutAantal, 0);
  EXPECT_EQ(Form().HuidigNiveau, 2);
}

// The clock stops while the panel is open and runs on from where it stood; the number buttons
// take the exercise last chosen in the panel.
TEST_F(TeacherTest, ClosingIntoAnExerciseRestartsTheClockWhereItStood) {
  StartExercise(" 1 :  2 :  3 :  4");
  TickClock(20);
  Form().Lijst(3) = {" 5 :  6 :  7 :  8"};
  Form().DocentSet = 2;
  Docent()->trigger();
  EXPECT_FALSE(Form().StatusTimer->Enabled());
  Control<QListWidget>("ListBox1")->setCurrentRow(0);
  Docent()->trigger();
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);
  EXPECT_TRUE(Form().StatusTimer->Enabled());
  EXPECT_EQ(Gauge()->value(), 20);
  EXPECT_EQ(Caption("G1"), "5");
  EXPECT_EQ(Caption("G4"), "8");
}

// Closing the panel during an exercise starts its answer afresh, as the buttons show it: every
// number back, the results empty, and the next step is step 1 again.
TEST_F(TeacherTest, ClosingIntoAnExerciseStartsTheAnswerAfresh) {
  const std::initializer_list<const char*> before[] = {
      {"G1", "PlusButton", "G2"},                      // step 1 done
      {"G1", "PlusButton"},                            // step 1 begun
      {"G1", "PlusButton", "G2", "R1", "MaalButton"},  // step 2 begun
  };
  for (const auto& clicks : before) {
    StartExercise(" 2 :  6 :  3 :  4");
    Press(clicks);
    Docent()->trigger();
    Docent()->trigger();
    ASSERT_EQ(Form().SpelStatus, kOpgaveMaken);
    for (const char* name : {"R1", "R2", "R3"}) {
      EXPECT_EQ(Caption(name), "") << name;
      EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }
    for (const char* name : {"G1", "G2", "G3", "G4"}) {
      EXPECT_TRUE(Button(name)->isEnabled()) << name;
    }
    Press({"G3", "PlusButton", "G4"});
    EXPECT_EQ(Caption("R1"), "3 + 4 = 7");
    EXPECT_EQ(Caption("R2"), "");
    EXPECT_EQ(Form().StapNummer, 2);
  }
}

}  // namespace
}  // namespace reki
