// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grading.h"

#include "engine/fast_count.h"
#include "platform/errors.h"
#include "platform/int_text.h"

namespace reki {
namespace {

// A number of an entry: cut to two characters, a blank before a number below 10.
std::string NumberField(std::int32_t n) {
  std::string text = IntToStr(n).substr(0, 2);
  return n < 10 ? " " + text : text;
}

std::int32_t ByteValue(std::string_view text) {
  const std::int32_t value = StrToInt(text);
  if (value < 0 || value > 255) {
    throw RangeCheckError();
  }
  return value;
}

}  // namespace

std::string_view LevelName(int level) {
  if (level < 1 || level > kLevelCount) {
    throw RangeCheckError();
  }
  // Level 1 reads element 0, so level 6 reads the last name.
  return NiveauNamen[level - 1];
}

int LevelForCount(std::uint8_t count) {
  if (count == 0) {
    return kImpossibleLevel;
  }
  if (count == 1) {
    return 5;
  }
  if (count <= 3) {
    return 4;
  }
  if (count <= 5) {
    return 3;
  }
  if (count <= 8) {
    return 2;
  }
  // Nine or more solver counts give level 1: more ways to the target mean an easier level.
  return 1;
}

std::string OpgaveTekst(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  // With every number in 0..99 the entry is four fields of two characters plus three separators of
  // three characters, which is the 17 of kOpgaveTekstLength.
  return NumberField(a) + " : " + NumberField(b) + " : " + NumberField(c) + " : " + NumberField(d);
}

std::string ExerciseEntry(const NumberSet& numbers, std::int32_t index) {
  const auto n = ExerciseNumbers(numbers, UnrankCombination(index));
  return OpgaveTekst(n[0], n[1], n[2], n[3]);
}

std::array<std::int32_t, 4> ParseOpgaveTekst(std::string_view entry) {
  constexpr std::string_view kSeparator = " : ";
  // Three cuts at " : " give the first three pieces and the rest is the fourth: " 3 :  7 : 12 :
  // 24" yields " 3", " 7", "12" and "24", the leading blanks staying in the pieces.
  std::string_view rest = entry.substr(0, 40);
  std::array<std::int32_t, 4> numbers{};
  for (int i = 0; i < 3; ++i) {
    const std::size_t p = rest.find(kSeparator);
    if (p == std::string_view::npos) {
      throw ConvertError("");  // no separator: the piece before it is empty
    }
    numbers[i] = ByteValue(rest.substr(0, p));
    rest = rest.substr(p + kSeparator.size());
  }
  numbers[3] = ByteValue(rest);
  return numbers;
}

int GradeExercise(const NumberSet& numbers, std::int32_t target, std::int32_t index) {
  const auto n = ExerciseNumbers(numbers, UnrankCombination(index));
  return LevelForCount(CountSolutions(n[0], n[1], n[2], n[3], target));
}

LevelTable GradeSet(const NumberSet& numbers, std::int32_t target) {
  LevelTable table{};
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    // GradeExercise gives 1..6, stored as code 0..5; element index holds combination number index
    // + 1.
    table[index] = static_cast<std::uint8_t>(GradeExercise(numbers, target, index) - 1);
  }
  return table;
}

LevelLists BuildLevelLists(const NumberSet& numbers, const LevelTable& table) {
  LevelLists lists;
  for (std::int32_t index = 0; index < kCombinationCount; ++index) {
    // at() throws std::out_of_range for a code above 5, which a table not made by GradeSet could
    // hold; appending in index order keeps each list in combination order.
    lists.at(table[index]).push_back(ExerciseEntry(numbers, index));
  }
  return lists;
}

}  // namespace reki
