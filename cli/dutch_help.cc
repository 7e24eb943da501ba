// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dutch_help.h"

#include <map>
#include <memory>
#include <string>

namespace reki::cli {
namespace {

// Every heading is one word: the manual page's check and its command list read a heading as a
// line of one word ending in a colon.
const std::map<std::string, std::string> kLabels = {
    {"Usage", "Gebruik"},          {"OPTIONS", "OPTIES"},         {"SUBCOMMAND", "OPDRACHT"},
    {"SUBCOMMANDS", "OPDRACHTEN"}, {"Positionals", "Argumenten"}, {"Options", "Opties"},
    {"REQUIRED", "VERPLICHT"},     {"Needs", "alleen met"},       {"Excludes", "niet met"},
    {"Env", "omgeving"},
};

// The positional arguments carry English names in the code, which the parser also uses in its
// messages; the help shows them in Dutch.
const std::map<std::string, std::string> kPositionalNames = {
    {"numbers", "getallen"},
};

class DutchFormatter : public CLI::Formatter {
 public:
  DutchFormatter() {
    for (const auto& [english, dutch] : kLabels) {
      label(english, dutch);
    }
  }

  // The option groups are named by the parser ("Options"); their heading is a label too.
  std::string make_group(std::string group, bool is_positional,
                         std::vector<const CLI::Option*> opts) const override {
    return Formatter::make_group(get_label(group), is_positional, std::move(opts));
  }

  std::string make_option_name(const CLI::Option* opt, bool is_positional) const override {
    std::string name = Formatter::make_option_name(opt, is_positional);
    if (is_positional) {
      if (const auto dutch = kPositionalNames.find(name); dutch != kPositionalNames.end()) {
        return dutch->second;
      }
    }
    return name;
  }
};

}  // namespace

void UseDutchHelp(CLI::App& app) {
  app.formatter(std::make_shared<DutchFormatter>());
  app.group("Opdrachten");
}

}  // namespace reki::cli
