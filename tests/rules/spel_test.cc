// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' own machinery: the screen's changes as a front end takes them, and the questions
// that wait for an answer.
#include "rules/spel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/messages.h"
#include "rules/view.h"

namespace reki {
namespace {

// Five calls touch two controls. R1 is written three times (text, then enabled, then text again)
// and NiveauPanel once, while Focus goes to a slot of its own. So TakeChanges gives two entries,
// with R1 first because it changed first, carrying the last text "" and enabled false.
TEST(ScreenTest, AFrontEndTakesEachControlOnceInTheOrderOfItsFirstChangeWithTheLastValues) {
  Screen screen;
  screen.SetText("R1", "3 + 4 = 7");
  screen.Show("NiveauPanel", false);
  screen.Enable("R1", false);
  screen.SetText("R1", "");
  screen.Focus("G1");

  const auto changes = screen.TakeChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].first, "R1");
  EXPECT_EQ(changes[0].second.text, "");
  EXPECT_EQ(changes[0].second.enabled, false);
  EXPECT_FALSE(changes[0].second.visible) << "a property never set stays as the form has it";
  EXPECT_EQ(changes[1].first, "NiveauPanel");
  EXPECT_EQ(screen.TakeFocus(), "G1");

  // Taking empties the pending changes and the focus, but Now still reports the merged state. G4
  // was never touched, so it has no text at all.
  EXPECT_TRUE(screen.TakeChanges().empty()) << "taken changes are not given twice";
  EXPECT_FALSE(screen.TakeFocus());
  EXPECT_EQ(screen.Now("R1").enabled, false) << "what is taken is still what the screen shows";
  EXPECT_FALSE(screen.Now("G4").text);
}

TEST(QuestionTest, TheAnswerRunsTheRestOfTheRuleAndALaterQuestionIsAnsweredFirst) {
  Spel spel;
  std::vector<std::string> heard;
  // The callback runs only when the question is answered. BerichtGesloten stays false while any
  // message is open.
  spel.Vraag(kQuestion, kMsgAntwoordGoed, [&](bool yes) { heard.push_back(yes ? "ja" : "nee"); });
  EXPECT_FALSE(spel.BerichtGesloten);
  spel.Vraag(kNotice, kMsgAlBerekend, [&](bool) { heard.push_back("ok"); });

  ASSERT_EQ(spel.OpenQuestions(), 2);
  // Open questions form a stack: the notice asked second is on top and is answered before the
  // first question.
  EXPECT_EQ(spel.OpenQuestion()->nr, kMsgAlBerekend);
  spel.Act(Action::Answer(true));
  EXPECT_EQ(spel.OpenQuestion()->nr, kMsgAntwoordGoed);
  EXPECT_FALSE(spel.BerichtGesloten) << "the first message is still open";
  spel.Act(Action::Answer(false));

  EXPECT_EQ(heard, (std::vector<std::string>{"ok", "nee"}));
  EXPECT_FALSE(spel.OpenQuestion());
  EXPECT_TRUE(spel.BerichtGesloten);
  spel.Act(Action::Answer(true));  // an answer to no question changes nothing
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace reki
