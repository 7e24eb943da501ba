// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/stored_sets.h"

#include <QString>
#include <iomanip>

#include "cli/arguments.h"
#include "cli/messages.h"
#include "platform/int_text.h"

namespace reki::cli {
namespace {

// One stored set as the listings show it: its number k, counted from 1 because 0 is the built-in
// set, the name as stored, and the set restored from it, which is empty when its stored texts
// cannot be restored.
struct ListedSet {
  int k;
  std::string name;
  std::optional<GradedSet> set;
};

// Asks for exactly Count() names and restores each number on its own, so one damaged set shows as
// unreadable without hiding the sets after it. Name i belongs to set number i + 1.
std::vector<ListedSet> ListSets(const StoredSets& stored) {
  const std::vector<std::string> names = stored.Names(stored.Count());
  std::vector<ListedSet> sets;
  sets.reserve(names.size());
  for (int k = 1; k <= static_cast<int>(names.size()); ++k) {
    sets.push_back({k, names[k - 1], stored.Restore(k)});
  }
  return sets;
}

// The path's native bytes, put through Printable before they go into a message.
std::string PathText(const SetFile& file) {
  return Printable(file.Path().native());
}

}  // namespace

SetFile SetFileAt(const std::string& path) {
  // An empty path gives the default-constructed SetFile, which the header gives as the game's own
  // file.
  return path.empty() ? SetFile() : SetFile(path);
}

GradedSet LoadSet(const SetFile& file, const std::string& k) {
  const std::int32_t number = ParseWholeNumber(k, "set");
  // Set 0 is returned before the set file is read, so it works even when that file is missing or
  // unreadable.
  if (number == 0) {
    return *file.Restore(0);  // built in: the file is not read
  }
  const StoredSets stored = file.Read();
  const int count = stored.Count();
  // A negative number or one past the stored count names no set. For example, with 3 stored sets,
  // "4" gets the plural message, and a file holding 1 set gets the singular one.
  if (number < 0 || number > count) {
    throw UsageError("set " + k + " bestaat niet: er " +
                     (count == 1 ? "is 1 opgeslagen set"
                                 : "zijn " + std::to_string(count) + " opgeslagen sets") +
                     " (0 is de ingebouwde set)");
  }
  std::optional<GradedSet> set = stored.Restore(number);
  // The number is in range here, so a set that cannot be restored is a damaged file (WorkError)
  // and not bad input.
  if (!set) {
    throw WorkError("set " + k + " in " + PathText(file) + " is onleesbaar");
  }
  return *set;
}

void PrintSetList(std::ostream& out, const SetFile& file, const StoredSets& stored) {
  const std::vector<ListedSet> sets = ListSets(stored);
  out << "Opgeslagen sets in " << PathText(file) << ": " << sets.size() << '\n';
  for (const ListedSet& listed : sets) {
    // The set number is right-aligned in 4 columns and the target in 3, so the lines of a list
    // line up.
    out << std::setw(4) << listed.k << "  ";
    if (listed.set) {
      out << "resultaat " << std::setw(3) << listed.set->target << "  getallen";
      for (const std::int32_t n : listed.set->numbers) {
        out << ' ' << n;
      }
      out << '\n';
    } else {
      // An unreadable set shows only its stored name, put through PrintableSingleByte.
      out << "onleesbaar (" << PrintableSingleByte(listed.name) << ")\n";
    }
  }
}

nlohmann::json SetListJson(const SetFile& file, const StoredSets& stored) {
  nlohmann::json sets = nlohmann::json::array();
  for (const ListedSet& listed : ListSets(stored)) {
    nlohmann::json entry = {{"set", listed.k},
                            {"name", SingleByteToUtf8(listed.name)},
                            {"readable", listed.set.has_value()}};
    // Only a readable set gets "target" and "numbers"; an unreadable one carries just "set",
    // "name" and "readable": false.
    if (listed.set) {
      entry["target"] = listed.set->target;
      entry["numbers"] = listed.set->numbers;
    }
    sets.push_back(entry);
  }
  // JSON holds UTF-8 only: a byte of the name that is none shows as the replacement character.
  return {{"file", QString::fromStdString(file.Path().native()).toStdString()},
          {"complete", !stored.UnreadablePart().has_value()},
          {"sets", sets}};
}

void ThrowIfPartUnreadable(const SetFile& file, const StoredSets& stored) {
  // UnreadablePart names the part of the file that could not be read, and it is empty when the
  // whole file was read.
  if (const std::optional<std::string> part = stored.UnreadablePart()) {
    throw WorkError("setbestand " + PathText(file) + " is niet helemaal leesbaar (" + *part +
                    "): de lijst kan sets missen");
  }
}

}  // namespace reki::cli
