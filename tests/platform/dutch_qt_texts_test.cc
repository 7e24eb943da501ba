// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "platform/application.h"

namespace reki {
namespace {

// The menu that a right click on a number edit opens: every entry in Dutch.
TEST(DutchQtTextsTest, TheEditsContextMenuIsDutch) {
  ASSERT_TRUE(UseDutchQtTexts());
  QLineEdit edit(QStringLiteral("24"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      texts << action->text().section('\t', 0, 0);  // without the shortcut
    }
  }
  ASSERT_FALSE(texts.isEmpty());
  for (const char* english :
       {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
    EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
        << english << ": " << texts.join('|').toStdString();
  }
  EXPECT_TRUE(texts.contains(QStringLiteral("P&lakken"))) << texts.join('|').toStdString();
}

}  // namespace
}  // namespace reki
