// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "dialogs/language.h"
#include "platform/application.h"

namespace reki {
namespace {

QPlainTextEdit* Memo(THelpBox& box, const char* name) {
  return box.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
}

TEST(HelpBoxTest, DutchTextExactlyWithItsTrailingBlanks) {
  Taal = QStringLiteral("NL");
  THelpBox box;
  EXPECT_EQ(box.windowTitle(), "Uitleg over het \"Rekito-spel\"");
  EXPECT_TRUE(Memo(box, "Memo_NL")->isVisibleTo(&box));
  EXPECT_FALSE(Memo(box, "Memo_Eng")->isVisibleTo(&box));
  EXPECT_TRUE(Memo(box, "Memo_NL")->isReadOnly());
  const QStringList lines = Memo(box, "Memo_NL")->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[0], "Met dit programma kan het \"Rekito-");
  EXPECT_EQ(lines[3], "knop \"Bereken alle combinaties\" of in ");
  EXPECT_EQ(lines[5], "sommen bedacht, variërend van erg ");
  EXPECT_EQ(lines[8], "van de vier gegeven getallen en  de ");
  EXPECT_EQ(lines[10], "Voor het maken van één som krijgt u ");
  EXPECT_EQ(lines[15], "klikken. Kom je er niet uit? Druk op ");
  EXPECT_EQ(lines[17], "stap. Een som met een tip telt niet mee.");
}

TEST(HelpBoxTest, LanguageIsDecidedWhenTheBoxIsCreated) {
  Taal = QStringLiteral("ENG");
  THelpBox english;
  Taal = QStringLiteral("NL");
  EXPECT_EQ(english.windowTitle(), "Explanation of the Rekito game!");
  EXPECT_FALSE(Memo(english, "Memo_NL")->isVisibleTo(&english));
  EXPECT_TRUE(Memo(english, "Memo_Eng")->isVisibleTo(&english));
  const QStringList lines = Memo(english, "Memo_Eng")->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "This program plays the \"Rekitogame\".");
  EXPECT_EQ(lines[9], "by clicking on it with the mouse.");
}

// The memos show their text in the form's own face, bold 13 pixels, as the rest of the box; a text
// editor would otherwise take the desktop's editor font.
TEST(HelpBoxTest, MemosShowTheFormsBoldThirteenPixelFace) {
  Taal = QStringLiteral("NL");
  THelpBox box;
  box.show();
  for (const char* name : {"Memo_NL", "Memo_Eng"}) {
    const QFont shown = Memo(box, name)->document()->defaultFont();
    EXPECT_EQ(shown.family(), box.font().family()) << name;
    EXPECT_EQ(shown.pixelSize(), 13) << name;
    EXPECT_TRUE(shown.bold()) << name;
  }
}

// Each memo shows its lines whole and as they are broken in the text (no line wrapped, so none
// pushed below the memo, which has no scroll bars), in the fonts that the game uses.
TEST(HelpBoxTest, MemosShowEveryLineWholeWithoutScrolling) {
  for (const char* taal : {"NL", "ENG"}) {
    Taal = QString::fromLatin1(taal);
    THelpBox box;
    box.show();
    QCoreApplication::processEvents();
    QPlainTextEdit* memo = Memo(box, taal == QStringLiteral("NL") ? "Memo_NL" : "Memo_Eng");
    const QFontMetrics metrics(memo->font());
    const int margins = 2 * int(memo->document()->documentMargin());
    const QStringList lines = memo->toPlainText().split(u'\n');
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), memo->viewport()->width() - margins)
          << taal << ": " << line.toStdString();
    }
    EXPECT_EQ(memo->document()->lineCount(), lines.size()) << taal;
    EXPECT_LE(metrics.lineSpacing() * lines.size(), memo->viewport()->height() - margins) << taal;
  }
  Taal = QStringLiteral("NL");
}

}  // namespace
}  // namespace reki
