// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for the widget tests: one QApplication on the offscreen platform for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace {

// The offscreen platform warns each time a fixed-size window changes its size, and each time a
// menu opens (it cannot raise it or give it the keyboard); nothing to see.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* platformLimit :
       {"does not support propagateSizeHints", "does not support raise()",
        "does not support grabbing the keyboard"}) {
    if (message.contains(QLatin1String(platformLimit))) {
      return;
    }
  }
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // A private runtime folder keeps Qt from warning about a missing one. It goes with the process:
  // every test runs in a process of its own, and a run of the suite would leave thousands. Static,
  // so that a test that ends the process with exit() removes it too.
  static std::optional<QTemporaryDir> runtimeFolder;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtimeFolder.emplace(QDir::tempPath() + QStringLiteral("/rekiplus-test-runtime-XXXXXX"));
    if (runtimeFolder->isValid()) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
