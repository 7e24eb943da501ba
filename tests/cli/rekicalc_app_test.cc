// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/rekicalc_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/packing.h"
#include "platform/profile_file.h"
#include "sets/set_file.h"
#include "tests/cli/cli_run.h"
#include "tests/support/scratch_folder.h"

namespace reki::cli {
namespace {

// Each test runs the command-line tool through Rekicalc, which takes an argument list and returns
// a CliRun with the exit status, standard output and error text. The tests cover every command.
// solve prints a count, the solver's lines and a summary. grade sorts the 715 four-number
// combinations of ten numbers into six levels. advise tabulates targets 1 to 999. worksheet writes
// a PDF. sets and show read a stored set file. The expected texts and counts are exact outputs, so
// a change to solving, grading or wording must change them here too. Errors must give status 2 for
// bad input or 1 for file trouble, with one line naming the value.
TEST(RekicalcSolveTest, CountThenLinesInTheSolversOrder) {
  const CliRun run = Rekicalc({"solve", "1", "2", "3", "4"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "4\n((1 + 2) + 3) x 4 = 24\n((1 x 2) x 3) x 4 = 24\n(3 + 1) x (2 + 4) = 24\n"
            "((2 x 3) x 4) : 1 = 24\n"
            "Oplossingen met alle haakjes: 51, in hele getallen: 33, breuk nodig: nee, "
            "moeilijkheid: 1 van 10\n");
  // 1 1 1 1 reaches 24 under no bracketing, so the count line is 0, no solver lines follow, both
  // summary counts are 0 and the difficulty sits at the top, 10 of 10.
  EXPECT_EQ(Rekicalc({"solve", "1", "1", "1", "1"}).out,
            "0\nOplossingen met alle haakjes: 0, in hele getallen: 0, breuk nodig: nee, "
            "moeilijkheid: 10 van 10\n");
  // The game's patterns find none, a pupil finds several.
  EXPECT_EQ(Rekicalc({"solve", "1", "1", "13", "13"}).out,
            "0\nOplossingen met alle haakjes: 11, in hele getallen: 6, breuk nodig: nee, "
            "moeilijkheid: 3 van 10\n");
  // With --target 10 only the count line is checked: 10 solver lines for result 10, against 4 for
  // the default 24.
  EXPECT_EQ(Rekicalc({"solve", "--target", "10", "1", "2", "3", "4"}).out.substr(0, 3), "10\n");
}

TEST(RekicalcSolveTest, NumbersInAnyOrderGiveTheGamesList) {
  // The game draws an exercise with its numbers ascending; the solver's lines follow that order.
  const std::string gameOrder = Rekicalc({"solve", "2", "3", "4", "10"}).out;
  // The 26 characters are "5\n" (2) plus the 24-character first line, so the count and the first
  // solution are compared together.
  EXPECT_EQ(gameOrder.substr(0, 26), "5\n((3 + 4) x 2) + 10 = 24\n");
  for (const std::vector<std::string>& shuffled :
       {std::vector<std::string>{"solve", "10", "2", "3", "4"}, {"solve", "4", "10", "3", "2"}}) {
    // shuffled[1] is the first number of the shuffled list and names the failing case.
    EXPECT_EQ(Rekicalc(shuffled).out, gameOrder) << shuffled[1];
  }
}

TEST(RekicalcSolveTest, Json) {
  // 1 5 5 5 reaches 24 only through 1 : 5, a fraction, so the whole-number count is 0,
  // needs_fraction is true and the difficulty is high.
  const CliRun run = Rekicalc({"solve", "1", "5", "5", "5", "--json"});
  ASSERT_EQ(run.status, 0);
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["count"], 1);
  EXPECT_EQ(json["lines"], nlohmann::json::array({"5 x (5 - (1 : 5)) = 24"}));
  EXPECT_EQ(json["whole_solutions"], 0);
  EXPECT_EQ(json["all_solutions"], 1);
  EXPECT_EQ(json["needs_fraction"], true);
  EXPECT_EQ(json["difficulty"], 9);
}

TEST(RekicalcGradeTest, JsonHoldsLevelsTableAndPackedTexts) {
  const CliRun run = Rekicalc(
      {"grade", "--json", "--target", "25", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["numbers"], nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));  // sorted
  EXPECT_EQ(json["target"], 25);
  // Ten numbers give C(13,4) = 715 multisets of four, since a number may repeat (as in 12 12 12
  // 25).
  ASSERT_EQ(json["table"].size(), 715u);
  std::size_t entries = 0;
  // Levels are JSON keys "1" to "6" as strings. Each entry is 17 characters because every number
  // is right-aligned to two places, as in " 3 :  7 : 12 : 58".
  for (int level = 1; level <= 6; ++level) {
    const auto& list = json["levels"][std::to_string(level)];
    entries += list.size();
    for (const auto& entry : list) {
      EXPECT_EQ(entry.get<std::string>().size(), 17u);
    }
  }
  // The level lists add up to the table's 715 entries, so no combination is left out.
  EXPECT_EQ(entries, 715u);
  // The packed name is the target, a semicolon, then each number followed by a colon.
  EXPECT_EQ(json["packed"]["name"], "25;1:2:3:4:5:6:7:8:9:10:");
  // Unpacking the A and B texts must give back the target and the table entry for entry, which
  // proves the packing is lossless.
  const auto unpacked = UnpackResults({json["packed"]["A"], json["packed"]["B"]});
  ASSERT_TRUE(unpacked.has_value());
  EXPECT_EQ(unpacked->target, 25);
  for (std::size_t i = 0; i < 715; ++i) {
    EXPECT_EQ(unpacked->levels[i], json["table"][i]);
  }
}

// Per level the spread of the difficulty; per exercise its measures, in combination order.
TEST(RekicalcGradeTest, DifficultyPerLevelAndPerExercise) {
  const std::vector<std::string> numbers = {"3",  "7",  "12", "19", "25",
                                            "31", "44", "58", "77", "99"};
  // Target 36 with these numbers leaves level 2 empty and level 1 with a single exercise, so both
  // edge cases of the level line are covered.
  std::vector<std::string> args = {"grade", "-t", "36"};
  args.insert(args.end(), numbers.begin(), numbers.end());
  const CliRun text = Rekicalc(args);
  ASSERT_EQ(text.status, 0) << text.err;
  // A level with one exercise shows a single difficulty and no range. An empty level shows none at
  // all.
  for (const char* line :
       {"Niveau 1, Erg eenvoudig: 1 opgave, moeilijkheid 3\n", "Niveau 2, Eenvoudig: 0 opgaven\n",
        "Niveau 5, Heel lastig: 58 opgaven, moeilijkheid 2 tot 7, mediaan 5\n",
        "Niveau 6, Onmogelijk: 640 opgaven, moeilijkheid 2 tot 10, mediaan 10\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }

  args.push_back("--json");
  const CliRun run = Rekicalc(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // An empty level has no difficulty object in the JSON, only null.
  EXPECT_EQ(json["difficulty"]["2"], nullptr);
  EXPECT_EQ(json["difficulty"]["5"]["lowest"], 2);
  EXPECT_EQ(json["difficulty"]["5"]["median"], 5);
  EXPECT_EQ(json["difficulty"]["5"]["highest"], 7);
  const auto& exercises = json["exercises"];
  ASSERT_EQ(exercises.size(), 715u);
  int inLevel5 = 0;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const auto& exercise = exercises[i];
    // Exercises come in combination order: index i matches table entry i, and the level is that
    // entry plus one, so the table is zero-based.
    ASSERT_EQ(exercise["index"], i);
    ASSERT_EQ(exercise["level"], json["table"][i].get<int>() + 1);
    inLevel5 += exercise["level"] == 5 ? 1 : 0;
  }
  // The JSON count for level 5 must match the 58 in the text.
  EXPECT_EQ(inLevel5, 58);
  // 12 12 12 25 is "Onmogelijk" to the game, but 25 - 12 : 12 + 12 is whole all the way.
  bool seen = false;
  for (const auto& exercise : exercises) {
    // Searched by its entry text rather than by index, so a change in ordering does not hide this
    // case.
    if (exercise["entry"] == "12 : 12 : 12 : 25") {
      EXPECT_EQ(exercise["level"], 6);
      EXPECT_GT(exercise["whole_solutions"], 0);
      EXPECT_EQ(exercise["needs_fraction"], false);
      EXPECT_LT(exercise["difficulty"], 8);
      seen = true;
    }
  }
  EXPECT_TRUE(seen);
}

TEST(RekicalcGradeTest, TextNamesEveryLevel) {
  const CliRun run = Rekicalc({"grade", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  ASSERT_EQ(run.status, 0);
  for (const char* heading : {"Niveau 1, Erg eenvoudig:", "Niveau 5, Heel lastig:",
                              "Niveau 6, Onmogelijk:", "Set: 24;1:2:3:4:5:6:7:8:9:10:"}) {
    EXPECT_NE(run.out.find(heading), std::string::npos) << heading;
  }
}

// These ten two-digit numbers are shared by the complete, advise, worksheet and error tests. Their
// counts for target 36 (1, 0, 1, 15, 58, 640) recur across those tests.
const std::vector<std::string> kTwoDigitNumbers = {"3",  "7",  "12", "19", "25",
                                                   "31", "44", "58", "77", "99"};

// args is taken by value and the numbers go at the end, after any options, as the positional
// numbers in every call here.
std::vector<std::string> WithTwoDigitNumbers(std::vector<std::string> args) {
  args.insert(args.end(), kTwoDigitNumbers.begin(), kTwoDigitNumbers.end());
  return args;
}

std::size_t LineCount(const std::string& text) {
  // Every output line ends with a newline, so counting '\n' counts lines.
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(RekicalcGradeTest, CompleteMarksOnmogelijkExercisesThatOtherBracketsSolve) {
  const CliRun text = Rekicalc(WithTwoDigitNumbers({"grade", "--complete", "--target", "36"}));
  ASSERT_EQ(text.status, 0) << text.err;
  // With --complete, level 6 also reports how many of its 640 exercises another bracketing solves:
  // 57 for target 36.
  EXPECT_NE(text.out.find("Niveau 6, Onmogelijk: 640 opgaven, waarvan 57 met andere haakjes wel op "
                          "te lossen, moeilijkheid 2 tot 10, mediaan 10\n"),
            std::string::npos);
  // Each such exercise gets a line with the 17-character entry and one solution using other
  // brackets.
  EXPECT_NE(text.out.find("\n 3 :  7 : 12 : 58   met andere haakjes: ((58 - 12) - 7) - 3 = 36\n"),
            std::string::npos);
  // Without --complete no such mark appears anywhere in the output.
  EXPECT_EQ(Rekicalc(WithTwoDigitNumbers({"grade", "-t", "36"})).out.find("andere haakjes"),
            std::string::npos);

  const CliRun json =
      Rekicalc(WithTwoDigitNumbers({"grade", "--complete", "--json", "--target", "36"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const auto hidden = nlohmann::json::parse(json.out)["hidden"];
  // The JSON hidden list holds the same 57 exercises, each with a solution text.
  ASSERT_EQ(hidden.size(), 57u);
  EXPECT_EQ(hidden[0]["entry"], "12 : 12 : 12 : 25");
  EXPECT_EQ(hidden[0]["solution"], "(25 - (12 : 12)) + 12 = 36");
}

TEST(RekicalcAdviseTest, TargetsWithEveryPlayableLevelBestSpreadFirst) {
  const CliRun run = Rekicalc(WithTwoDigitNumbers({"advise"}));
  ASSERT_EQ(run.status, 0) << run.err;
  // Five targets give exercises on each of levels 1 to 5; level 6 does not count as playable.
  EXPECT_NE(run.out.find("5 resultaten geven opgaven op alle vijf speelbare niveaus"),
            std::string::npos);
  // The table starts with target 77, which has the best spread, and the next row starts with 12.
  // Columns are right-aligned under their Dutch headings.
  EXPECT_NE(run.out.find("Resultaat  Erg eenvoudig  Eenvoudig  Gaat wel  Lastig  Heel lastig  "
                         "Onmogelijk  Andere haakjes  Hele getallen  Breuk nodig\n"
                         "       77              2          1         4      20          151  "
                         "       537               6            181            3\n"
                         "       12 "),
            std::string::npos)
      << run.out;
  const CliRun all = Rekicalc(WithTwoDigitNumbers({"advise", "--all"}));
  // --all lists every target. The row for 36 repeats the grade counts: 1, 0, 1, 15, 58, 640, 57
  // hidden.
  EXPECT_NE(all.out.find("\n       36              1          0         1      15           58"
                         "         640              57            130            2\n"),
            std::string::npos);
  // 999 target rows plus the heading and summary lines make more than 999 lines.
  EXPECT_GT(LineCount(all.out), 999u);
}

TEST(RekicalcAdviseTest, CsvAndJsonHoldTheWholeTable) {
  const CliRun csv = Rekicalc(WithTwoDigitNumbers({"advise", "--csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The CSV has a header line plus one line per target from 1 to 999, so 1000 lines. rfind at
  // position 0 is a starts-with check.
  EXPECT_EQ(LineCount(csv.out), 1000u);
  EXPECT_EQ(csv.out.rfind(
                "resultaat,niveau_1,niveau_2,niveau_3,niveau_4,niveau_5,niveau_6,andere_haakjes,"
                "hele_getallen,breuk_nodig\n1,",
                0),
            0u);
  EXPECT_NE(csv.out.find("\n36,1,0,1,15,58,640,57,130,2\n"), std::string::npos);

  const CliRun json = Rekicalc(WithTwoDigitNumbers({"advise", "--json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  ASSERT_EQ(parsed["targets"].size(), 999u);
  // Targets run upward from 1, so index 35 is target 36 and index 76 is target 77.
  const auto& t36 = parsed["targets"][35];
  EXPECT_EQ(t36["target"], 36);
  EXPECT_EQ(t36["levels"], nlohmann::json::array({1, 0, 1, 15, 58, 640}));
  EXPECT_EQ(t36["hidden_solutions"], 57);
  EXPECT_EQ(t36["whole_number_way"], 130);
  EXPECT_EQ(t36["needs_fraction"], 2);
  // Target 36 has no level 2 exercises, so it lacks a playable level. Target 77 has them all.
  EXPECT_EQ(t36["every_playable_level"], false);
  EXPECT_EQ(parsed["targets"][76]["every_playable_level"], true);
}

TEST(RekicalcWorksheetTest, WritesAPdfAndNamesItsSeed) {
  const testing::ScratchFolder folder("rekicalc-worksheet");
  const std::string file = folder.Path("werkblad.pdf");
  const CliRun run = Rekicalc(WithTwoDigitNumbers({"worksheet", "-t", "77", "--level", "3,4", "-l",
                                                   "5", "-n", "12", "--seed", "2024", "-o", file}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Werkblad " + file + ": 12 opgaven, seed 2024\n");
  EXPECT_TRUE(run.err.empty()) << run.err;
  std::ifstream pdf(file, std::ios::binary);
  std::string start(5, '\0');
  pdf.read(start.data(), 5);
  // A PDF file starts with the five bytes "%PDF-".
  EXPECT_EQ(start, "%PDF-");

  const CliRun unwritable =
      Rekicalc(WithTwoDigitNumbers({"worksheet", "-o", folder.Path("geen-map/werkblad.pdf")}));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("geen-map"), std::string::npos) << unwritable.err;
  EXPECT_EQ(LineCount(unwritable.err), 1u);
}

TEST(RekicalcWorksheetTest, WholeNumbersOnlyAndEasiestFirst) {
  const testing::ScratchFolder folder("rekicalc-worksheet-whole");
  const std::string file = folder.Path("werkblad.pdf");
  const std::vector<std::string> numbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  std::vector<std::string> args = {"worksheet", "--whole", "--order", "difficulty", "-l",
                                   "5",         "--seed",  "3",       "-o",         file};
  args.insert(args.end(), numbers.begin(), numbers.end());
  const CliRun run = Rekicalc(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // Without -n the sheet has 10 exercises here, as the summary line shows.
  EXPECT_EQ(run.out, "Werkblad " + file + ": 10 opgaven, seed 3\n");

  // Level 3 of these numbers has one exercise for 36.
  const CliRun tooMany = Rekicalc(
      WithTwoDigitNumbers({"worksheet", "--whole", "-t", "36", "-l", "3", "-n", "2", "-o", file}));
  // Asking for more exercises than the level holds is a usage error, status 2, and the message
  // gives the count that is available.
  EXPECT_EQ(tooMany.status, 2);
  EXPECT_EQ(tooMany.err,
            "rekicalc: aantal 2 is te groot: dat niveau heeft bij resultaat 36 maar 1 opgave met "
            "hele getallen\n");

  // Only difficulty and random are accepted as orders. Any other word is refused with both choices
  // named.
  std::vector<std::string> badOrder = {"worksheet", "--order", "hard", "-o", file};
  badOrder.insert(badOrder.end(), numbers.begin(), numbers.end());
  const CliRun bad = Rekicalc(badOrder);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "rekicalc: volgorde 'hard' bestaat niet: kies difficulty (makkelijkste eerst) of "
            "random\n");
}

// "-o -" is the standard output, as in most tools: the PDF there and nowhere else, its seed on
// the error stream so that it does not end up in the PDF.
TEST(RekicalcWorksheetTest, DashWritesThePdfToTheOutput) {
  const testing::ScratchFolder folder("rekicalc-worksheet");
  const std::string file = folder.Path("werkblad.pdf");
  // The same seed first goes to a file, so the bytes sent to the output can be compared with it.
  ASSERT_EQ(
      Rekicalc(WithTwoDigitNumbers({"worksheet", "-n", "6", "--seed", "31", "-o", file})).status,
      0);
  std::ifstream pdf(file, std::ios::binary);
  const std::string written(std::istreambuf_iterator<char>(pdf), {});

  const std::filesystem::path before = std::filesystem::current_path();
  // The working directory moves into the scratch folder so that a stray file named "-" would show
  // up in Entries. It is restored before any ASSERT can leave the test early.
  std::filesystem::current_path(folder.path());
  const CliRun run =
      Rekicalc(WithTwoDigitNumbers({"worksheet", "-n", "6", "--seed", "31", "-o", "-"}));
  std::filesystem::current_path(before);
  ASSERT_EQ(run.status, 0) << run.err;
  // Equal sizes show the same seed gives the same PDF whether it goes to a file or to the output.
  EXPECT_EQ(run.out.size(), written.size());
  EXPECT_EQ(run.out.rfind("%PDF-", 0), 0u);
  // With -o - the summary line leaves out the file name and goes to the error stream.
  EXPECT_EQ(run.err, "Werkblad: 6 opgaven, seed 31\n");
  // Only the file from the first run exists, so "-" was not taken as a file name.
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"werkblad.pdf"});
}

// A set file with two readable sets and, as set 3, one whose key "1" was cut short.
class RekicalcStoredSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const SetFile file(path_);
    // Three sets with the default numbers are stored for targets 25, 30 and 31. They become sets
    // 1, 2 and 3 in storing order.
    file.Store({kDefaultNumbers, 25, GradeSet(kDefaultNumbers, 25)});
    file.Store({kDefaultNumbers, 30, GradeSet(kDefaultNumbers, 30)});
    file.Store({kDefaultNumbers, 31, GradeSet(kDefaultNumbers, 31)});
    ProfileFile raw(path_);
    // The raw write overwrites key "1" in the section of the target-31 set, named like a packed
    // name, with a value too short to unpack.
    raw.WriteString("31;1:2:3:4:5:6:7:8:9:10:", "1", "1234");
    raw.Save();
  }
  // A folder of its own for each test: ctest runs the tests of this fixture side by side.
  const testing::ScratchFolder folder_{"rekicalc-stored-sets"};
  // path_ uses folder_, so folder_ must stay declared first: members are initialised in
  // declaration order.
  const std::string path_ = folder_.Path("Rekiplus.ini");
};

TEST_F(RekicalcStoredSetsTest, SetsListsEveryStoredSetAndWhetherItReads) {
  const CliRun text = Rekicalc({"sets", "--file", path_});
  ASSERT_EQ(text.status, 0) << text.err;
  // The listing gives the number of stored sets, 3, after a colon.
  EXPECT_NE(text.out.find(": 3\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("   2  resultaat  30  getallen 1 2 3 4 5 6 7 8 9 10\n"),
            std::string::npos)
      << text.out;
  // A set that cannot be read is still listed, by its section name.
  EXPECT_NE(text.out.find("   3  onleesbaar (31;1:2:3:4:5:6:7:8:9:10:)"), std::string::npos);

  const auto json = nlohmann::json::parse(Rekicalc({"sets", "-f", path_, "--json"}).out);
  ASSERT_EQ(json["sets"].size(), 3u);
  EXPECT_EQ(json["sets"][0]["target"], 25);
  EXPECT_EQ(json["sets"][2]["readable"], false);
}

TEST_F(RekicalcStoredSetsTest, ShowPrintsAStoredSetAsGradeDoes) {
  const CliRun shown = Rekicalc({"show", "2", "--file", path_, "--json"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  // show gives the same output as grade run on the stored set's numbers and target, here target
  // 30.
  EXPECT_EQ(shown.out, Rekicalc({"grade", "--json", "-t", "30", "1", "2", "3", "4", "5", "6", "7",
                                 "8", "9", "10"})
                           .out);
  // Set 0 is the built-in set: numbers 1 to 10 with the default target 24.
  const CliRun builtIn = Rekicalc({"show", "0", "--file", path_});
  EXPECT_EQ(builtIn.out,
            Rekicalc({"grade", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}).out);

  const CliRun damaged = Rekicalc({"show", "3", "--file", path_});
  // A damaged set is file trouble: status 1, nothing on standard output and one line naming the
  // set and the file.
  EXPECT_EQ(damaged.status, 1);
  EXPECT_TRUE(damaged.out.empty());
  EXPECT_EQ(damaged.err, "rekicalc: set 3 in " + path_ + " is onleesbaar\n");

  const CliRun missing = Rekicalc({"show", "4", "--file", path_});
  // A set number beyond the stored count is a usage error, status 2, and the message gives the
  // count.
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("set 4 bestaat niet: er zijn 3 opgeslagen sets"), std::string::npos);
}

TEST_F(RekicalcStoredSetsTest, WorksheetFromAStoredSet) {
  const std::string pdf = folder_.Path("opgeslagen.pdf");
  const CliRun run =
      Rekicalc({"worksheet", "--set", "1", "--file", path_, "--seed", "7", "-n", "5", "-o", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(pdf));
  // A stored set brings its own target, so adding -t is refused.
  EXPECT_EQ(Rekicalc({"worksheet", "--set", "1", "-t", "24", "-f", path_}).status, 2);
  EXPECT_EQ(Rekicalc({"worksheet", "--set", "3", "-f", path_, "-o", pdf}).status, 1);
  // A stored set together with numbers given on the command line is refused as well: they may not
  // both be given.
  const CliRun both = Rekicalc(WithTwoDigitNumbers({"worksheet", "--set", "1", "-f", path_}));
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("niet allebei"), std::string::npos);
}

TEST(RekicalcErrorsTest, BadInputGivesOneLineNamingTheValueAndStatusTwo) {
  const std::vector<std::string> ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  // at is zero-based among the numbers; the +1 skips "grade". For example grade(9, "9") turns 10
  // into a second 9.
  auto grade = [&ten](std::size_t at, const std::string& value) {
    std::vector<std::string> args = {"grade"};
    args.insert(args.end(), ten.begin(), ten.end());
    args[at + 1] = value;
    return args;
  };
  // Each case pairs arguments with a fragment the error line must contain, mostly the offending
  // value. For example "x7" must appear quoted, and 2^32 is refused as a seed.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"solve", "1", "2", "3", "x7"}, "'x7'"},
      {{"solve", "1", "2", "3", "100"}, "100"},
      {{"solve", "1", "2", "3", "0"}, "0"},
      {{"solve", "1", "2", "3"}, "4 getallen verwacht, 3"},
      {{"solve", "1", "2", "3", "4", "--target", "1000"}, "1000"},
      {{"solve", "1", "2", "3", "4", "--target", "0"}, "0"},
      {{"solve", "1", "2", "3", "4", "--target", "abc"}, "'abc'"},
      {grade(9, "9"), "9 komt twee keer voor"},
      {grade(0, "-1"), "-1"},
      {grade(4, "vijf"), "'vijf'"},
      {{"grade", "1", "2", "3"}, "10 getallen verwacht, 3"},
      {{"solve", "--frobnicate", "1", "2", "3", "4"}, "--frobnicate"},
      {{"advise", "1", "2", "3"}, "10 getallen verwacht, 3"},
      {WithTwoDigitNumbers({"advise", "--csv", "--json"}), "--csv of --json"},
      {WithTwoDigitNumbers({"grade", "--complete", "-t", "1000"}), "1000"},
      {WithTwoDigitNumbers({"worksheet", "--level", "6"}), "niveau 6"},
      {WithTwoDigitNumbers({"worksheet", "--level", "0"}), "niveau 0"},
      {WithTwoDigitNumbers({"worksheet", "--level", "2,zes"}), "'zes'"},
      {WithTwoDigitNumbers({"worksheet", "--count", "0"}), "aantal 0"},
      {WithTwoDigitNumbers({"worksheet", "--count", "101"}), "aantal 101"},
      {WithTwoDigitNumbers({"worksheet", "--count", "tien"}), "'tien'"},
      {WithTwoDigitNumbers({"worksheet", "--seed", "-1"}), "'-1'"},
      {WithTwoDigitNumbers({"worksheet", "--seed", "4294967296"}), "'4294967296'"},
      {WithTwoDigitNumbers({"worksheet", "-t", "36", "-l", "1", "-n", "2"}),
       "aantal 2 is te groot: dat niveau heeft bij resultaat 36 maar 1 opgave"},
      {{"worksheet", "1", "2", "3", "4", "5", "6", "7", "8", "9", "99", "99"}, "11"},
      {{"divide"}, "divide"},
      {{"--bogus"}, "onbekende optie '--bogus'"},
      {{"sets", "--file", ""}, "--file: de bestandsnaam is leeg"},
      {{"show", "1", "-f", ""}, "--file: de bestandsnaam is leeg"},
      {WithTwoDigitNumbers({"worksheet", "--file", "sets.ini"}),
       "--file kan alleen samen met --set"},
      {{}, "geef een opdracht"},
  };
  // Every case must fail the same way: status 2, nothing on standard output, the "rekicalc: "
  // prefix, the named value and exactly one line.
  for (const auto& [args, named] : cases) {
    const CliRun run = Rekicalc(args);
    EXPECT_EQ(run.status, 2) << named;
    EXPECT_TRUE(run.out.empty()) << named;
    EXPECT_EQ(run.err.rfind("rekicalc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(RekicalcErrorsTest, HelpAndVersionSucceed) {
  const CliRun help = Rekicalc({"--help"});
  // --help alone succeeds and names each command.
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("solve"), std::string::npos);
  EXPECT_NE(help.out.find("grade"), std::string::npos);
  EXPECT_NE(help.out.find("advise"), std::string::npos);
  EXPECT_NE(help.out.find("worksheet"), std::string::npos);
  // Every heading and mark in Dutch, also in the help of each command.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"solve", "--help"},
                                               {"worksheet", "--help"},
                                               {"show", "--help"}}) {
    const CliRun run = Rekicalc(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Gebruik: rekicalc"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nOpties:\n"), std::string::npos) << run.out;
    // These are the English words of the help formatter; none may remain in the Dutch help.
    for (const char* english : {"Usage", "Options", "OPTIONS", "Positionals", "Subcommand",
                                "SUBCOMMAND", "REQUIRED", "Excludes", "Needs", "numbers"}) {
      EXPECT_EQ(run.out.find(english), std::string::npos) << english << " in:\n" << run.out;
    }
  }
  EXPECT_NE(help.out.find("\nOpdrachten:\n  solve "), std::string::npos) << help.out;
  // The worksheet help shows the target's default of 24 and that it cannot go with --set.
  EXPECT_NE(Rekicalc({"worksheet", "--help"}).out.find("--target GETAL=24 niet met: --set"),
            std::string::npos);
  EXPECT_NE(Rekicalc({"show", "--help"}).out.find("set NUMMER VERPLICHT"), std::string::npos);

  const CliRun version = Rekicalc({"--version"});
  EXPECT_EQ(version.status, 0);
  // --version succeeds and prints the tool name first.
  EXPECT_EQ(version.out.rfind("rekicalc ", 0), 0u);
}

}  // namespace
}  // namespace reki::cli
