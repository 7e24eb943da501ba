// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window in every game status at both window sizes, so that a change
// to how the window draws its statuses can be checked pixel for pixel against an earlier build
// (tests/game/compare_status_shots.sh does both runs and the comparison).
//   status_shots OUT_DIR
// Each picture comes from a fresh game with the same exercise and a fixed random seed, drawn by
// Qt's offscreen platform, so that two runs of the same build give the same bytes.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "game/forms.h"

namespace reki {
namespace {

void SetExercise(TRekitoSpelForm& form) {
  const char* numbers[] = {"3", "7", "12", "24"};
  for (int i = 0; i < 4; ++i) {
    form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1))->setText(numbers[i]);
  }
}

bool SaveShot(const QDir& out, bool large, int status, int entries) {
  auto forms = std::make_unique<Forms>();
  TRekitoSpelForm& form = forms->RekitoSpelForm;
  large ? form.Groot1Click() : form.Normaal1Click();
  SetExercise(form);
  for (int entry = 0; entry < entries; ++entry) {
    form.Willekeurig.Seed(1);
    form.ZetSpelStatus(status);
  }
  const QString name = QStringLiteral("%1-status%2%3.png")
                           .arg(large ? QStringLiteral("large") : QStringLiteral("normal"))
                           .arg(status)
                           .arg(entries > 1 ? QStringLiteral("-again") : QString());
  return form.grab().save(out.filePath(name));
}

}  // namespace
}  // namespace reki

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: status_shots OUT_DIR\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication application(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "status_shots: cannot make %s\n", argv[1]);
    return 1;
  }
  for (bool large : {false, true}) {
    for (int status : reki::kStatuses) {
      // Status 20 shows the information the first time and the score afterwards.
      const int lastEntries = status == reki::kNiveauKiezen ? 2 : 1;
      for (int entries = 1; entries <= lastEntries; ++entries) {
        if (!reki::SaveShot(out, large, status, entries)) {
          std::fprintf(stderr, "status_shots: cannot save a picture in %s\n", argv[1]);
          return 1;
        }
      }
    }
  }
  return 0;
}
