// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/messages.h"

#include <cstdio>

namespace reki::cli {
namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      // Five bytes hold the backslash, the 'x', two hex digits and the terminating zero; 0x1b
      // becomes "\x1b".
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      out += escape;
  }
}

bool IsControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

// The length of the valid UTF-8 sequence that starts at text[at], 0 when none starts there.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  unsigned int min = 0;
  unsigned int value = 0;
  // Leads 0xc0 and 0xc1 could only start overlong two-byte forms, and leads above 0xf4 would code
  // past U+10FFFF. So these fall to the else and count as no UTF-8, as does a continuation byte
  // 0x80..0xbf used as a lead.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, min = 0x80, value = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, min = 0x800, value = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, min = 0x10000, value = lead & 0x07u;
  } else {
    return 0;
  }
  // The length is checked before any continuation byte is read, so a sequence cut off at the end
  // of the text counts as invalid instead of being read past the end.
  if (at + length > text.size()) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0u) != 0x80) {
      return 0;
    }
    value = value << 6 | (byte(at + i) & 0x3fu);
  }
  const bool surrogate = value >= 0xd800 && value <= 0xdfff;
  // min rejects overlong forms: 0xe0 0x80 0x80 decodes to 0, which is below 0x800. By contrast,
  // 0xc3 0xa9 decodes to 0xe9 and gives a length of 2.
  return value < min || value > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

std::string Printable(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      IsControl(byte) ? AppendEscaped(out, byte) : out.push_back(utf8[i]);
      ++i;
      continue;
    }
    const std::size_t length = Utf8Length(utf8, i);
    // U+0080..U+009F, the second set of control characters, is 0xc2 0x80..0x9f.
    const bool control =
        length == 2 && byte == 0xc2 && static_cast<unsigned char>(utf8[i + 1]) < 0xa0;
    // An invalid lead escapes only that one byte, and the scan goes on at the next byte, so a
    // stray byte does not swallow the valid text behind it. A C1 control escapes both of its
    // bytes: 0xc2 0x85 gives "\xc2\x85".
    if (length == 0 || control) {
      const std::size_t escaped = length == 0 ? 1 : length;
      for (std::size_t j = 0; j < escaped; ++j) {
        AppendEscaped(out, static_cast<unsigned char>(utf8[i + j]));
      }
      i += escaped;
    } else {
      out.append(utf8.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string SingleByteToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else {
      // A byte of 0x80 or more becomes two bytes whose code point equals the byte: 0xe9 gives 0xc3
      // 0xa9.
      out.push_back(static_cast<char>(0xc0 | byte >> 6));
      out.push_back(static_cast<char>(0x80 | (byte & 0x3f)));
    }
  }
  return out;
}

std::string PrintableSingleByte(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // These bytes are escaped as the raw single byte, not as their two-byte UTF-8 form, so 0x85
    // shows as "\x85".
    if (IsControl(byte) || (byte >= 0x80 && byte < 0xa0)) {
      AppendEscaped(out, byte);
    } else {
      out += SingleByteToUtf8(std::string_view(&c, 1));
    }
  }
  return out;
}

// Nothing is escaped here, and a quote inside the text stays as it is.
std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

}  // namespace reki::cli
