// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for rekicalc's start: a program linked against Qt Core only (as rekicalc's set
// file reader is), which prints one line and ends.
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  const QString words = QString::number(argc) + QStringLiteral(" argument(en): ") +
                        QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
  std::puts(words.toLocal8Bit().constData());
  return 0;
}
