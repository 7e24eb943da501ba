// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gauge.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

namespace reki {

// The style's own text is switched off before the bar is drawn, so only the two-coloured text
// drawn below shows; withText remembers whether any text is wanted at all.
void TGauge::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionProgressBar bar;
  initStyleOption(&bar);
  const bool withText = bar.textVisible && !bar.text.isEmpty();
  bar.textVisible = false;
  painter.drawControl(QStyle::CE_ProgressBar, bar);
  if (!withText) {
    return;
  }

  // The filled part, as the style fills it: the share of the contents from the left.
  const QRect contents = style()->subElementRect(QStyle::SE_ProgressBarContents, &bar, this);
  // The range is taken in 64 bits because maximum minus minimum can overflow int, as with INT_MIN
  // to INT_MAX; an empty range counts as nothing filled, and a progress below the minimum is
  // clamped to 0.
  const qint64 range = qint64(bar.maximum) - bar.minimum;
  const double share =
      range > 0
          ? double(qBound<qint64>(0, qint64(bar.progress) - bar.minimum, range)) / double(range)
          : 0.0;
  // For example, contents 200 pixels wide, range 0..100 and progress 30 give a share of 0.3, so 60
  // filled pixels.
  const int filled = qRound(share * contents.width());
  const QRect fill(contents.left(), rect().top(), filled, rect().height());
  const QRect rest(contents.left() + filled, rect().top(), width() - contents.left() - filled,
                   rect().height());

  bar.textVisible = true;
  const QRect label = style()->subElementRect(QStyle::SE_ProgressBarLabel, &bar, this);
  const int flags = int(bar.textAlignment) | Qt::TextSingleLine;
  // The text is drawn twice over the same label rectangle, each time clipped to one side of the
  // fill's edge, so a letter cut by that edge takes both colours.
  painter.setClipRect(rest);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(label, flags, bar.text);
  painter.setClipRect(fill);
  painter.setPen(palette().color(QPalette::HighlightedText));
  painter.drawText(label, flags, bar.text);
}

}  // namespace reki
