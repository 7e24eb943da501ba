// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings.h"

#include <filesystem>
#include <system_error>

#include "platform/config_folder.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/profile_file.h"

namespace reki {
namespace {

constexpr char kSection[] = "Opties";
constexpr char kWholeNumbersKey[] = "AlleenHeleGetallen";

}  // namespace

// In the folder of the set file, found the same way.
QString DefaultSettingsPath() {
  return PathFromBytes(ConfigFolderBytes()) + QStringLiteral("/Rekiplus-instellingen.ini");
}

ProgramSettings::ProgramSettings(QString path) : path_(std::move(path)) {}

bool ProgramSettings::AlleenHeleGetallen() const {
  return ProfileFile(PathBytes(path_)).ReadInteger(kSection, kWholeNumbersKey, 0) == 1;
}

void ProgramSettings::BewaarAlleenHeleGetallen(bool on) const {
  // The user's configuration folder may not exist yet on a new account; a folder that cannot be
  // made fails the save below.
  std::error_code ignored;
  const std::string path = PathBytes(path_);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  const ProfileLock lock(path);
  ProfileFile file(path);
  file.WriteInteger(kSection, kWholeNumbersKey, on ? 1 : 0);
  file.Save();
}

}  // namespace reki
