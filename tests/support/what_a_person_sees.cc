// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/what_a_person_sees.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <map>

namespace reki::testing {
namespace {

// A line edit keeps this many pixels between its frame and its text on either side.
constexpr int kLineEditTextMargin = 2;
// Room that a control's frame takes at most on each side.
constexpr int kFrameWidth = 3;

// A label or button draws each line of its text on its own, so the text needs the advance of its
// longest line; "ab\nabcd" gives the width of "abcd".
int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

// contentsRect already leaves out the frame, so only the label's margin is taken off, once on each
// side.
int LabelRoom(const QLabel* label) {
  return label->contentsRect().width() - 2 * label->margin();
}

// The style gives the contents rectangle, so the room follows the platform's look; any button that
// is not a radio button, a check box too, is measured as a push button.
int ButtonRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QStyle::SubElement contents =
      radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(contents, &option, button).width();
}

int EditRoom(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  // The line width counts only when the edit draws a frame, because the style narrows the contents
  // by it.
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

// Relative luminance of a colour as contrast ratios are defined on it.
double Luminance(QColor colour) {
  // Each channel from 0 to 1 is made linear: small values fall on a straight line, the rest on the
  // power curve; a channel of 1.0 stays 1.0, so white has luminance 1.
  const auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double ContrastRatio(QColor a, QColor b) {
  const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
  // White on black gives (1 + 0.05) / (0 + 0.05) = 21; two equal colours give 1.
  return (light + 0.05) / (dark + 0.05);
}

}  // namespace

QWidget* CoveredBy(QWidget* control) {
  QWidget* window = control->window();
  // Only the middle point is tested, in the window's coordinates; a hit on any widget inside the
  // control counts as the control itself.
  const QPoint centre = control->mapTo(window, control->rect().center());
  QWidget* reached = window->childAt(centre);
  if (reached == control || (reached != nullptr && control->isAncestorOf(reached))) {
    return nullptr;
  }
  // childAt finds no child when the point lies on the window's own surface, so the window is what
  // covers the control.
  return reached != nullptr ? reached : window;
}

int TextOverflow(QWidget* control) {
  const QFontMetrics metrics(control->font());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // Rich text is left out: the metrics would measure its markup, not what is drawn.
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) {
      return 0;
    }
    if (label->wordWrap()) {
      // The lines break at the width; what may not fit is their height.
      const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
      const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
      // With word wrap a single word wider than the room still overflows its width, so both the
      // width and the height are checked.
      return std::max({0, needed.width() - room.width(), needed.height() - room.height()});
    }
    return std::max(0, WidestLine(metrics, label->text()) - LabelRoom(label));
  }
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QString text = button->text();
    // An '&' marks a shortcut and is not drawn, so it takes no room.
    text.remove(u'&');
    return text.isEmpty() ? 0 : std::max(0, WidestLine(metrics, text) - ButtonRoom(button));
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // displayText is measured, so an edit that hides its input is measured by the characters it
    // shows.
    const QString text = edit->displayText();
    return text.isEmpty() ? 0 : std::max(0, metrics.horizontalAdvance(text) - EditRoom(edit));
  }
  return 0;
}

double TextContrast(QWidget* control) {
  // Inside the frame, whose own lines are no text.
  const QImage image =
      control->grab(control->rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth))
          .toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  // A control no larger than twice the frame width leaves no pixels, and then there is no
  // contrast.
  if (counts.empty()) {
    return 1.0;
  }
  // The background is the colour that covers most pixels; on a tie, max_element keeps the lowest
  // QRgb value.
  const QColor background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  double contrast = 1.0;
  for (const auto& [pixel, count] : counts) {
    // Every other colour counts, a single pixel or a blend at a glyph's edge too, so one stray
    // pixel can set the result.
    contrast = std::max(contrast, ContrastRatio(background, QColor(pixel)));
  }
  return contrast;
}

QString Describe(QWidget* control) {
  QString text;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    text = button->text();
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // The edit's real text is shown here, not what it displays.
    text = edit->text();
  }
  return QStringLiteral("%1 %2 \"%3\"")
      .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(), text);
}

}  // namespace reki::testing
