// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How rekicalc shows what it did not write itself (arguments, paths, names read from the set file)
// in the one-line Dutch messages of the tool.
#pragma once

#include <string>
#include <string_view>

namespace reki::cli {

// The text with every byte that a terminal would act on or could not show written out as an
// escape: line breaks and tabs as \n, \r and \t, other control characters (also those of the
// 0x80..0x9f range) and bytes that are no UTF-8 as \xNN. So a message stays on one line and
// nothing in an argument can move the cursor or change the terminal.
std::string Printable(std::string_view utf8);

// The set file's single-byte text as UTF-8, each byte the character of the same number, so every
// byte comes through and can be turned back; valid in JSON, where the control characters are
// escaped by the writer.
std::string SingleByteToUtf8(std::string_view bytes);

// Single-byte text from the set file for the terminal: as SingleByteToUtf8, with the control
// characters (0x00..0x1f, 0x7f..0x9f) escaped as Printable does.
std::string PrintableSingleByte(std::string_view bytes);

// The text in single quotes, as the messages name an argument or a file.
std::string Quoted(const std::string& text);

}  // namespace reki::cli
