// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <set>

#include "engine/solution_space.h"
#include "game/forms.h"
#include "game/settings.h"
#include "platform/profile_file.h"
#include "sets/set_file.h"
#include "tests/game/play_fixture.h"
#include "tests/support/dialog_script.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

// 1 5 5 5 and 3 3 8 8 reach 24 only through a fraction; 4 5 6 9 and 1 2 3 4 in whole numbers.
constexpr char kOnlyFraction1[] = " 1 :  5 :  5 :  5";
constexpr char kOnlyFraction2[] = " 3 :  3 :  8 :  8";
constexpr char kWhole1[] = " 4 :  5 :  6 :  9";
constexpr char kWhole2[] = " 1 :  2 :  3 :  4";

class WholeNumbersTest : public testing::PlayTest {
 protected:
  QAction* Item() { return Control<QAction>("AlleenHeleGetallen1"); }

  void SelectLevel(int level) {
    Control<QRadioButton>(("RadioGroup1_" + std::to_string(level - 1)).c_str())->click();
  }
  bool NoticeShown() {
    return Shown("NiveauMemo") && !Shown("OpgaveSelectButton") && !Shown("AndereGetallenButton");
  }

  // The exercises that come up in many draws from the level shown, back to the level choice
  // after each.
  std::set<QString> Drawn(int draws) {
    std::set<QString> seen;
    for (int i = 0; i < draws; ++i) {
      Control<QAction>("OpgaveKiezen1")->trigger();
      if (Form().SpelStatus != kOpgaveMaken) {
        continue;
      }
      seen.insert(Exercise().join(' '));
      Form().ZetSpelStatus(kNiveauKiezen);
    }
    return seen;
  }

  QString SettingsFile() { return QDir(ConfigDir()).filePath("Rekiplus-instellingen.ini"); }
};

TEST_F(WholeNumbersTest, MenuItemIsOffAtStartAndKeptInTheSettingsForTheNextStart) {
  const QList<QAction*> options = Control<QMenu>("Opties1")->actions();
  EXPECT_TRUE(options.contains(Item()));
  EXPECT_EQ(Item()->text(), "Alleen hele getallen");
  EXPECT_TRUE(Item()->isCheckable());
  EXPECT_FALSE(Item()->isChecked());
  EXPECT_FALSE(Form().AlleenHeleGetallen);
  EXPECT_FALSE(QFile::exists(SettingsFile()));

  Item()->trigger();
  EXPECT_TRUE(Item()->isChecked());
  EXPECT_TRUE(Form().AlleenHeleGetallen);
  EXPECT_EQ(
      ProfileFile(SettingsFile().toStdString()).ReadInteger("Opties", "AlleenHeleGetallen", -1), 1);
  {
    Forms next;
    EXPECT_TRUE(next.RekitoSpelForm.AlleenHeleGetallen);
    EXPECT_TRUE(next.RekitoSpelForm.findChild<QAction*>("AlleenHeleGetallen1")->isChecked());
  }
  Item()->trigger();
  {
    Forms next;
    EXPECT_FALSE(next.RekitoSpelForm.AlleenHeleGetallen);
    EXPECT_FALSE(next.RekitoSpelForm.findChild<QAction*>("AlleenHeleGetallen1")->isChecked());
  }
  // The set file holds sets only.
  const QString setFile = QDir(ConfigDir()).filePath("Rekiplus.ini");
  EXPECT_EQ(ProfileFile(setFile.toStdString()).ReadInteger("Opties", "AlleenHeleGetallen", -1), -1);
}

// A settings file that cannot be written: the option works for this game and the error box names
// the file; the next start has it off.
TEST_F(WholeNumbersTest, UnwritableSettingsStillSwitchTheOptionAndSaySo) {
  ASSERT_TRUE(QDir().mkpath(SettingsFile()));  // a folder where the file belongs
  DialogScript script({Click("OK")});
  Item()->trigger();
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(script.Seen().join("").contains("Rekiplus-instellingen.ini"))
      << script.Seen().join("").toStdString();
  EXPECT_TRUE(Form().AlleenHeleGetallen);
  Forms next;
  EXPECT_FALSE(next.RekitoSpelForm.AlleenHeleGetallen);
}

TEST_F(WholeNumbersTest, DrawWithItOnGivesOnlyExercisesWithAWholeNumberWay) {
  Form().Lijst(2) = {kOnlyFraction1, kWhole1, kOnlyFraction2, kWhole2};
  SelectLevel(2);
  Form().Willekeurig.Seed(3);
  EXPECT_EQ(Drawn(200), (std::set<QString>{"1 5 5 5", "4 5 6 9", "3 3 8 8", "1 2 3 4"}));

  Item()->trigger();
  EXPECT_EQ(Drawn(200), (std::set<QString>{"4 5 6 9", "1 2 3 4"}));
  // The lists themselves, and so the stored sets, stay as they are.
  EXPECT_EQ(Form().Lijst(2).size(), 4u);
}

TEST_F(WholeNumbersTest, LevelWithoutWholeNumberExercisesIsAnEmptyLevel) {
  Form().Lijst(3) = {kOnlyFraction1, kOnlyFraction2};
  SelectLevel(2);
  Item()->trigger();
  SelectLevel(3);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(Form().HuidigNiveau, 2);
  const QStringList before = Exercise();
  Control<QAction>("OpgaveKiezen1")->trigger();
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Exercise(), before);

  // Switched off on that level: its exercises can be drawn again at once.
  Item()->trigger();
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(Form().HuidigNiveau, 3);
  Control<QAction>("OpgaveKiezen1")->trigger();
  EXPECT_EQ(Form().SpelStatus, kOpgaveMaken);

  // Switched on while that level is shown: the notice at once; and on entering the level choice.
  Form().ZetSpelStatus(kNiveauKiezen);
  Item()->trigger();
  EXPECT_TRUE(NoticeShown());
  Control<QAction>("OpgaveKiezen1")->trigger();
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  Form().ZetSpelStatus(kOplossingTonen);
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_TRUE(NoticeShown());
}

// 4 5 9 10: the solver's first way passes negative numbers, (5 - 9) x (4 - 10).
TEST_F(WholeNumbersTest, SolutionsListShowsTheWholeNumberWaysFirst) {
  Form().Rules().SolveAndShow(4, 5, 9, 10, true);
  Form().DrawRules();
  const QStringList solverOrder = Solutions();
  ASSERT_GE(solverOrder.size(), 2);
  EXPECT_EQ(solverOrder.front(), "(5 - 9) x (4 - 10) = 24");

  Item()->trigger();
  StartExercise(" 4 :  5 :  9 : 10");
  DialogScript script({Click("Ja")});
  Button("OplossingButton")->click();
  ASSERT_EQ(Form().SpelStatus, kOplossingTonen);
  const QStringList wholeFirst = Solutions();
  EXPECT_TRUE(std::is_permutation(wholeFirst.begin(), wholeFirst.end(), solverOrder.begin(),
                                  solverOrder.end()));
  EXPECT_NE(wholeFirst.front(), solverOrder.front());
  EXPECT_EQ(wholeFirst.back(), "(5 - 9) x (4 - 10) = 24");
}

}  // namespace
}  // namespace reki
