// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's own files of the game lie. Plain C++: the stored sets find their file here
// without Qt.
#pragma once

#include <string>

namespace reki {

// The user's configuration folder, as the system's bytes: $XDG_CONFIG_HOME when it is an absolute
// path (a relative one is to be ignored), otherwise .config in the home folder, which $HOME names
// or, when it is not set, the user database. Throws PlatformError when there is no home folder.
std::string ConfigFolderBytes();

}  // namespace reki
