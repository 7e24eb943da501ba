// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/fitted_text.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace reki {
namespace {

// Below this a caption would no longer be read; a text that needs less is left to be cut.
constexpr int kSmallestPixelSize = 6;
// Room left on either side, so that no glyph touches a border.
constexpr int kSideRoom = 1;
// A step whose one line would need a smaller font than this reads better on two lines.
constexpr int kSmallestOneLineStepPixelSize = 10;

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

bool Fits(const QFont& font, const QStringList& lines, QSize room) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  // One line always fits the height: the form makes every control tall enough for its font.
  return widest <= room.width() - 2 * kSideRoom &&
         (lines.size() == 1 || metrics.lineSpacing() * lines.size() <= room.height());
}

// The largest pixel size, from the designed one down, at which the text fits the room.
QFont FittingFont(QWidget* control, const QString& text, QSize room) {
  const QStringList lines = text.split(u'\n');
  QFont font = control->font();
  int size = DesignedPixelSize(control);
  font.setPixelSize(size);
  while (size > kSmallestPixelSize && !Fits(font, lines, room)) {
    font.setPixelSize(--size);
  }
  return font;
}

void SetFont(QWidget* control, const QFont& font) {
  if (font != control->font()) {
    control->setFont(font);
  }
}

QSize ButtonRoom(QAbstractButton* button, const QString& text) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = text;
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
}

}  // namespace

void SetFittedText(QLabel* label, const QString& text) {
  const QSize room = label->contentsRect().size() - QSize(2 * label->margin(), 2 * label->margin());
  SetFont(label, FittingFont(label, text, room));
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
  SetFont(button, FittingFont(button, text, ButtonRoom(button, text)));
  button->setText(text);
}

void SetStepCaption(QAbstractButton* button, const QString& step) {
  QString caption = step;
  const qsizetype equals = step.indexOf(QStringLiteral(" = "));
  const int oneLine = FittingFont(button, step, ButtonRoom(button, step)).pixelSize();
  if (equals > 0 && oneLine < kSmallestOneLineStepPixelSize) {
    const QString twoLines = step.left(equals) + u'\n' + step.mid(equals + 1);
    if (FittingFont(button, twoLines, ButtonRoom(button, twoLines)).pixelSize() > oneLine) {
      caption = twoLines;
    }
  }
  SetFittedText(button, caption);
  button->setToolTip(step);
  button->setAccessibleName(step);
}

}  // namespace reki
