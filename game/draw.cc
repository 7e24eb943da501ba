// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a view of the rules: what they changed, drawn on the window's controls, and the
// questions that they ask, each in a modal message.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <algorithm>
#include <string_view>

#include "game/fitted_text.h"
#include "game/reki_form.h"
#include "platform/guard.h"
#include "platform/timer.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

// The labels whose text is as large as fits their box (the pictures of the numbers and the
// target), and the step buttons, whose step may go onto two lines.
constexpr std::string_view kFittedLabels[] = {"PlaatjeLabel1", "PlaatjeLabel2", "PlaatjeLabel3",
                                              "PlaatjeLabel4", "QuotumLabel1",  "ResultaatLabel"};
constexpr std::string_view kStepButtons[] = {"R1", "R2", "R3"};
// The labels whose words wrap, each as large as fits its box.
constexpr std::string_view kWrappedLabels[] = {"TipLabel"};

template <std::size_t n>
bool OneOf(const QString& name, const std::string_view (&names)[n]) {
  return std::any_of(std::begin(names), std::end(names),
                     [&](std::string_view each) { return name == QLatin1String(each); });
}

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The controls of a name; a trailing '*' stands for every control whose name begins with the rest.
QList<QObject*> ControlsNamed(QObject* window, const std::string& name) {
  const QString text = Text(name);
  if (!text.endsWith(u'*')) {
    auto* control = window->findChild<QObject*>(text);
    return control == nullptr ? QList<QObject*>{} : QList<QObject*>{control};
  }
  const QString prefix = text.chopped(1);
  QList<QObject*> matching;
  for (QObject* child : window->findChildren<QObject*>()) {
    if (child->objectName().startsWith(prefix)) {
      matching.append(child);
    }
  }
  return matching;
}

void DrawVisible(QObject* control, bool visible) {
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setVisible(visible);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setVisible(visible);
  }
}

void DrawEnabled(QObject* control, bool enabled) {
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setEnabled(enabled);
  } else if (auto* timer = qobject_cast<Timer*>(control)) {
    timer->SetEnabled(enabled);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setEnabled(enabled);
  }
}

void DrawChecked(QObject* control, bool checked) {
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setChecked(checked);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setChecked(checked);
  }
}

void DrawText(QObject* control, const QString& text) {
  const QString name = control->objectName();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (OneOf(name, kFittedLabels)) {
      SetFittedText(label, text);
    } else if (OneOf(name, kWrappedLabels) && !text.isEmpty()) {
      SetFittedWrappedText(label, text);
    } else {
      label->setText(text);
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    OneOf(name, kStepButtons) ? SetStepCaption(button, text) : button->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // Setting the same text again would move the cursor of the person typing in it.
    if (edit->text() != text) {
      edit->setText(text);
    }
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    memo->setPlainText(text);
  } else if (auto* action = qobject_cast<QAction*>(control)) {
    action->setText(text);
  }
}

void DrawValue(QObject* control, int value) {
  if (auto* gauge = qobject_cast<QProgressBar*>(control)) {
    gauge->setValue(std::clamp(value, gauge->minimum(), gauge->maximum()));
  } else if (auto* group = qobject_cast<QButtonGroup*>(control)) {
    if (QAbstractButton* button = group->button(value)) {
      button->setChecked(true);
    }
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    list->setCurrentRow(value);
  } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
    grid->setCurrentCell(value, 0);
  }
}

void DrawLines(QObject* control, const std::vector<std::string>& lines) {
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    list->clear();
    for (const std::string& line : lines) {
      list->addItem(Text(line));
    }
  }
}

void Draw(QObject* control, const ControlView& view) {
  // A submenu of the menu bar is shown, hidden or disabled through its entry in the bar.
  if (auto* menu = qobject_cast<QMenu*>(control);
      menu != nullptr && (view.visible || view.enabled)) {
    control = menu->menuAction();
  }
  if (view.maximum) {
    if (auto* gauge = qobject_cast<QProgressBar*>(control)) {
      gauge->setMaximum(*view.maximum);
    }
  }
  if (view.lines) {
    DrawLines(control, *view.lines);
  }
  if (view.text) {
    DrawText(control, Text(*view.text));
  }
  if (view.checked) {
    DrawChecked(control, *view.checked);
  }
  if (view.value) {
    DrawValue(control, *view.value);
  }
  if (view.down) {
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->setDown(*view.down);
    }
  }
  if (view.left) {
    if (auto* widget = qobject_cast<QWidget*>(control)) {
      widget->move(*view.left, widget->y());
    }
  }
  if (view.visible) {
    DrawVisible(control, *view.visible);
  }
  if (view.enabled) {
    DrawEnabled(control, *view.enabled);
  }
}

}  // namespace

void TRekitoSpelForm::DrawRules() {
  for (const auto& [name, view] : spel_.Scherm().TakeChanges()) {
    for (QObject* control : ControlsNamed(this, name)) {
      Draw(control, view);
    }
  }
  // Only a control that is shown and enabled takes the focus; a tab focus, so that an edit's
  // number is selected and typing replaces it.
  if (const std::optional<std::string> focus = spel_.Scherm().TakeFocus()) {
    auto* widget = findChild<QWidget*>(Text(*focus));
    if (widget != nullptr && widget->isVisibleTo(this) && widget->isEnabled()) {
      widget->setFocus(Qt::TabFocusReason);
    }
  }
  // A question asked while another is open in its message comes on top of it.
  while (spel_.OpenQuestions() > questionsShown_) {
    const Question question = *spel_.OpenQuestion();
    ++questionsShown_;
    bool yes = true;
    if (question.text.empty()) {
      yes = ToonBericht(question.kind, question.nr);
    } else {
      ShowPlainMessage(Text(question.text));
    }
    --questionsShown_;
    spel_.Act(Action::Answer(yes));
    DrawRules();
  }
}

}  // namespace reki
