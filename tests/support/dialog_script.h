// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal dialogs that a test provokes, as a user would: each time a modal dialog is
// shown, the next step of the script records what the dialog says and clicks one of its buttons.
// Dialogs beyond the script are answered with their safe button ("Nee" or "OK") and recorded too.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace reki::testing {

struct DialogStep {
  // The button to click, by object name ("JaButton") or caption ("OK").
  QString button;
  // Runs while the dialog is open, before the click (it may open another dialog).
  std::function<void()> whileOpen = {};
  // Answers with this key instead of a click, typed into the control that has the dialog's
  // focus. A key that leaves the dialog open (Tab) lets the next step answer it again.
  std::optional<QKeyCombination> key = {};
};

class DialogScript : public QObject {
 public:
  explicit DialogScript(std::vector<DialogStep> steps);
  ~DialogScript() override;

  // What each answered dialog said: its text (message label or box text) or, for other dialogs,
  // its title.
  const QStringList& Seen() const { return seen_; }
  // Titles of the answered dialogs.
  const QStringList& Titles() const { return titles_; }
  bool Done() const { return next_ == steps_.size(); }

 private:
  void Poll();
  void Answer(QWidget* dialog);
  void Type(const QPointer<QWidget>& dialog, QKeyCombination key);

  std::vector<DialogStep> steps_;
  std::size_t next_ = 0;
  QStringList seen_;
  QStringList titles_;
  QList<QPointer<QWidget>> answering_;
  bool stopped_ = false;
};

// Shortcuts for the usual answers.
inline DialogStep Click(const QString& button) {
  return DialogStep{button};
}
inline DialogStep PressKey(QKeyCombination key) {
  return DialogStep{QString(), {}, key};
}

}  // namespace reki::testing
