// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc's view of the sets that the game restores without computing: the built-in default set
// (number 0) and the sets stored in the set file (1..N), read with the game's own code.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/packing.h"
#include "sets/set_file.h"

namespace reki::cli {

// The set file to read: the given path, or the game's own file when it is empty.
SetFile SetFileAt(const std::string& path);

// Each of these reads the set file once, and throws SetFileReadError when it cannot be read.

// Set k of the file, as the game would restore it. Throws UsageError for a number that names no
// set, and WorkError for a set whose stored texts are damaged.
GradedSet LoadSet(const SetFile& file, const std::string& k);

// The stored sets, one line each: number, target, ten numbers, readable or not.
void PrintSetList(std::ostream& out, const SetFile& file, const StoredSets& stored);

// {"file", "complete", "sets": [{"set", "name", "target", "numbers", "readable"}, ...]}; a name
// holds the file's bytes, each as the character of the same number. "complete" is false when
// part of the file could not be read, so that the list may lack sets.
nlohmann::json SetListJson(const SetFile& file, const StoredSets& stored);

// After a list of a file that could not be read whole: the WorkError that says which part, so
// that a script that reads the list learns that it may lack sets.
void ThrowIfPartUnreadable(const SetFile& file, const StoredSets& stored);

}  // namespace reki::cli
