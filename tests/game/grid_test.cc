// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <vector>

#include "dialogs/message_table.h"
#include "platform/profile_file.h"
#include "sets/set_file.h"
#include "tests/support/dialog_script.h"
#include "tests/support/game_fixture.h"
#include "tests/support/what_a_person_sees.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

class GridTest : public testing::GameTest {
 protected:
  QString FilePath() { return QDir(ConfigDir()).filePath("Rekiplus.ini"); }

  // Stores sets 1..count: the numbers 1..10 with targets 30, 31, ..., each with its own grading.
  void StoreSets(int count) {
    for (int k = 1; k <= count; ++k) {
      SetFile(FilePath().toStdString())
          .Store({kDefaultNumbers, 29 + k, GradeSet(kDefaultNumbers, 29 + k)});
    }
  }

  QTableWidget* Grid() { return Control<QTableWidget>("StringGrid1"); }

  // Opens the grid from the level choice; the window is on screen, for the mouse.
  void OpenGrid() {
    Form().show();
    Control<QPushButton>("AndereGetallenButton")->click();
  }

  // The point in the middle of the grid's row r, counted as the picks count them (row 1 is the
  // default set, below the header).
  QPoint RowCenter(int r) {
    const QRect cell = Grid()->visualItemRect(Grid()->item(r - 1, 3));
    return cell.center();
  }

  QString Cell(int r, int column) { return Grid()->item(r - 1, column)->text(); }

  // The rows that the grid highlights, counted as the picks count them.
  std::vector<int> HighlightedRows() {
    std::vector<int> rows;
    for (const QModelIndex& index : Grid()->selectionModel()->selectedRows()) {
      rows.push_back(index.row() + 1);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
};

TEST_F(GridTest, WithoutStoredSetsOnlyTheDefaultSetIsListed) {
  OpenGrid();
  EXPECT_EQ(Form().SpelStatus, kSetKiezen);
  EXPECT_EQ(Grid()->rowCount() + 1, 2);  // the header and row 1
  EXPECT_EQ(Grid()->horizontalHeaderItem(0)->text(), "Q");
  EXPECT_EQ(Grid()->horizontalHeaderItem(10)->text(), "10");
  EXPECT_EQ(Cell(1, 0), "24");
  EXPECT_EQ(Cell(1, 10), "10");
  EXPECT_EQ(Grid()->columnWidth(0), 27);
  EXPECT_EQ(Grid()->columnWidth(1), 18);
  // "Selecteer spel" without a pick restores the default set.
  Control<QPushButton>("SelecteerButton")->click();
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Form().Getallen, kDefaultNumbers);
  EXPECT_EQ(Form().Quotum, 24);
}

TEST_F(GridTest, StoredSetsAreListedAndTheGridWidensBeyondSix) {
  StoreSets(6);
  OpenGrid();
  EXPECT_EQ(Grid()->rowCount() + 1, 8);
  EXPECT_EQ(Grid()->width(), 222);
  EXPECT_EQ(Cell(7, 0), "35");
  EXPECT_EQ(Cell(7, 1), "1");
  StoreSets(7);  // the same six again and one more
  Control<QPushButton>("AndersButton")->click();
  OpenGrid();
  EXPECT_EQ(Grid()->rowCount() + 1, 9);
  EXPECT_GT(Grid()->width(), 223);
}

// Widened by its scroll bar, the grid still leaves the buttons beside it free and whole.
TEST_F(GridTest, TheWidenedGridLeavesItsButtonsFree) {
  StoreSets(7);
  OpenGrid();
  ASSERT_GT(Grid()->width(), 223);
  const QRect panel = Control<QWidget>("GridPanel")->contentsRect();
  for (const char* name : {"SelecteerButton", "AndersButton"}) {
    auto* button = Control<QPushButton>(name);
    EXPECT_FALSE(Grid()->geometry().intersects(button->geometry())) << name;
    EXPECT_TRUE(panel.contains(button->geometry())) << name;
    EXPECT_EQ(testing::TextOverflow(button), 0) << name;
  }
}

// Keys that move the pick without selecting, as Ctrl+End does, still highlight the row that
// Enter then restores.
TEST_F(GridTest, CtrlEndHighlightsTheLastRow) {
  StoreSets(3);
  OpenGrid();
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(HighlightedRows(), std::vector<int>{4});
  EXPECT_EQ(Form().GekozenRij, 4);
  QTest::keyClick(Grid(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(HighlightedRows(), std::vector<int>{1});
  EXPECT_EQ(Form().GekozenRij, 1);
}

// Lines part the rows; within a row the cells run on without a line between them.
TEST_F(GridTest, OnlyRowsArePartedByLines) {
  StoreSets(2);
  OpenGrid();
  const QImage image = Grid()->viewport()->grab().toImage();
  const int rowTop = Grid()->rowViewportPosition(1);  // row 2, not highlighted
  const int rowBottom = rowTop + Grid()->rowHeight(1) - 1;
  const int cellBorder = Grid()->columnViewportPosition(2) - 1;
  const QRgb background = image.pixel(cellBorder + 3, rowTop + 1);
  EXPECT_EQ(image.pixel(cellBorder, rowTop + 1), background);
  EXPECT_NE(image.pixel(cellBorder + 3, rowBottom), background);
}

TEST_F(GridTest, DoubleClickOnRowThreeRestoresStoredSetTwo) {
  StoreSets(3);
  OpenGrid();
  QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, RowCenter(3));
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Form().Quotum, 31);
  EXPECT_EQ(Form().NiveauTabel, GradeSet(kDefaultNumbers, 31));
  const LevelLists lists = BuildLevelLists(kDefaultNumbers, GradeSet(kDefaultNumbers, 31));
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_EQ(Form().Lijst(level), lists[level - 1]) << level;
  }
}

TEST_F(GridTest, PickStaysOnHeaderClicksAndResetsWhenTheGridOpensAgain) {
  StoreSets(2);
  OpenGrid();
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, RowCenter(2));
  EXPECT_EQ(Form().GekozenRij, 2);
  QTest::mouseClick(Grid()->horizontalHeader()->viewport(), Qt::LeftButton);
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {},
                    QPoint(5, Grid()->viewport()->height() - 2));
  EXPECT_EQ(Form().GekozenRij, 2);
  Form().ZetSpelStatus(kSetKiezen);
  EXPECT_EQ(Form().GekozenRij, 1);
}

TEST_F(GridTest, UnreadableSetGivesMessageTenAndKeepsTheSet) {
  StoreSets(2);
  ProfileFile file(FilePath().toStdString());
  file.WriteString("31;1:2:3:4:5:6:7:8:9:10:", "1", "12345");  // too short
  file.Save();
  OpenGrid();
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, RowCenter(3));
  DialogScript script({Click("OKButton")});
  Control<QPushButton>("SelecteerButton")->click();
  EXPECT_EQ(script.Seen(), QStringList{MessageQText(kMsgLeesFout, false)});
  EXPECT_EQ(Form().SpelStatus, kSetKiezen);
  EXPECT_EQ(Form().Quotum, 24);
  EXPECT_EQ(Form().Getallen, kDefaultNumbers);
  for (int level = 1; level <= kLevelCount; ++level) {
    EXPECT_TRUE(Form().Lijst(level).empty());
  }
}

TEST_F(GridTest, AndereGetallenTwiceGoesFromTheGridToEntering) {
  OpenGrid();
  EXPECT_EQ(Form().SpelStatus, kSetKiezen);
  Control<QAction>("Anders1")->trigger();
  EXPECT_EQ(Form().SpelStatus, kInvoeren);
}

// "Selecteer spel" restores the highlighted row, however the highlight got there: a click, the
// arrow keys, or the grid opened again (which highlights and picks row 1, the default set).
TEST_F(GridTest, SelecteerRestoresTheHighlightedRow) {
  StoreSets(3);  // rows 2, 3 and 4: the targets 30, 31 and 32
  OpenGrid();
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, RowCenter(2));
  QTest::keyClick(Grid(), Qt::Key_Down);
  EXPECT_EQ(HighlightedRows(), std::vector<int>{3});
  Control<QPushButton>("SelecteerButton")->click();
  EXPECT_EQ(Form().Quotum, 31);

  struct Reopening {
    const char* name;
    std::function<void()> open;
  };
  const Reopening reopenings[] = {
      {"from the level choice",
       [this] {
         Form().ZetSpelStatus(kNiveauKiezen);
         OpenGrid();
       }},
      {"by cancelling the entry of a new set",
       [this] { Control<QPushButton>("AnnuleerButton")->click(); }},
  };
  for (const Reopening& reopening : reopenings) {
    SCOPED_TRACE(reopening.name);
    Form().ZetSpelStatus(kNiveauKiezen);
    OpenGrid();
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, RowCenter(4));
    Control<QPushButton>("AndersButton")->click();  // on to entering a new set
    reopening.open();
    ASSERT_EQ(Form().SpelStatus, kSetKiezen);
    EXPECT_EQ(HighlightedRows(), std::vector<int>{1});
    Control<QPushButton>("SelecteerButton")->click();
    EXPECT_EQ(Form().Quotum, 24);
  }
}

}  // namespace
}  // namespace reki
