// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time errors of the game. Each one is an exception that leaves the handler that raised it;
// the window's shared guard catches it and shows its message in an error box.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace reki {

namespace detail {

// before + text + after, appended to one string of the right size. The same text built with
// operator+ makes g++ 12 at -O3 warn falsely (-Wrestrict) wherever it is inlined.
inline std::string Enclose(std::string_view before, std::string_view text, std::string_view after) {
  std::string message;
  message.reserve(before.size() + text.size() + after.size());
  message.append(before).append(text).append(after);
  return message;
}

}  // namespace detail

// Base of every error that the game reports to the user in an error box.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exact result that does not fit a signed 32-bit integer.
class IntegerOverflowError : public PlatformError {
 public:
  IntegerOverflowError() : PlatformError("Integer overflow") {}
};

// A text that is not a whole number, named in the message.
class ConvertError : public PlatformError {
 public:
  explicit ConvertError(std::string_view text)
      : PlatformError(detail::Enclose("'", text, "' is not a valid integer value")) {}
};

// A value outside the range of the variable or table that should hold it.
class RangeCheckError : public PlatformError {
 public:
  RangeCheckError() : PlatformError("Range check error") {}
};

// A position outside a list.
class ListIndexError : public PlatformError {
 public:
  ListIndexError() : PlatformError("List index out of bounds") {}
};

// A file that could not be written, named in the message with the reason, so that the user knows
// what to mend: "Kan niet schrijven naar <file>: de schijf is vol".
class WriteError : public PlatformError {
 public:
  WriteError(std::string_view fileName, std::string_view reason)
      : PlatformError(detail::Enclose(detail::Enclose("Kan niet schrijven naar ", fileName, ": "),
                                      reason, "")) {}
};

}  // namespace reki
