// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/packing.h"

#include <gtest/gtest.h>

#include <random>

namespace reki {
namespace {

// Tests packing a graded set (ten numbers, a target and a table of level codes) into two strings A
// and B of 190 characters each, and unpacking it back. RandomSet shuffles a fixed list of distinct
// numbers and draws codes 0..5 from the caller's generator, so a seeded loop gives a reproducible
// series of different sets. UnpackResults must rebuild the exact set, and it must return an empty
// optional when any character breaks the format. SetNaam and SplitSetNaam cover the text name
// "target;n:...:" and how that name is cut into grid cells.
GradedSet RandomSet(std::mt19937& random, std::int32_t target) {
  GradedSet set;
  set.numbers = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
  std::shuffle(set.numbers.begin(), set.numbers.end(), random);
  set.target = target;
  std::uniform_int_distribution<int> code(0, 5);
  for (auto& level : set.levels) {
    level = static_cast<std::uint8_t>(code(random));
  }
  return set;
}

TEST(PackResultsTest, RoundTripForEveryTarget) {
  std::mt19937 random(42);
  // Every target from 1 to 999 is packed, so every value the target characters can take is
  // exercised, and the fixed seed keeps a failure reproducible.
  for (std::int32_t target = 1; target <= 999; ++target) {
    const GradedSet set = RandomSet(random, target);
    const PackedResults packed = PackResults(set);
    // The length stays 190 whatever the numbers, target and levels are.
    ASSERT_EQ(packed.a.size(), 190u);
    ASSERT_EQ(packed.b.size(), 190u);
    const auto back = UnpackResults(packed);
    ASSERT_TRUE(back.has_value()) << target;
    EXPECT_EQ(*back, set) << target;
  }
}

TEST(PackResultsTest, RoundTripOfExtremeLevelTables) {
  // Codes 0 and 5 are the ends of the accepted range; filling the whole table with one of them
  // checks the bounds of every level character.
  for (const int code : {0, 5}) {
    GradedSet set{kDefaultNumbers, 24, {}};
    set.levels.fill(static_cast<std::uint8_t>(code));
    EXPECT_EQ(UnpackResults(PackResults(set)), set);
  }
}

TEST(PackResultsTest, CharacterLayout) {
  // The numbers are packed in the order given, not sorted, so the expected characters follow this
  // order.
  GradedSet set{{7, 12, 99, 1, 2, 3, 4, 5, 6, 8}, 999, {}};
  set.levels[0] = 2;  // L[1] goes with the target's high part
  set.levels[1] = 1;  // L[2], L[3] in A[12]
  set.levels[2] = 4;
  set.levels[3] = 5;  // L[4], L[5] in B[12]
  set.levels[4] = 3;
  set.levels[713] = 5;  // L[714] in A[190]
  set.levels[714] = 4;  // L[715] in B[190]
  const PackedResults p = PackResults(set);
  // A holds the units digit and B the tens digit of each number: 7 gives '7' and '0', 12 gives '2'
  // and '1', 99 gives '9' and '9'.
  EXPECT_EQ(p.a.substr(0, 3), "729");
  EXPECT_EQ(p.b.substr(0, 3), "019");
  // The target characters are offsets from the space character (32); B's target character also
  // adds 13 times the first level code.
  EXPECT_EQ(p.a[10], static_cast<char>(32 + 39));
  EXPECT_EQ(p.b[10], static_cast<char>(32 + 12 + 13 * 2));
  // Two level codes share one character as first + 6 x second above the space, for example 32 + 1
  // + 6 x 4 = 57 for codes 1 and 4; the largest pair, 5 + 6 x 5 = 35, gives 'C'.
  EXPECT_EQ(p.a[11], static_cast<char>(32 + 1 + 6 * 4));
  EXPECT_EQ(p.b[11], static_cast<char>(32 + 5 + 6 * 3));
  // The last two level codes are stored alone as digit characters, one at the end of each string.
  EXPECT_EQ(p.a[189], '5');
  EXPECT_EQ(p.b[189], '4');

  // With target 80, A's target character falls to the space (offset 0) and B's target part becomes
  // 1.
  set.target = 80;
  const PackedResults p80 = PackResults(set);
  EXPECT_EQ(p80.a[10], ' ');
  EXPECT_EQ(p80.b[10], static_cast<char>(33 + 13 * 2));
}

TEST(UnpackResultsTest, RefusesValuesThatBreakTheFormat) {
  const PackedResults good = PackResults(GradedSet{kDefaultNumbers, 24, {}});
  ASSERT_TRUE(UnpackResults(good).has_value());

  // Each broken entry is the valid packing with a single change, so the change alone must cause
  // the refusal.
  auto with = [&good](auto change) {
    PackedResults p = good;
    change(p);
    return p;
  };
  const std::pair<const char*, PackedResults> broken[] = {
      {"A short", with([](PackedResults& p) { p.a.pop_back(); })},
      {"B missing", with([](PackedResults& p) { p.b.clear(); })},
      {"B long", with([](PackedResults& p) { p.b += '0'; })},
      {"digit not a digit", with([](PackedResults& p) { p.a[3] = 'x'; })},
      {"number 0", with([](PackedResults& p) { p.a[0] = '0'; })},
      {"repeated number", with([](PackedResults& p) { p.a[1] = '1'; })},
      {"target char below range", with([](PackedResults& p) { p.a[10] = 31; })},
      {"target 0", with([](PackedResults& p) {
         // Both target characters at offset 0 give target 0, which is outside 1..999.
         p.a[10] = ' ';
         p.b[10] = ' ';
       })},
      {"target above 999", with([](PackedResults& p) {
         p.a[10] = static_cast<char>(32 + 79);
         p.b[10] = static_cast<char>(32 + 12);
       })},
      {"level pair above C", with([](PackedResults& p) { p.b[50] = 'D'; })},
      {"level pair below blank", with([](PackedResults& p) { p.a[50] = 10; })},
      {"first level above 5", with([](PackedResults& p) { p.b[10] = static_cast<char>(32 + 78); })},
      {"last level 6", with([](PackedResults& p) { p.a[189] = '6'; })},
      {"high byte", with([](PackedResults& p) { p.a[100] = static_cast<char>(0xE9); })},
  };
  // UnpackResults must report every case as an empty optional; a throw would also fail the test.
  for (const auto& [what, packed] : broken) {
    EXPECT_FALSE(UnpackResults(packed).has_value()) << what;
  }
}

TEST(SetNaamTest, TargetThenTenNumbersEachFollowedByAColon) {
  // Every number is followed by a colon, the last one too, and the numbers keep the set's order.
  EXPECT_EQ(SetNaam(kDefaultNumbers, 24), "24;1:2:3:4:5:6:7:8:9:10:");
  EXPECT_EQ(SetNaam({90, 91, 92, 93, 94, 95, 96, 97, 98, 99}, 999),
            "999;90:91:92:93:94:95:96:97:98:99:");
}

TEST(SplitSetNaamTest, PiecesAsTheGridShowsThem) {
  const SetNameParts parts = SplitSetNaam("25;1:2:3:4:5:6:7:8:9:10:");
  EXPECT_EQ(parts.target, "25");
  EXPECT_EQ(parts.numbers[0], "1");
  EXPECT_EQ(parts.numbers[9], "10");

  // Only the first ';' splits the name: everything before it, colons included, is the target, and
  // a tail with no ':' fills no number cell.
  const SetNameParts odd = SplitSetNaam("1:2;3");
  EXPECT_EQ(odd.target, "1:2");
  EXPECT_EQ(odd.numbers[0], "");  // no ':' left: empty cells
  EXPECT_EQ(odd.numbers[9], "");

  // Without a ';' the target is empty and the whole text is read as colon-terminated numbers.
  const SetNameParts noSemicolon = SplitSetNaam("5:6:");
  EXPECT_EQ(noSemicolon.target, "");
  EXPECT_EQ(noSemicolon.numbers[0], "5");
  EXPECT_EQ(noSemicolon.numbers[1], "6");
}

}  // namespace
}  // namespace reki
