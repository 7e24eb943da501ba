// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>

#include "engine/grading.h"
#include "engine/patterns.h"
#include "game/calc_form.h"
#include "platform/application.h"
#include "tests/support/game_fixture.h"

namespace reki {
namespace {

using StartTest = testing::GameTest;

// As the menu bar shows them: the '&' marks the access key's letter, which is underlined.
QStringList VisibleMenuCaptions(QMenuBar* bar) {
  // Only visible actions count, and every '&' is removed from each caption, so a caption "&Help"
  // is read as "Help".
  QStringList captions;
  for (QAction* action : bar->actions()) {
    if (action->isVisible()) {
      captions.append(action->text().remove(u'&'));
    }
  }
  return captions;
}

// The start-up state is kNiveauKiezen, with three of the ten panels shown and the other seven
// hidden.
TEST_F(StartTest, FirstScreenIsTheLevelChoiceOfTheDefaultSet) {
  TRekitoSpelForm& form = Form();
  EXPECT_EQ(form.SpelStatus, kNiveauKiezen);
  for (const char* panel : {"NiveauPanel", "RekenPanel", "InfoPanel"}) {
    EXPECT_TRUE(Shown(panel)) << panel;
  }
  for (const char* panel : {"AanmaakPanel", "GridPanel", "AntwoordPanel", "PlaatjesPanel",
                            "DocentPanel", "GoedFoutPanel", "StatusPanel"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  // Only five top-level captions are visible on the menu bar; items that a status hides are left
  // out.
  EXPECT_EQ(VisibleMenuCaptions(Control<QMenuBar>("MainMenu1")),
            (QStringList{"Niveau", "Opgave kiezen", "Opties", "Help", "Einde"}));
  // The client area has a fixed size at start-up, 395 by 244 pixels.
  EXPECT_EQ(Control<QWidget>("ClientArea")->size(), QSize(395, 244));
  EXPECT_EQ(form.windowTitle(), "Het +REKITO+ spel !!!");
  // The application title and the window's icon text are the same string.
  EXPECT_EQ(ApplicationTitle(), "Rekiplus v2.1+");
  EXPECT_EQ(form.windowIconText(), "Rekiplus v2.1+");
  // Both timers are off until a status turns one of them on.
  EXPECT_FALSE(form.PlaatjesTimer->Enabled());
  EXPECT_FALSE(form.StatusTimer->Enabled());
}

TEST_F(StartTest, GameVariablesAndControlsStartAsCreated) {
  TRekitoSpelForm& form = Form();
  EXPECT_EQ(form.Getallen, kDefaultNumbers);
  EXPECT_EQ(form.Quotum, 24);
  EXPECT_EQ(form.HuidigNiveau, 1);
  EXPECT_EQ(form.StapNummer, 1);
  EXPECT_EQ(form.AantalOperanden, 0);
  EXPECT_FALSE(form.OperatieGekozen);
  // The sum checks the two counts together.
  EXPECT_EQ(form.GoedAantal + form.FoutAantal, 0);
  EXPECT_EQ(form.DocentSet, 1);
  EXPECT_TRUE(form.BerichtGesloten);
  EXPECT_FALSE(form.DirectTonen);
  EXPECT_FALSE(form.EersteNiveauKeuze);  // consumed by the first screen
  EXPECT_EQ(Control<QLineEdit>("NiveauEdit")->text(), "Erg eenvoudig");
  EXPECT_EQ(Control<QLineEdit>("QuotumEdit")->text(), "24");
  // The two gauges have different maxima, 120 for TijdGauge and 715 for WachtGauge.
  EXPECT_EQ(Control<QProgressBar>("TijdGauge")->maximum(), 120);
  EXPECT_EQ(Control<QProgressBar>("WachtGauge")->maximum(), 715);
  EXPECT_TRUE(Control<QRadioButton>("RadioGroup1_0")->isChecked());
  EXPECT_TRUE(Control<QAction>("ErgEenvoudig1")->isChecked());
  // Normaal1 is the window size item, beside Groot1, so it is checked alongside the level item
  // ErgEenvoudig1.
  EXPECT_TRUE(Control<QAction>("Normaal1")->isChecked());
  // These three menu items exist but start hidden.
  for (const char* hidden : {"Docent1", "Bereken1", "Annuleren1"}) {
    EXPECT_FALSE(Control<QAction>(hidden)->isVisible()) << hidden;
  }
  // Each number edit carries its number, starting at 1, both as its text and as its Tag. The edits
  // lie on AanmaakPanel in rows of five, 33 pixels apart from (8, 28); for example, i = 7 sits at
  // (8 + 33 x 2, 28 + 33 x 1) = (74, 61).
  for (int i = 0; i < kNumberCount; ++i) {
    QLineEdit* edit = form.GetalEdit[i];
    EXPECT_EQ(edit->text(), QString::number(i + 1));
    EXPECT_EQ(edit->property("Tag").toInt(), i + 1);
    EXPECT_EQ(edit->parentWidget()->objectName(), "AanmaakPanel");
    EXPECT_EQ(edit->geometry().topLeft(), QPoint(8 + 33 * (i % 5), 28 + 33 * (i / 5)));
  }
}

// The built-in pair restores exactly what grading the default set gives, entry for entry.
TEST_F(StartTest, BuiltInDefaultSetEqualsAFreshGrading) {
  // Grading the default numbers against the default target must give exactly the form's
  // NiveauTabel.
  const LevelTable graded = GradeSet(kDefaultNumbers, kDefaultTarget);
  EXPECT_EQ(Form().NiveauTabel, graded);
  // The level lists built from that grading must equal the form's lists. Lijst counts levels from
  // 1, while the built lists are indexed from 0.
  const LevelLists lists = BuildLevelLists(kDefaultNumbers, graded);
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(Form().Lijst(level), lists[level - 1]) << "level " << level;
  }
}

// The calculation form starts hidden and holds four list boxes, one per shape. Each list shows
// PatternsOf(shape) in the same order, and the shape's int value picks the list box's name, so the
// order of Shape and of the names must agree.
TEST_F(StartTest, PatternFormHoldsTheSolversTablesInOrder) {
  TCalcForm& calc = AllForms().CalcForm;
  EXPECT_EQ(calc.windowTitle(), "Rekito : Berekeningen");
  EXPECT_FALSE(calc.isVisible());
  const char* names[] = {"ListBoxTypeI", "ListBoxTypeII", "ListBoxTypeIII", "ListBoxTypeIV"};
  for (const Shape shape : kShapes) {
    auto* list = calc.findChild<QListWidget*>(names[static_cast<int>(shape)]);
    ASSERT_NE(list, nullptr);
    const auto patterns = PatternsOf(shape);
    ASSERT_EQ(list->count(), static_cast<int>(patterns.size()));
    for (int i = 0; i < list->count(); ++i) {
      EXPECT_EQ(list->item(i)->text().toStdString(), patterns[i]);
    }
  }
}

}  // namespace
}  // namespace reki
