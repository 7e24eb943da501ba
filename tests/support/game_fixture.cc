// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/game_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QWidget>

namespace reki::testing {

// A failing ASSERT here skips the test body, so no test runs without its own configuration folder.
void GameTest::SetUp() {
  ASSERT_TRUE(configDir_.isValid());
  // Set before the forms are created, so the forms find and write the set file in this test's
  // folder, and no test sees a file left by another.
  qputenv("XDG_CONFIG_HOME", configDir_.path().toLocal8Bit());
  forms_ = std::make_unique<Forms>();
}

void GameTest::TearDown() {
  // The forms go here, while the temporary folder they used still exists; the folder is removed
  // later with the fixture.
  forms_.reset();
}

bool GameTest::Shown(const char* name) {
  QObject* control = Control(name);
  // A menu in the menu bar is shown or hidden through its menuAction, so that action's visibility
  // decides.
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    return menu->menuAction()->isVisible();
  }
  if (auto* action = qobject_cast<QAction*>(control)) {
    return action->isVisible();
  }
  // A name that found nothing has already failed the test in Control; it counts as not shown.
  auto* widget = qobject_cast<QWidget*>(control);
  return widget != nullptr && widget->isVisibleTo(&Form());
}

QStringList GameTest::Lines(const char* listName) {
  QStringList lines;
  QListWidget* list = Control<QListWidget>(listName);
  // A missing list gives an empty result, after Control has failed the test.
  for (int i = 0; list != nullptr && i < list->count(); ++i) {
    lines.append(list->item(i)->text());
  }
  return lines;
}

}  // namespace reki::testing
