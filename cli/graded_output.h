// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// How rekicalc prints a graded set: as readable text for a teacher, or as JSON for scripts.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "engine/complete_search.h"
#include "engine/packing.h"

namespace reki::cli {

// The numbers, the target, the set's name, then each level with its name, size, the spread of the
// difficulty of its exercises and its entries. With
// hidden solutions (not null), the "Onmogelijk" exercises that other brackets solve carry one
// solution and the level's heading says how many there are.
void PrintGradedSet(std::ostream& out, const GradedSet& set,
                    const std::vector<HiddenSolution>* hidden = nullptr);

// {"numbers", "target", "levels": {"1": [...], ..., "6": [...]}, "table": [715 codes],
//  "packed": {"A", "B", "name"}, "difficulty": {"1": spread or null, ..., "6": ...},
//  "exercises": [715 times {"index", "entry", "level", and the four measures}]}, and with hidden
//  solutions also
//  "hidden": [{"index", "entry", "solution"}, ...].
nlohmann::json GradedSetJson(const GradedSet& set,
                             const std::vector<HiddenSolution>* hidden = nullptr);

}  // namespace reki::cli
