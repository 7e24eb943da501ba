// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_system.h"

#include <QString>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string_view>

namespace reki {
namespace {

// An unset variable and an empty one both give the empty string.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// "wayland:foo" gives "wayland"; without a ':' find returns npos and the whole name is kept.
std::string WithoutOptions(const std::string& platform) {
  return platform.substr(0, platform.find(':'));
}

std::string DisplayOf(const std::string& platform) {
  if (platform == "xcb") {
    const std::string display = Environment("DISPLAY");
    return display.empty() ? "DISPLAY is niet ingesteld"
                           : "X-display '" + display + "' is niet bereikbaar";
  }
  // A prefix test, so "wayland-egl" and other wayland names all take this line.
  if (platform.rfind("wayland", 0) == 0) {
    const std::string display = Environment("WAYLAND_DISPLAY");
    return "Wayland-display '" + (display.empty() ? std::string("wayland-0") : display) +
           "' is niet bereikbaar";
  }
  return "Qt-platform '" + platform + "' kan niet starten";
}

// The category is copied into its own bytes, so that it outlives the handler call it came from.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;  // "qt.qpa.xcb"
  QString text;
};

// Set while WindowSystemStart lives, read by the message handler.
struct Attempt {
  std::vector<std::string> platforms;
  std::vector<std::string> notInstalled;
  std::vector<HeldMessage> held;
};
// The message handler reads it without a check, so it must be set before HoldOrEnd is installed.
Attempt* attempt = nullptr;

// Qt names a platform plugin that it cannot find as: Could not find the Qt platform plugin "NAME"
void NoteNotInstalled(const QString& message) {
  const QString marker = QStringLiteral("Could not find the Qt platform plugin \"");
  const qsizetype at = message.indexOf(marker);
  if (at >= 0) {
    // If the closing quote is missing, indexOf gives -1, the length turns negative, and mid keeps
    // the rest of the message.
    const qsizetype start = at + marker.size();
    attempt->notInstalled.push_back(
        message.mid(start, message.indexOf('"', start) - start).toStdString());
  }
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    NoteNotInstalled(message);
    attempt->held.push_back({type, QByteArray(context.category), message});
    return;
  }
  std::cerr << "rekiplus: " << MissingDisplayLine(attempt->platforms, attempt->notInstalled)
            << std::endl;
  // At once: Qt would abort when this handler returns, and nothing has been started that needs
  // ending.
  std::_Exit(1);
}

}  // namespace

std::vector<std::string> RequestedPlatforms(int argc, const char* const* argv) {
  std::string list = Environment("QT_QPA_PLATFORM");
  // The last -platform wins over QT_QPA_PLATFORM; stopping at argc - 1 skips a trailing -platform
  // that has no value.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") {
      list = argv[i + 1];
    }
  }
  std::vector<std::string> platforms;
  std::istringstream names(list);
  // "wayland;;xcb:x" gives {"wayland", "xcb"}, and ";;" gives nothing, which then falls back to
  // xcb.
  for (std::string name; std::getline(names, name, ';');) {
    if (!name.empty()) {
      platforms.push_back(WithoutOptions(name));
    }
  }
  if (platforms.empty()) {
    platforms.emplace_back("xcb");
  }
  return platforms;
}

std::string MissingDisplayLine(const std::vector<std::string>& platforms,
                               const std::vector<std::string>& notInstalled) {
  std::string line = "kan geen venster openen: ";
  for (std::size_t i = 0; i < platforms.size(); ++i) {
    // With {"wayland", "xcb"}, "wayland" not installed and no variables set: "kan geen venster
    // openen: Wayland-display 'wayland-0' is niet bereikbaar (Qt-platform 'wayland' is niet
    // geïnstalleerd); DISPLAY is niet ingesteld".
    line += (i == 0 ? "" : "; ") + DisplayOf(platforms[i]);
    for (const std::string& missing : notInstalled) {
      if (missing == platforms[i]) {
        line += " (Qt-platform '" + missing + "' is niet geïnstalleerd)";
      }
    }
  }
  return line;
}

WindowSystemStart::WindowSystemStart(int argc, const char* const* argv) {
  // Filled before the handler goes in, as the handler may run at once.
  attempt = new Attempt{RequestedPlatforms(argc, argv), {}, {}};
  previous_ = qInstallMessageHandler(HoldOrEnd);
}

WindowSystemStart::~WindowSystemStart() {
  // The old handler comes back first, so the messages replayed below do not return to HoldOrEnd;
  // held is moved out before attempt is freed.
  qInstallMessageHandler(previous_);
  const std::vector<HeldMessage> held = std::move(attempt->held);
  delete attempt;
  attempt = nullptr;
  for (const HeldMessage& message : held) {
    // Only the category is kept; file, line and function stay empty.
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (previous_ != nullptr) {
      previous_(message.type, context, message.text);
    } else {
      // Used when no earlier handler was returned, so the message takes Qt's own output.
      qt_message_output(message.type, context, message.text);
    }
  }
}

}  // namespace reki
