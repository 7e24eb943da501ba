// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a stored set from the grid, through the rules alone, on a set file of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grading.h"
#include "rules/messages.h"
#include "rules/spel.h"
#include "sets/set_file.h"
#include "tests/support/scratch_folder.h"

namespace reki {
namespace {

using namespace std::string_view_literals;

const NumberSet kOther = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};

class SetStorageRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { spel_.SetBestandPad = folder_.Path("Rekiplus.ini"); }

  void Store(const NumberSet& numbers, std::int32_t target) {
    SetFile(spel_.SetBestandPad).Store({numbers, target, GradeSet(numbers, target)});
  }
  void WriteSetFile(const std::string& bytes) {
    std::ofstream(spel_.SetBestandPad, std::ios::binary) << bytes;
  }
  std::vector<std::string> GridRows() {
    return spel_.Scherm().Now("StringGrid1").lines.value_or(std::vector<std::string>{});
  }
  int OpenMessage() {
    const std::optional<Question> question = spel_.OpenQuestion();
    return question ? question->nr : -1;
  }

  testing::ScratchFolder folder_{"rules-grid"};
  Spel spel_;
};

constexpr char kBuiltInRow[] = "24\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10";

TEST_F(SetStorageRulesTest, TheGridListsTheBuiltInSetAndEveryStoredSetInTheirOrder) {
  Store(kOther, 36);
  Store(kDefaultNumbers, 25);
  spel_.SpelStatus = kNiveauKiezen;
  spel_.Act(Action::Press("AndereGetallenButton"));
  EXPECT_EQ(GridRows(),
            (std::vector<std::string>{kBuiltInRow, "36\t3\t7\t12\t19\t25\t31\t44\t58\t77\t99",
                                      "25\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10"}));
  EXPECT_EQ(spel_.AantalSets, 2);
  EXPECT_EQ(spel_.SpelStatus, kSetKiezen);
  EXPECT_EQ(OpenMessage(), -1);
  // From the grid, the same command goes on to entering a new set.
  spel_.Act(Action::Press("Anders1"));
  EXPECT_EQ(spel_.SpelStatus, kInvoeren);
}

// The grid lists what it can, and says so over the grid when the file could not be read whole.
TEST_F(SetStorageRulesTest, AnUnreadableSetFileIsNamedOverTheGrid) {
  struct Case {
    const char* name;
    std::optional<std::string_view> bytes;  // none: a folder in the file's place
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"folder", std::nullopt, {kBuiltInRow}},
      {"NUL byte",
       "[Secties]\nAantal=1\n1=25;1:2:3:4:5:6:7:8:9:10:\n\0\n"sv,
       {kBuiltInRow, "25\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(spel_.SetBestandPad);
    if (!c.bytes) {
      std::filesystem::create_directory(spel_.SetBestandPad);
    } else {
      WriteSetFile(std::string(*c.bytes));
    }
    spel_.SpelStatus = kNiveauKiezen;
    spel_.Act(Action::Press("AndereGetallenButton"));
    EXPECT_EQ(spel_.SpelStatus, kSetKiezen) << "the grid shows first";
    EXPECT_EQ(OpenMessage(), kMsgLeesFout);
    spel_.Act(Action::Answer(true));
    EXPECT_EQ(GridRows(), c.rows);
  }
}

// The file's names are single-byte text; no byte is lost on the screen, which takes UTF-8.
TEST_F(SetStorageRulesTest, EveryByteOfAStoredNameIsShown) {
  WriteSetFile("[Secties]\nAantal=1\n1=2\xe9;1:2:3:4:5:6:7:8:9:\xff:\n");
  spel_.Act(Action::Press("AndereGetallenButton"));
  ASSERT_EQ(GridRows().size(), 2u);
  EXPECT_EQ(GridRows()[1], "2\xc3\xa9\t1\t2\t3\t4\t5\t6\t7\t8\t9\t\xc3\xbf");
}

TEST_F(SetStorageRulesTest, SelectingARowRestoresItsSetOrSaysItCannot) {
  Store(kOther, 36);
  WriteSetFile(  // entry 2 is listed but has no stored results
      [&] {
        std::ifstream in(spel_.SetBestandPad, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string count = "Aantal=1";
        text.replace(text.find(count), count.size(), "Aantal=2\n2=50;1:2:3:4:5:6:7:8:9:10:");
        return text;
      }());
  spel_.Act(Action::Press("AndereGetallenButton"));
  ASSERT_EQ(GridRows().size(), 3u);

  spel_.Act(Action::Press("StringGrid1", 1));
  EXPECT_EQ(spel_.GekozenRij, 2);
  spel_.Act(Action::Press("StringGrid1", 3));  // beside the rows
  spel_.Act(Action::Press("StringGrid1", -1));
  EXPECT_EQ(spel_.GekozenRij, 2);
  spel_.Act(Action::Press("SelecteerButton"));
  EXPECT_EQ(OpenMessage(), -1);
  EXPECT_EQ(spel_.Getallen, kOther);
  EXPECT_EQ(spel_.Quotum, 36);
  EXPECT_EQ(spel_.NiveauTabel, GradeSet(kOther, 36));
  EXPECT_EQ(spel_.SpelStatus, kNiveauKiezen);

  spel_.SpelStatus = kSetKiezen;
  spel_.Act(Action::Press("StringGrid1", 2));
  spel_.Act(Action::Press("SelecteerButton"));
  EXPECT_EQ(OpenMessage(), kMsgLeesFout);
  EXPECT_EQ(spel_.SpelStatus, kSetKiezen);
  spel_.Act(Action::Answer(true));

  spel_.Act(Action::Press("StringGrid1", 0));  // the built-in set, from no file
  spel_.Act(Action::Press("SelecteerButton"));
  EXPECT_EQ(spel_.Getallen, kDefaultNumbers);
  EXPECT_EQ(spel_.Quotum, kDefaultTarget);
}

}  // namespace
}  // namespace reki
