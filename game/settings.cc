// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/errors.h"
#include "platform/profile_file.h"

namespace reki {
namespace {

constexpr char kSection[] = "Opties";
constexpr char kWholeNumbersKey[] = "AlleenHeleGetallen";

}  // namespace

QString DefaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Rekiplus-instellingen.ini");
}

ProgramSettings::ProgramSettings(QString path) : path_(std::move(path)) {}

bool ProgramSettings::AlleenHeleGetallen() const {
  return ProfileFile(path_).ReadInteger(kSection, kWholeNumbersKey, 0) == 1;
}

void ProgramSettings::BewaarAlleenHeleGetallen(bool on) const {
  // The user's configuration folder may not exist yet on a new account.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  const ProfileLock lock(path_);
  ProfileFile file(path_);
  file.WriteInteger(kSection, kWholeNumbersKey, on ? 1 : 0);
  file.Save();
}

}  // namespace reki
