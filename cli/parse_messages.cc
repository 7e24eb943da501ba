// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parse_messages.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/messages.h"

namespace reki::cli {
namespace {

// By the error's type: an error of a command carries the command's name instead of its own.
template <class Error>
bool Is(const CLI::ParseError& error) {
  return dynamic_cast<const Error*>(&error) != nullptr;
}

// The text before and after the first `separator` in text, when it holds one.
std::optional<std::pair<std::string, std::string>> SplitAt(const std::string& text,
                                                           const std::string& separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  return std::make_pair(text.substr(0, at), text.substr(at + separator.size()));
}

// What the parser did not know, without the pointer to the help.
std::string Unexpected(const std::vector<std::string>& extras) {
  if (extras.size() == 1) {
    const std::string& extra = extras.front();
    const bool option =
        extra.size() > 1 && extra[0] == '-' && !(extra[1] >= '0' && extra[1] <= '9');
    return (option ? "onbekende optie " : "onverwacht argument ") + Quoted(extra);
  }
  std::string list;
  for (const std::string& extra : extras) {
    list += (list.empty() ? "" : ", ") + Quoted(extra);
  }
  return "onverwachte argumenten " + list;
}

}  // namespace

std::string DutchParseMessage(const CLI::ParseError& error, const CLI::App& app,
                              const std::string& commands) {
  std::string message = error.what();
  if (Is<CLI::RequiredError>(error)) {
    if (message == "A subcommand is required") {
      // The parser looks for a command before it reports what it did not know ("--bogus").
      const std::vector<std::string> extras = app.remaining(true);
      return (extras.empty() ? "" : Unexpected(extras) + "; ") + "geef een opdracht: " + commands +
             " (zie --help)";
    }
    if (const auto name = SplitAt(message, " is required")) {
      if (name->first == "numbers") {
        return "de getallen ontbreken (zie --help)";
      }
      if (name->first == "set") {
        return "het nummer van de set ontbreekt (zie --help)";
      }
      return Quoted(name->first) + " ontbreekt (zie --help)";
    }
  } else if (Is<CLI::ArgumentMismatch>(error)) {
    // "--target: 1 required GETAL missing", "--level: At Most 1 required but received 2"
    if (const auto parts = SplitAt(message, ": ")) {
      const auto type = SplitAt(parts->second, " required ");
      if (type && type->second.size() > 8 && type->second.ends_with(" missing")) {
        return "bij " + parts->first + " hoort een waarde (" +
               type->second.substr(0, type->second.size() - 8) + ")";
      }
      return "verkeerd aantal waarden bij " + parts->first + " (zie --help)";
    }
  } else if (Is<CLI::ConversionError>(error)) {
    // "Could not convert: --json = maybe", "--json: too many inputs for a flag"
    if (const auto given = SplitAt(message, "Could not convert: ")) {
      if (const auto value = SplitAt(given->second, " = ")) {
        return value->first + " neemt geen waarde, ook niet " + Quoted(value->second);
      }
    } else if (const auto name = SplitAt(message, ": ")) {
      return name->first + " neemt geen waarde";
    }
  } else if (Is<CLI::ExcludesError>(error)) {
    if (const auto names = SplitAt(message, " excludes ")) {
      return names->first + " en " + names->second + " gaan niet samen: kies er één";
    }
  } else if (Is<CLI::RequiresError>(error)) {
    if (const auto names = SplitAt(message, " requires ")) {
      return names->first + " kan alleen samen met " + names->second;
    }
  } else if (Is<CLI::ValidationError>(error)) {
    // "--file: de bestandsnaam is leeg": the reason is our own.
    return message;
  } else if (Is<CLI::ExtrasError>(error)) {
    const std::vector<std::string> extras = app.remaining(true);
    if (!extras.empty()) {
      return Unexpected(extras) + " (zie --help)";
    }
  }
  return "de opdrachtregel klopt niet (zie --help)";
}

}  // namespace reki::cli
