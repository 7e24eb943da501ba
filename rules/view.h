// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows, as the rules describe it to a front end.
//
// The rules set each control's properties here by the control's object name; a front end takes
// the changes since it last drew and sets them on its own controls. A property that the rules
// never set keeps what the form definition gives it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reki {

// The properties of one control; an empty one is left as it is.
struct ControlView {
  std::optional<bool> visible;
  // For a timer: whether it runs.
  std::optional<bool> enabled;
  // A check mark of a menu item or a check box; the chosen item of a radio group.
  std::optional<bool> checked;
  // The caption of a button or label, the text of an edit.
  std::optional<std::string> text;
  // The position of a gauge; the chosen item of a radio group; the current row of a list or grid
  // (from 0, -1 for none).
  std::optional<int> value;
  // The end of a gauge's range.
  std::optional<int> maximum;
  // The lines of a list or the rows of a grid, each row's cells separated by '\t'.
  std::optional<std::vector<std::string>> lines;
  // A button shown pressed in, as while a key holds it.
  std::optional<bool> down;
  // The left edge of a panel in the window, in pixels; its top stays where it is.
  std::optional<int> left;

  // Sets every property that other holds.
  void Merge(const ControlView& other);
  // Empties every property that other holds.
  void Forget(const ControlView& other);
};

class Screen {
 public:
  void Show(std::string_view control, bool visible);
  void Enable(std::string_view control, bool enabled);
  void Check(std::string_view control, bool checked);
  void SetText(std::string_view control, std::string text);
  void SetValue(std::string_view control, int value);
  void SetMaximum(std::string_view control, int maximum);
  void SetLines(std::string_view control, std::vector<std::string> lines);
  void Move(std::string_view control, int left);
  void SetDown(std::string_view control, bool down);
  // The control that gets the keyboard focus once the changes are drawn.
  void Focus(std::string_view control);
  // What a front end drew by itself, for a part of the rules that it still keeps: Now shows it,
  // and a change of the same properties that waits to be drawn is older, so it is dropped.
  void Note(std::string_view control, const ControlView& drawn);

  // What the rules have set on the control so far (empty properties for one never set).
  const ControlView& Now(std::string_view control) const;

  // The changes since the last call, one entry per control in the order of its first change.
  std::vector<std::pair<std::string, ControlView>> TakeChanges();
  // The control to focus, once; empty when none was named since the last call.
  std::optional<std::string> TakeFocus();

 private:
  ControlView& Change(std::string_view control);
  template <class T>
  void Set(std::string_view control, std::optional<T> ControlView::*property, T value);

  std::map<std::string, ControlView, std::less<>> now_;
  std::vector<std::pair<std::string, ControlView>> changes_;
  std::optional<std::string> focus_;
};

}  // namespace reki
