// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/view.h"

#include <algorithm>

namespace reki {
namespace {

// Overwrites into only when from holds a value, so a property left empty in the source never
// clears the target; Merge relies on this.
template <class T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) {
    into = from;
  }
}

// Empties from wherever other holds a value, whatever that value is, so {text="a"} with other
// {text="b"} still loses its text.
template <class T>
void Drop(std::optional<T>& from, const std::optional<T>& other) {
  if (other) {
    from.reset();
  }
}

}  // namespace

// Later values win: each property ends with other's value if other holds one and keeps its own
// otherwise, so {visible=true, text="a"} merged with {text="b"} gives {visible=true, text="b"}.
void ControlView::Merge(const ControlView& other) {
  Take(visible, other.visible);
  Take(enabled, other.enabled);
  Take(checked, other.checked);
  Take(text, other.text);
  Take(value, other.value);
  Take(maximum, other.maximum);
  Take(lines, other.lines);
  Take(down, other.down);
  Take(left, other.left);
}

// Note uses this to drop the parts of a waiting change that a front end has already drawn by
// itself.
void ControlView::Forget(const ControlView& other) {
  Drop(visible, other.visible);
  Drop(enabled, other.enabled);
  Drop(checked, other.checked);
  Drop(text, other.text);
  Drop(value, other.value);
  Drop(maximum, other.maximum);
  Drop(lines, other.lines);
  Drop(left, other.left);
  Drop(down, other.down);
}

// The linear search keeps entries in the order of each control's first change, as TakeChanges
// promises; an unknown control gets an empty entry at the end, and the returned reference is only
// good until changes_ grows again.
ControlView& Screen::Change(std::string_view control) {
  const auto same = [control](const auto& entry) { return entry.first == control; };
  auto it = std::find_if(changes_.begin(), changes_.end(), same);
  if (it == changes_.end()) {
    changes_.emplace_back(std::string(control), ControlView{});
    return changes_.back().second;
  }
  return it->second;
}

// Builds a view holding only the one property, then merges it into both the waiting change and
// now_, so Now shows the value at once and TakeChanges reports it later.
template <class T>
void Screen::Set(std::string_view control, std::optional<T> ControlView::*property, T value) {
  ControlView change;
  change.*property = std::move(value);
  Change(control).Merge(change);
  // operator[] makes an empty entry for a control seen for the first time.
  now_[std::string(control)].Merge(change);
}

void Screen::Show(std::string_view control, bool visible) {
  Set(control, &ControlView::visible, visible);
}

void Screen::Enable(std::string_view control, bool enabled) {
  Set(control, &ControlView::enabled, enabled);
}

void Screen::Check(std::string_view control, bool checked) {
  Set(control, &ControlView::checked, checked);
}

void Screen::SetText(std::string_view control, std::string text) {
  Set(control, &ControlView::text, std::move(text));
}

void Screen::SetValue(std::string_view control, int value) {
  Set(control, &ControlView::value, value);
}

void Screen::SetMaximum(std::string_view control, int maximum) {
  Set(control, &ControlView::maximum, maximum);
}

void Screen::SetLines(std::string_view control, std::vector<std::string> lines) {
  Set(control, &ControlView::lines, std::move(lines));
}

void Screen::Move(std::string_view control, int left) {
  Set(control, &ControlView::left, left);
}

void Screen::SetDown(std::string_view control, bool down) {
  Set(control, &ControlView::down, down);
}

// Unlike Set, this never adds an entry to changes_: it updates now_ and only trims a change that
// is already waiting.
void Screen::Note(std::string_view control, const ControlView& drawn) {
  now_[std::string(control)].Merge(drawn);
  const auto same = [control](const auto& entry) { return entry.first == control; };
  if (auto it = std::find_if(changes_.begin(), changes_.end(), same); it != changes_.end()) {
    it->second.Forget(drawn);
  }
}

void Screen::Focus(std::string_view control) {
  focus_ = std::string(control);
}

// The static empty view lets an unknown control be answered by reference without inserting into
// now_, which keeps the method const; std::less<> lets find take the string_view directly.
const ControlView& Screen::Now(std::string_view control) const {
  static const ControlView kNeverSet;
  const auto it = now_.find(control);
  return it == now_.end() ? kNeverSet : it->second;
}

// Leaves changes_ empty, so each change is handed out once, while now_ keeps the whole state.
std::vector<std::pair<std::string, ControlView>> Screen::TakeChanges() {
  return std::exchange(changes_, {});
}

// Resets focus_ so one request for focus is handed out only once.
std::optional<std::string> Screen::TakeFocus() {
  return std::exchange(focus_, std::nullopt);
}

}  // namespace reki
