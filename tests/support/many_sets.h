// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Set files with many stored sets, for the tests and benchmarks of large lists. The text is built
// at once, as the game would have written it after `count` stores: storing the sets one by one
// would rewrite the whole file every time.
#pragma once

#include <QString>
#include <string>

#include "engine/packing.h"

namespace reki::testing {

// Stored set k (1..10989) of ManySetsText: each k another set, whose name tells k.
GradedSet ManySet(int k);

// A set file listing sets 1..count of ManySet.
std::string ManySetsText(int count);

// Writes bytes as the whole file at path.
void WriteBytes(const QString& path, const std::string& bytes);

}  // namespace reki::testing
