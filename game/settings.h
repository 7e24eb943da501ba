// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings, kept for the next start: Rekiplus-instellingen.ini in the user's
// configuration folder, beside the set file and apart from it, so that a set file copied to
// another machine or shared by a class never carries one pupil's choices along.
//
// Section "Opties", key "AlleenHeleGetallen": 1 when exercises are drawn only from those with a
// whole-number way, 0 (or missing) when from all.
#pragma once

#include <QString>

namespace reki {

// Rekiplus-instellingen.ini in $XDG_CONFIG_HOME (by default ~/.config).
QString DefaultSettingsPath();

class ProgramSettings {
 public:
  explicit ProgramSettings(QString path = DefaultSettingsPath());

  const QString& Path() const { return path_; }

  // Off when the file, its key or the whole file cannot be read: the game starts as it always did.
  bool AlleenHeleGetallen() const;

  // Throws WriteError naming the file when it cannot be written; the file then stays as it was.
  void BewaarAlleenHeleGetallen(bool on) const;

 private:
  QString path_;
};

}  // namespace reki
