// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focus_ring.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace reki {
namespace {

// The band of kFocusRingWidth pixels along the inside of rect.
QRegion RingInside(const QRect& rect) {
  const int w = kFocusRingWidth;
  return QRegion(rect) - QRegion(rect.adjusted(w, w, -w, -w));
}

// The ring one pixel in from the edge of rect, so that the control's own border stays.
void PaintRingInside(QPainter* painter, const QRect& rect) {
  const QColor color = FocusRingColor();
  for (const QRect& part : RingInside(rect.adjusted(1, 1, -1, -1))) {
    painter->fillRect(part, color);
  }
}

bool HasFocus(const QStyleOption* option) {
  return option != nullptr && (option->state & QStyle::State_HasFocus);
}

// The ring around a list, a grid or a memo: a widget of its parent laid just around it, which
// paints only the ring (its mask) and lets clicks through to the controls beneath.
class OuterRing : public QWidget {
 public:
  OuterRing() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

  void Surround(QWidget* target) {
    if (parentWidget() != target->parentWidget()) {
      setParent(target->parentWidget());
    }
    const int w = kFocusRingWidth;
    setGeometry(target->geometry().adjusted(-w, -w, w, w));
    setMask(RingInside(rect()));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), FocusRingColor());
  }
};

// Keeps the outer ring around the scroll area that has the focus, wherever it moves, and hides it
// when the focus is elsewhere (another control, another window, a menu).
class OuterRingKeeper : public QObject {
 public:
  explicit OuterRingKeeper(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(qobject_cast<QAbstractScrollArea*>(now)); });
  }

  ~OuterRingKeeper() override { delete ring_.data(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ParentChange:
        if (watched == target_) {
          Place();
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Follow(QAbstractScrollArea* area) {
    if (target_ != nullptr) {
      target_->removeEventFilter(this);
    }
    target_ = area;
    if (target_ != nullptr) {
      target_->installEventFilter(this);
    }
    Place();
  }

  void Place() {
    const bool shown = target_ != nullptr && target_->parentWidget() != nullptr &&
                       target_->isVisible() && target_->hasFocus();
    if (!shown) {
      if (ring_ != nullptr) {
        ring_->hide();
      }
      return;
    }
    if (ring_ == nullptr) {
      ring_ = new OuterRing;
    }
    ring_->Surround(target_);
  }

  // Held as a plain widget: a scroll area that is being destroyed gives up the focus from its
  // widget destructor, when it is no scroll area any more, and a scroll-area pointer to it could
  // not even be compared.
  QPointer<QWidget> target_;
  // Owned by the parent of the control that it surrounds, which may go first.
  QPointer<OuterRing> ring_;
};

class FocusRingStyle : public QProxyStyle {
 public:
  explicit FocusRingStyle(QStyle* base) : QProxyStyle(base) { new OuterRingKeeper(this); }

  // The ring is painted over the panel of a button or an edit, before its caption or text.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool panel =
        (element == PE_PanelButtonCommand && qobject_cast<const QPushButton*>(widget) != nullptr) ||
        (element == PE_PanelLineEdit && qobject_cast<const QLineEdit*>(widget) != nullptr);
    if (panel && HasFocus(option)) {
      PaintRingInside(painter, option->rect);
    }
  }

  // A radio button or check box has no panel: the ground goes first, its mark and label over it.
  // The menu bar, taken with Alt alone, shows its current item as the mouse would open it.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* barItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && barItem != nullptr && (option->state & State_Selected) &&
        widget != nullptr && widget->hasFocus()) {
      QStyleOptionMenuItem current = *barItem;
      current.state |= State_Sunken;
      QProxyStyle::drawControl(element, &current, painter, widget);
      return;
    }
    if ((element == CE_RadioButton || element == CE_CheckBox) && HasFocus(option) &&
        qobject_cast<const QAbstractButton*>(widget) != nullptr) {
      painter->fillRect(option->rect, FocusFillColor());
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Alt on its own opens the menu bar for the arrow keys, as on the desktops that the game
    // comes from.
    if (hint == SH_MenuBar_AltKeyNavigation) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void InstallFocusRing() {
  if (dynamic_cast<FocusRingStyle*>(QApplication::style()) != nullptr) {
    return;
  }
  QApplication::setStyle(new FocusRingStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace reki
