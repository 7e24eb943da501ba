// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the game where no display can be reached (none set, a server that is gone, Wayland
// asked for where there is none). Qt then stops the program with an abort (status 134) and an
// English hint to reinstall it, which helps nobody: the game says in one Dutch line which display
// it could not reach and ends with status 1.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace reki {

// The platforms that Qt tries, in order: -platform NAME from argv, else QT_QPA_PLATFORM (a list
// separated by ';'), else Qt's default, the X11 platform; each without its options (":...").
std::vector<std::string> RequestedPlatforms(int argc, const char* const* argv);

// The line that says which display the platforms could not reach. notInstalled: the names of the
// platforms that Qt did not find at all.
std::string MissingDisplayLine(const std::vector<std::string>& platforms,
                               const std::vector<std::string>& notInstalled);

// While it lives (around the making of the application object), a fatal message of Qt ends the
// program with MissingDisplayLine and status 1. Qt's other messages meanwhile are held back:
// passed on when the start succeeds, left out when it fails, as they only tell the same story.
class WindowSystemStart {
 public:
  WindowSystemStart(int argc, const char* const* argv);
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace reki
