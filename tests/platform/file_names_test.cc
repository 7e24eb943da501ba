// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace reki {
namespace {

// Every name comes back as the same bytes, UTF-8 or not; names that are UTF-8 read as Qt reads
// them, so they show as usual.
TEST(FileNamesTest, EveryNameComesBackAsTheSameBytes) {
  const std::pair<const char*, std::string> cases[] = {
      {"plain", "/home/juf/.config/Rekiplus.ini"},
      {"UTF-8 of two, three and four bytes", "/tmp/r\xc3\xa9k \xe2\x82\xac \xf0\x9f\x98\x80.ini"},
      {"Latin-1", "/tmp/r\xe9k.ini"},
      {"every byte above 0x7f",
       [] {
         std::string bytes;
         for (int b = 0x80; b <= 0xff; ++b) {
           bytes += static_cast<char>(b);
         }
         return bytes;
       }()},
      {"overlong slash", "/tmp/\xc0\xaf.ini"},
      {"half of a UTF-16 pair, as UTF-8", "/tmp/\xed\xa0\x80.ini"},
      {"beyond U+10FFFF", "/tmp/\xf4\x90\x80\x80.ini"},
      {"cut sequence at the end", "/tmp/r\xe2\x82"},
      {"UTF-8 of an escaped byte's character", "/tmp/\xed\xb3\xa9.ini"},
  };
  for (const auto& [what, bytes] : cases) {
    const QString path = PathFromBytes(bytes);
    EXPECT_EQ(PathBytes(path), bytes) << what;
    const QString qt = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (qt.toUtf8().toStdString() == bytes) {
      EXPECT_EQ(path, qt) << what;
    } else {
      EXPECT_NE(path, PathFromBytes(qt.toUtf8().toStdString())) << what << ": names another file";
    }
  }
}

}  // namespace
}  // namespace reki
