// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the game's start: the least a Qt Widgets program does to show a window, a
// main window with one label, built against the same Qt with the same flags.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Hallo")));
  window.show();
  return QApplication::exec();
}
