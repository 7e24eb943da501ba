// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/guard.h"

#include <QMessageBox>

#include "platform/application.h"

namespace reki {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& message) {
  QMessageBox box(icon, ApplicationTitle(), message, QMessageBox::Ok);
  // Critical boxes are named "ErrorBox" and every other icon "PlainMessageBox", so the two kinds
  // can be told apart by object name.
  box.setObjectName(icon == QMessageBox::Critical ? "ErrorBox" : "PlainMessageBox");
  // exec runs a modal loop and returns only after OK closes the box.
  box.exec();
}

}  // namespace

void ShowErrorBox(const QString& message) {
  ShowBox(QMessageBox::Critical, message);
}

void ShowPlainMessage(const QString& message) {
  ShowBox(QMessageBox::NoIcon, message);
}

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Only exceptions derived from std::exception are caught here; their what() text is read as
    // UTF-8.
    ShowErrorBox(QString::fromUtf8(error.what()));
  }
}

}  // namespace reki
