// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "tests/fuzz/fuzz_check.h"

namespace reki::fuzz {

QString WorkFolder() {
  // The folder is made once, on the first call, under /dev/shm if it is writable or the system
  // temp folder otherwise. The static holder is destroyed at process exit, which removes the
  // folder, and every later call returns the same path.
  static const std::unique_ptr<QTemporaryDir> folder = [] {
    const QString memory = QStringLiteral("/dev/shm");
    const QString parent = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    auto made = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/rekiplus-fuzz-XXXXXX"));
    FUZZ_CHECK(made->isValid());
    return made;
  }();
  return folder->path();
}

}  // namespace reki::fuzz
