// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

namespace reki {
namespace {

// Base of the escape for bytes that start no valid sequence: byte b becomes U+DC00 + b. Every byte
// below 0x80 is a sequence of length 1, so only U+DC80 to U+DCFF ever occur.
constexpr char16_t kEscapedByte = 0xDC00;

// The defaults are the plain continuation range. Callers narrow the second byte's range after some
// lead bytes.
bool Continues(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

// The length of the UTF-8 sequence at the start of bytes, or 0 when it is none: no overlong form,
// no half of a UTF-16 pair, nothing beyond U+10FFFF.
std::size_t SequenceLength(std::string_view bytes) {
  // A position past the end reads as 0, which no continuation range holds, so a sequence cut short
  // by the end has length 0.
  const auto at = [&bytes](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
  };
  const unsigned char first = at(0);
  if (first < 0x80) {
    return 1;
  }
  if (first >= 0xC2 && first <= 0xDF) {
    return Continues(at(1)) ? 2 : 0;
  }
  if (first >= 0xE0 && first <= 0xEF) {
    // After 0xE0, a second byte below 0xA0 would make an overlong form. After 0xED, one above 0x9F
    // would encode a UTF-16 half.
    const unsigned char low = first == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = first == 0xED ? 0x9F : 0xBF;
    return Continues(at(1), low, high) && Continues(at(2)) ? 3 : 0;
  }
  if (first >= 0xF0 && first <= 0xF4) {
    // In the same way, 0xF0 needs at least 0x90 to avoid an overlong form, and 0xF4 allows at most
    // 0x8F to stay within U+10FFFF.
    const unsigned char low = first == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = first == 0xF4 ? 0x8F : 0xBF;
    return Continues(at(1), low, high) && Continues(at(2)) && Continues(at(3)) ? 4 : 0;
  }
  return 0;
}

// Picks one to four bytes by the size of c. PathBytes sends every surrogate elsewhere first, so
// none is written here.
void AppendUtf8(std::string& bytes, char32_t c) {
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

QString PathFromBytes(std::string_view bytes) {
  QString path;
  path.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Decided byte by byte. For bytes 0x61 0xFF 0x62 the result is "a", U+DCFF, "b": only the
    // invalid byte is escaped.
    const std::size_t length = SequenceLength(bytes.substr(i));
    if (length == 0) {
      path += QChar(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      path += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
      i += length;
    }
  }
  return path;
}

std::string PathBytes(const QString& path) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(path.size()));
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, path[i + 1].unicode()));
      ++i;
    } else if (unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF) {
      bytes += static_cast<char>(unit - kEscapedByte);
    } else if (QChar::isSurrogate(unit)) {
      AppendUtf8(bytes, QChar::ReplacementCharacter);  // made elsewhere; no byte stands for it
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace reki
