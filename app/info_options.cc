// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/info_options.h"

#include <string_view>

#include "platform/version_notice.h"

#ifndef REKIPLUS_VERSION
// Builds that do not define the version still compile, and --version then prints "rekiplus
// unknown".
#define REKIPLUS_VERSION "unknown"
#endif

namespace reki {
namespace {

// The layout follows rekicalc's help, whose words help2man reads into the manual page.
constexpr std::string_view kHelp =
    "Gebruik: rekiplus [OPTIES]\n"
    "\n"
    "Het +REKITO+ spel: maak met vier getallen en + - x : het resultaat, in drie\n"
    "stappen en tegen de klok van twee minuten. Kies tien verschillende getallen\n"
    "(1..99) en een resultaat (1..999); het spel rekent alle 715 opgaven van vier\n"
    "van die getallen uit en deelt ze in zes niveaus in, van \"Erg eenvoudig\" tot\n"
    "\"Onmogelijk\". Bij de start zijn de getallen 1 tot en met 10 met resultaat 24\n"
    "klaar om te spelen.\n"
    "\n"
    "Opties:\n"
    "  -h,--help                   toon deze hulp en stop\n"
    "  --version                   toon de versie en stop\n"
    "\n"
    "Verder kent het spel de algemene opties van Qt, zoals -platform NAAM en\n"
    "-style NAAM.\n";

}  // namespace

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::ostream& out) {
  // Scanning starts after the program name, and the first of -h, --help or --version wins; every
  // other argument, Qt's included, is passed over unread.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      out << kHelp;
      return 0;
    }
    if (arg == "--version") {
      // The name and version join as adjacent literals into one string at compile time; the notice
      // follows on its own line.
      out << "rekiplus " REKIPLUS_VERSION "\n" << kVersionNotice << '\n';
      return 0;
    }
  }
  // Also the answer when argc is 1 or less, so the game starts.
  return std::nullopt;
}

}  // namespace reki
