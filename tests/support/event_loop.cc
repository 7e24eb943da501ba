// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/event_loop.h"

#include <QEventLoop>
#include <QTimer>

namespace reki::testing {

bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs) {
  // A condition that already holds returns at once, without building a loop or turning any event.
  if (done()) {
    return true;
  }
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) {
      loop.quit();
    }
  });
  // With interval 0 the timer fires whenever the loop has nothing else pending, so done() is
  // checked every turn with no sleep between checks.
  check.start(0);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  // After the timeout done() is asked once more, so false means it still fails at the very end.
  return done();
}

}  // namespace reki::testing
