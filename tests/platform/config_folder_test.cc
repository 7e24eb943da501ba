// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/config_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace reki {
namespace {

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
TEST(ConfigFolderTest, ConfigFolderFromTheEnvironmentOrTheUserDatabase) {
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
