// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_names.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "platform/profile_file.h"
#include "tests/support/scratch_folder.h"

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

// What a name is used for, it opens: a set file whose folder's name is Latin-1 is read.
TEST(FileNamesTest, ProfileFileAtANameThatIsNoUtf8IsRead) {
  const testing::ScratchFolder folder("rekiplus-file-names");
  const std::string path = folder.Path("r\xe9k.ini");
  std::ofstream(path, std::ios::binary) << "[Secties]\r\nAantal=5\r\n";
  const ProfileFile file(PathFromBytes(path));
  EXPECT_EQ(file.ReadFault(), std::nullopt);
  EXPECT_EQ(file.ReadInteger("Secties", "Aantal", 0), 5);
}

// The environment of one case, and the test's own environment back afterwards.
class Environment {
 public:
  Environment() : home_(Get("HOME")), configHome_(Get("XDG_CONFIG_HOME")) {}
  ~Environment() {
    Set("HOME", home_);
    Set("XDG_CONFIG_HOME", configHome_);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  static void Set(const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  std::optional<std::string> home_;
  std::optional<std::string> configHome_;
};

// As the desktop's own programs find it; without $HOME (a service, env -i) the user database
// names the home folder, never the root of the disk.
TEST(FileNamesTest, ConfigFolderFromTheEnvironmentOrTheUserDatabase) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  const std::string databaseHome = user->pw_dir;
  using Value = std::optional<std::string>;
  const struct {
    Value home;
    Value configHome;
    std::string folder;
  } cases[] = {
      {"/home/juf", std::nullopt, "/home/juf/.config"},
      {"/home/juf", "/srv/r\xe9kenen", "/srv/r\xe9kenen"},
      {"/home/juf", "", "/home/juf/.config"},
      {"/home/juf", "relative/config", "/home/juf/.config"},
      {std::nullopt, std::nullopt, databaseHome + "/.config"},
      {"", std::nullopt, databaseHome + "/.config"},
      {std::nullopt, "/srv/config", "/srv/config"},
  };
  for (const auto& c : cases) {
    const Environment restore;
    Environment::Set("HOME", c.home);
    Environment::Set("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(ConfigFolderBytes(), c.folder)
        << "HOME=" << c.home.value_or("(unset)")
        << " XDG_CONFIG_HOME=" << c.configHome.value_or("(unset)");
  }
}

}  // namespace
}  // namespace reki
