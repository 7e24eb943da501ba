// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <iostream>
#include <thread>

#include "app/info_options.h"
#include "app/window_system.h"
#include "game/forms.h"
#include "platform/application.h"

namespace {

// The window icon at the sizes built into the program (:/icon/SIZE.rgba, the pixels of a square
// icon as red, green, blue and alpha bytes); the window manager picks the one it draws.
QIcon WindowIcon() {
  QIcon icon;
  const QDir folder(QStringLiteral(":/icon"));
  for (const QString& name : folder.entryList()) {
    const int size = QFileInfo(name).baseName().toInt();
    const QByteArray pixels = QResource(folder.filePath(name)).uncompressedData();
    if (size > 0 && pixels.size() == qsizetype(size) * size * 4) {
      const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                         qsizetype(size) * 4, QImage::Format_RGBA8888);
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = reki::AnswerInfoOption(argc, argv, std::cout)) {
    return *status;
  }
  // Fontconfig reads its configuration and its cache of the installed fonts once per process,
  // when the first text is measured: a fifth of the start. It needs nothing from Qt, so a second
  // thread does it while the application object connects to the display, which takes as long.
  // The forms measure the first texts, so they wait for it (another FcInit meanwhile would read
  // everything again).
  std::thread fontconfig([] { FcInit(); });
  std::optional<reki::WindowSystemStart> start(std::in_place, argc, argv);
  QApplication application(argc, argv);
  start.reset();
  reki::UseDutchQtTexts();
  // Desktops find the window's name and icon through the installed desktop entry, window managers
  // without one through the window icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.rekiplus"));
  QApplication::setWindowIcon(WindowIcon());

  fontconfig.join();
  reki::Forms forms;
  forms.RekitoSpelForm.show();
  reki::CenterOnScreen(&forms.RekitoSpelForm);
  // The keyboard goes to the game at once, also where no window manager hands it over.
  forms.RekitoSpelForm.activateWindow();
  return QApplication::exec();
}
