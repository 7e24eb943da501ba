// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/message_form.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "dialogs/language.h"
#include "dialogs/message_table.h"
#include "platform/application.h"
#include "tests/support/dialog_script.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

// Fixture that owns a single TMessageForm for each test, so several messages can be shown in a row
// on the same form and any answer left over from one message can be checked against the next.
class MessageFormTest : public ::testing::Test {
 protected:
  // Tests change the global Taal; setting it back to "NL" after each one keeps the Dutch
  // expectations of later tests independent of the order the tests run in.
  void TearDown() override { Taal = QStringLiteral("NL"); }

  // Shows message nr of a kind, answers it with button, and returns the dialog's answer.
  bool ShowAndAnswer(int kind, int nr, const QString& button) {
    // The message is set before the dialog runs, so the script sees the text and buttons of this
    // message and not of the previous one.
    form_.ZetBericht(kind, nr);
    // exec runs a modal loop and returns only when the dialog closes, so the scripted click has to
    // be set up before it.
    DialogScript script({Click(button)});
    form_.exec();
    EXPECT_TRUE(script.Done());
    // value(0), unlike [0], gives an empty string when nothing was recorded, so the later
    // comparisons fail instead of reading past the end.
    seen_ = script.Seen().value(0);
    title_ = script.Titles().value(0);
    // Read only after exec returns, so it holds what the pressed button left in the form.
    return form_.Antwoord;
  }

  // isVisibleTo asks whether the widget would show if the form were shown, so it works on a form
  // that was never shown, as in the tests that only call ZetBericht.
  bool Shown(const char* name) {
    return form_.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&form_);
  }

  TMessageForm form_;
  QString seen_;
  QString title_;
};

TEST_F(MessageFormTest, NoticeShowsOnlyOkAndAnswersTrue) {
  // Setting the message alone already decides which button panel is visible, before the form is
  // ever shown.
  form_.ZetBericht(kNotice, kMsgInfo);
  EXPECT_TRUE(Shown("OKPanel"));
  EXPECT_FALSE(Shown("JaNeePanel"));
  EXPECT_TRUE(ShowAndAnswer(kNotice, kMsgInfo, "OKButton"));
  EXPECT_EQ(seen_, MessageQText(kMsgInfo, false));
  EXPECT_EQ(title_, "Het REKITO-spel!!!");
}

TEST_F(MessageFormTest, QuestionShowsJaAndNee) {
  form_.ZetBericht(kQuestion, kMsgVerlaten);
  EXPECT_FALSE(Shown("OKPanel"));
  EXPECT_TRUE(Shown("JaNeePanel"));
  EXPECT_TRUE(ShowAndAnswer(kQuestion, kMsgVerlaten, "JaButton"));
  EXPECT_EQ(seen_, "Wilt u het Rekito programma verlaten?");
  // "Nee" to a question must give false; the notice that follows checks that this false is not
  // kept.
  EXPECT_FALSE(ShowAndAnswer(kQuestion, kMsgVerlaten, "NeeButton"));
  // The previous "Nee" does not leak into the next message.
  EXPECT_TRUE(ShowAndAnswer(kNotice, kMsgAlBerekend, "OKButton"));
}

// reject is what Escape does in a QDialog; the expected answer follows the kind of message: false
// for a question, true for a notice.
TEST_F(MessageFormTest, EscapeAnswersNeeToAQuestionAndOkToANotice) {
  form_.ZetBericht(kQuestion, kMsgVerlaten);
  form_.show();
  form_.reject();
  EXPECT_FALSE(form_.Antwoord);
  EXPECT_FALSE(form_.isVisible());
  form_.ZetBericht(kNotice, kMsgInfo);
  form_.show();
  form_.reject();
  EXPECT_TRUE(form_.Antwoord);
}

// kMessageCount is one past the last number; it, 99 and -1 all fall back to message 0, whose Dutch
// text is "Onbekende fout".
TEST_F(MessageFormTest, NumbersOutsideTheTableShowMessageZero) {
  for (const int nr : {kMessageCount, 99, -1}) {
    form_.ZetBericht(kNotice, nr);
    EXPECT_EQ(form_.findChild<QLabel*>("MessageLabel")->text(), "Onbekende fout") << nr;
  }
}

TEST_F(MessageFormTest, EnglishColumnAndCaptionsOnlyForExactlyEng) {
  // Lower-case "eng" still gives Dutch text and caption, so only the exact string "ENG" switches
  // to English.
  Taal = QStringLiteral("eng");
  EXPECT_TRUE(ShowAndAnswer(kQuestion, kMsgAntwoordGoed, "JaButton"));
  EXPECT_EQ(seen_, "Hoera, je hebt een oplossing gevonden.\nWil je ALLE oplossingen zien?");
  EXPECT_EQ(title_, "Het REKITO-spel!!!");

  Taal = QStringLiteral("ENG");
  EXPECT_FALSE(ShowAndAnswer(kQuestion, kMsgAntwoordGoed, "No"));
  EXPECT_EQ(seen_,
            "Yes, you did it!\nYou found the solution!\nWould you like to see ALL solutions?");
  EXPECT_EQ(title_, "The Rekito game!");
  // The "&" marks the shortcut letter in a Qt button text.
  EXPECT_EQ(form_.findChild<QPushButton*>("JaButton")->text(), "&Yes");
}

// false selects the Dutch column and true the English one; each number below kMessageCount needs
// text in both.
TEST(MessageTableTest, EveryMessageInBothLanguages) {
  for (int nr = 0; nr < kMessageCount; ++nr) {
    EXPECT_FALSE(MessageQText(nr, false).isEmpty()) << nr;
    EXPECT_FALSE(MessageQText(nr, true).isEmpty()) << nr;
  }
  EXPECT_EQ(MessageQText(kMsgGetalTweeMaal, false),
            "Je hebt één getal twee maal proberen in te voeren");
  EXPECT_EQ(
      MessageQText(kMsgLeesFout, false),
      "Er is een fout opgetreden bij het lezen\nvanuit \"Rekito.Ini\". Maak een andere keuze");
  // The long messages have four lines, which fill the label.
  for (const int nr : {kMsgGetalVergeten, kMsgInfo, kMsgNietAlleOplossingen}) {
    // Three newlines make four lines.
    EXPECT_EQ(MessageQText(nr, false).count(u'\n'), 3) << nr;
  }
  // section(u'\n', 3) returns the text from the fourth line on, which must begin with the web
  // scheme.
  EXPECT_TRUE(MessageQText(kMsgInfo, false).section(u'\n', 3).startsWith("https://"));
}

// The info message gives the licence in its first three lines, in both languages, and every line
// fits the label in the game's fonts.
TEST_F(MessageFormTest, InfoNamesTheLicenceAndFitsTheLabel) {
  const QLabel* label = form_.findChild<QLabel*>("MessageLabel");
  // Metrics of the label's own font, so the widths measured are those the label draws with.
  const QFontMetrics metrics(label->font());
  for (const bool english : {false, true}) {
    const QStringList lines = MessageQText(kMsgInfo, english).split(u'\n');
    ASSERT_EQ(lines.size(), 4) << english;
    // The first three lines are joined with spaces, so a phrase broken over a line end is still
    // found as one string.
    const QString terms = lines.mid(0, 3).join(u' ');
    EXPECT_TRUE(terms.contains(english ? "free software" : "vrije software")) << english;
    EXPECT_TRUE(terms.contains(english ? "GNU GPL, version 3 or" : "GNU GPL, versie 3 of"))
        << english;
    EXPECT_TRUE(terms.contains(english ? "any later version" : "een latere versie")) << english;
    for (const QString& line : lines) {
      // Each line is compared with the whole label width, as a line that does not fit would be cut
      // or wrapped.
      EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace reki
