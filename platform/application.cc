// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <algorithm>

namespace reki {

namespace {

// Kept apart from Qt's application display name, which Qt would append to every window caption.
QString& Title() {
  // Created on the first call and kept until the program ends; the title stays empty until
  // SetApplicationTitle is called.
  static QString title;
  return title;
}

}  // namespace

QString ApplicationTitle() {
  return Title();
}

void SetApplicationTitle(const QString& title) {
  Title() = title;
}

void ApplyPixelFontSizes(QWidget* root) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  // findChildren gives the descendants but not root itself, so root is put first in the list.
  widgets.prepend(root);
  // Parents first, so that a child's own size is set after the one it inherits.
  for (QWidget* widget : widgets) {
    // A widget without the property keeps the font it already has.
    const QVariant size = widget->property("fontPixelSize");
    if (size.isValid()) {
      QFont font = widget->font();
      font.setPixelSize(size.toInt());
      widget->setFont(font);
    }
  }
}

void CenterOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) {
    return;
  }
  QRect frame = window->frameGeometry();
  // The frame geometry is centred, so the title bar counts as part of the window.
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) {
    return;
  }
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  QPoint topLeft = frame.topLeft();
  // Example: an area 1920 wide from x 0 and a frame 800 wide at x 1500 gives min(1500, 1120) =
  // 1120. With a frame wider than the area, the max brings x back to the area's left edge.
  topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
  topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
  if (topLeft != frame.topLeft()) {
    window->move(topLeft);
  }
}

bool UseDutchQtTexts() {
  // The application owns the translator once it loads, so it stays alive with the application;
  // when loading fails it is deleted here.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_nl"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace reki
