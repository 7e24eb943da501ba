// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fitted_text.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

namespace reki {
namespace {

// Below this a caption would no longer be read; a text that needs less is left to be cut.
constexpr int kSmallestPixelSize = 6;
// Room left on either side, so that no glyph touches a border.
constexpr int kSideRoom = 1;

// The size that the form gives the control, remembered at the first fitting: the control's font
// may already have been made smaller for an earlier caption.
int DesignedPixelSize(QWidget* control) {
  QVariant size = control->property("fontPixelSize");
  if (!size.isValid()) {
    size = control->property("designedPixelSize");
  }
  if (!size.isValid()) {
    size = QFontInfo(control->font()).pixelSize();
    control->setProperty("designedPixelSize", size);
  }
  return size.toInt();
}

void FitFont(QWidget* control, const QString& text, int width) {
  QFont font = control->font();
  int size = DesignedPixelSize(control);
  font.setPixelSize(size);
  while (size > kSmallestPixelSize &&
         QFontMetrics(font).horizontalAdvance(text) > width - 2 * kSideRoom) {
    font.setPixelSize(--size);
  }
  if (font != control->font()) {
    control->setFont(font);
  }
}

}  // namespace

void SetFittedText(QLabel* label, const QString& text) {
  FitFont(label, text, label->contentsRect().width() - 2 * label->margin());
  label->setText(text);
}

void SetFittedWrappedText(QLabel* label, const QString& text) {
  const QRect room = label->contentsRect().adjusted(kSideRoom, 0, -kSideRoom, 0);
  QFont font = label->font();
  int size = DesignedPixelSize(label);
  const auto fits = [&] {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  while (size > kSmallestPixelSize && !fits()) {
    --size;
  }
  font.setPixelSize(size);
  if (font != label->font()) {
    label->setFont(font);
  }
  label->setText(text);
}

void SetFittedText(QAbstractButton* button, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = text;
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  FitFont(button, text, contents.width());
  button->setText(text);
}

}  // namespace reki
