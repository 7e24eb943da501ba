// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc under hostile conditions: set files that cannot be read or are huge, names that are no
// UTF-8, targets of a worksheet that cannot take one, a full disk, a desktop platform that cannot
// start, and command lines with errors or control characters. Every failure is one line on the
// error stream with the failure status, nothing hangs, and nothing that was there is lost.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "cli/rekicalc_app.h"
#include "sets/set_file.h"
#include "platform/file_io.h"
#include "tests/cli/cli_run.h"
#include "tests/support/many_sets.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/time_bound.h"

namespace reki::cli {
namespace {

namespace fs = std::filesystem;
using reki::testing::WithinTimeBound;

// Rekicalc on a thread of its own, within the bound that catches a hang.
CliRun RekicalcWithinBound(const std::vector<std::string>& args) {
  const std::optional<CliRun> run = WithinTimeBound([args] { return Rekicalc(args); });
  if (!run) {
    ADD_FAILURE() << "hangs: rekicalc " << ::testing::PrintToString(args);
    return {-1, "", ""};
  }
  return *run;
}

bool IsOneLine(const std::string& text) {
  return !text.empty() && text.back() == '\n' && std::count(text.begin(), text.end(), '\n') == 1;
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

const std::vector<std::string> kTenNumbers = {"3",  "7",  "12", "19", "25",
                                              "31", "44", "58", "77", "99"};

std::vector<std::string> Worksheet(const std::string& output) {
  std::vector<std::string> args = {"worksheet", "-n", "4", "--seed", "1", "-o", output};
  args.insert(args.end(), kTenNumbers.begin(), kTenNumbers.end());
  return args;
}

class RekicalcHostileTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDiskSpaceForTesting(std::nullopt); }
  std::string Path(const std::string& name) const { return folder_.Path(name); }
  std::set<std::string> Entries() const { return folder_.Entries(); }

  reki::testing::ScratchFolder folder_{"rekicalc-hostile"};
};

struct UnreadableCase {
  const char* what;
  std::function<void(const std::string& path)> make;
  const char* reason;
};

std::string Junk(std::size_t size) {
  std::mt19937_64 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random());
  }
  return bytes;
}

TEST_F(RekicalcHostileTest, UnreadableSetFileIsOneLineAndStatusOneForEveryCommand) {
  const UnreadableCase cases[] = {
      {"pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
       "het is geen gewoon bestand"},
      {"folder", [](const std::string& path) { fs::create_directory(path); }, "het is een map"},
      {"link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
       "het is geen gewoon bestand"},
      {"50 MB of junk", [](const std::string& path) { std::ofstream(path) << Junk(50 << 20); },
       "het is te groot"},
  };
  for (const UnreadableCase& c : cases) {
    const std::string path = Path("sets-" + std::to_string(&c - cases) + ".ini");
    c.make(path);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"sets"}, {"sets", "--json"}, {"show", "1"}}) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"--file", path});
      const CliRun run = RekicalcWithinBound(args);
      EXPECT_EQ(run.status, 1) << c.what << ' ' << command.front();
      EXPECT_TRUE(run.out.empty()) << c.what;
      EXPECT_TRUE(IsOneLine(run.err)) << run.err;
      EXPECT_EQ(run.err.rfind("rekicalc: kan setbestand '" + path + "' niet lezen: " + c.reason, 0),
                0u)
          << run.err;
    }
    // The built-in set needs no file.
    EXPECT_EQ(RekicalcWithinBound({"show", "0", "--file", path}).status, 0) << c.what;
  }
}

// The file is single-byte text: JSON carries every byte as the character of the same number, and
// the text list shows it the same way with control characters written out.
TEST_F(RekicalcHostileTest, NamesThatAreNoUtf8ComeThroughWholeAndNeverAbort) {
  const std::string path = Path("bytes.ini");
  std::ofstream(path, std::ios::binary)
      << "[Secties]\r\nAantal=2\r\n1=\xff;\xe9:\x1b[2J:3:4:5:6:7:8:9:10:\r\n"
      << "2=24;1:2:3:4:5:6:7:8:9:10:\r\n";
  const CliRun json = RekicalcWithinBound({"sets", "--json", "--file", path});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto parsed = nlohmann::json::parse(json.out);
  EXPECT_EQ(parsed["sets"][0]["name"], "\xc3\xbf;\xc3\xa9:\x1b[2J:3:4:5:6:7:8:9:10:");
  EXPECT_EQ(parsed["sets"][0]["readable"], false);

  const CliRun text = RekicalcWithinBound({"sets", "--file", path});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("   1  onleesbaar (\xc3\xbf;\xc3\xa9:\\x1b[2J:3:4:5:6:7:8:9:10:)\n"),
            std::string::npos)
      << text.out;
  EXPECT_EQ(text.out.find('\x1b'), std::string::npos);

  const CliRun show = RekicalcWithinBound({"show", "1", "--file", path});
  EXPECT_EQ(show.status, 1);
  EXPECT_TRUE(IsOneLine(show.err)) << show.err;
}

// A file that can be read only in part: the list shows what could be read, and the error stream
// says which part could not, with the failure status, so that a script knows that sets may lack.
TEST_F(RekicalcHostileTest, SetFileReadInPartIsListedAndReportedWithStatusOne) {
  const std::string sound =
      "[Secties]\r\nAantal=2\r\n1=24;1:2:3:4:5:6:7:8:9:10:\r\n2=25;1:2:3:4:5:6:7:8:9:10:\r\n";
  const std::string utf16 = [] {
    std::string wide = "\xff\xfe";
    for (const char c : std::string("[Secties]\r\nAantal=1\r\n")) {
      wide += {c, '\0'};
    }
    return wide;
  }();
  const struct {
    const char* what;
    std::string bytes;
    std::size_t listed;
    std::string part;
  } cases[] = {
      {"NUL byte first", std::string(1, '\0') + sound, 0, "vanaf regel 1: een nulbyte"},
      {"NUL byte before entry 2", sound.substr(0, 49) + '\0' + sound.substr(49), 2,
       "vanaf regel 4: een nulbyte"},
      {"UTF-16", utf16, 0, "UTF-16-tekst, geen tekst van één byte per teken"},
      {"Aantal=-5", "[Secties]\r\nAantal=-5\r\n1=24;1:2:3:4:5:6:7:8:9:10:\r\n", 0,
       "\"Aantal=-5\" is geen aantal sets"},
  };
  for (const auto& c : cases) {
    const std::string path = Path("part.ini");
    std::ofstream(path, std::ios::binary) << c.bytes;
    const std::string line = "rekicalc: setbestand " + path + " is niet helemaal leesbaar (" +
                             c.part + "): de lijst kan sets missen\n";
    const CliRun text = RekicalcWithinBound({"sets", "--file", path});
    EXPECT_EQ(text.status, 1) << c.what;
    EXPECT_EQ(text.err, line) << c.what;
    EXPECT_EQ(text.out.rfind("Opgeslagen sets in " + path + ": " + std::to_string(c.listed), 0), 0u)
        << c.what << ": " << text.out;
    const CliRun json = RekicalcWithinBound({"sets", "--json", "--file", path});
    EXPECT_EQ(json.status, 1) << c.what;
    EXPECT_EQ(json.err, line) << c.what;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["complete"], false) << c.what;
    EXPECT_EQ(parsed["sets"].size(), c.listed) << c.what;
  }
  std::ofstream(Path("part.ini"), std::ios::binary) << sound;
  const CliRun whole = RekicalcWithinBound({"sets", "--json", "--file", Path("part.ini")});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(nlohmann::json::parse(whole.out)["complete"], true);
}

// A file name is bytes: one that is no UTF-8 (a Latin-1 name) names that file, for reading the
// sets and for writing a worksheet, and shows in messages with the odd byte written out.
TEST_F(RekicalcHostileTest, FileNamesThatAreNoUtf8NameThatFile) {
  const std::string path = Path("r\xe9k.ini");
  std::ofstream(path, std::ios::binary) << testing::ManySetsText(5);
  const CliRun text = RekicalcWithinBound({"sets", "--file", path});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.rfind("Opgeslagen sets in " + folder_.path() + "/r\\xe9k.ini: 5\n", 0), 0u)
      << text.out;
  EXPECT_EQ(RekicalcWithinBound({"show", "5", "--file", path}).status, 0);

  const std::string sheet = Path("w\xe9rkblad.pdf");
  const CliRun worksheet = RekicalcWithinBound(
      {"worksheet", "--set", "5", "--file", path, "-n", "3", "--seed", "1", "-o", sheet});
  ASSERT_EQ(worksheet.status, 0) << worksheet.err;
  EXPECT_EQ(Contents(sheet).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"r\xe9k.ini", "w\xe9rkblad.pdf"}));

  fs::create_directory(Path("m\xe9p"));
  fs::create_directory(Path("m\xe9p/r\xe9k.ini"));
  const CliRun folder = RekicalcWithinBound({"sets", "--file", Path("m\xe9p/r\xe9k.ini")});
  EXPECT_EQ(folder.err, "rekicalc: kan setbestand '" + folder_.path() +
                            "/m\\xe9p/r\\xe9k.ini' niet lezen: het is een map\n");
}

// Started without $HOME (a service, env -i): the game's set file is found in the home folder that
// the user database names, as the desktop's own programs find it, not at the root of the disk.
TEST_F(RekicalcHostileTest, SetFileWithoutHomeIsInTheUsersOwnFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("HOME");
  environment.remove("XDG_CONFIG_HOME");
  QProcess rekicalc;
  rekicalc.setProcessEnvironment(environment);
  rekicalc.start(REKICALC_PATH, {"sets", "--json"});
  ASSERT_TRUE(rekicalc.waitForFinished(testing::kHangBound.count() * 1000));
  const std::string out = rekicalc.readAllStandardOutput().toStdString();
  const std::string err = rekicalc.readAllStandardError().toStdString();
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  // The user's own file may be there or not, readable or not: only where it is looked for counts.
  const std::string expected = std::string(user->pw_dir) + "/.config/Rekiplus.ini";
  if (rekicalc.exitCode() == 0) {
    EXPECT_EQ(nlohmann::json::parse(out)["file"], expected);
  } else {
    EXPECT_NE(err.find("'" + expected + "'"), std::string::npos) << err;
  }
}

TEST_F(RekicalcHostileTest, LargestListIsReadWhole) {
  const std::string path = Path("many.ini");
  std::ofstream(path, std::ios::binary) << testing::ManySetsText(SetFile::kMaxSets);
  const CliRun text = RekicalcWithinBound({"sets", "--file", path});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(std::count(text.out.begin(), text.out.end(), '\n'), SetFile::kMaxSets + 1);
  EXPECT_EQ(text.out.find("onleesbaar"), std::string::npos);
  const CliRun json = RekicalcWithinBound({"sets", "--json", "--file", path});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["sets"].size(), std::size_t{SetFile::kMaxSets});
  const CliRun last = RekicalcWithinBound({"show", "9999", "--json", "--file", path});
  ASSERT_EQ(last.status, 0) << last.err;
  const GradedSet set = testing::ManySet(SetFile::kMaxSets);
  EXPECT_EQ(nlohmann::json::parse(last.out)["packed"]["name"], SetNaam(set.numbers, set.target));
}

// Places that cannot take a worksheet: one line, status 1, and each stays as it was.
TEST_F(RekicalcHostileTest, WorksheetThatCannotBeWrittenIsReportedAndLeavesNothing) {
  ::mkfifo(Path("pipe.pdf").c_str(), 0600);
  fs::create_directory(Path("folder.pdf"));
  const std::string version = Contents("/proc/version");
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/full", "het is geen gewoon bestand"},
      {"/proc/version", "het bestand is alleen-lezen"},
      {Path("pipe.pdf"), "het is geen gewoon bestand"},
      {Path("folder.pdf"), "het is een map"},
      {Path("geen-map/werkblad.pdf"), "de map bestaat niet"},
  };
  for (const auto& [output, reason] : cases) {
    const CliRun run = Rekicalc(Worksheet(output));
    EXPECT_EQ(run.status, 1) << output;
    EXPECT_TRUE(run.out.empty()) << output;
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.rfind("rekicalc: kan werkblad niet schrijven naar '" + output + "': ", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(Contents("/proc/version"), version);
  EXPECT_TRUE(fs::is_fifo(Path("pipe.pdf")));
  EXPECT_TRUE(fs::is_empty(Path("folder.pdf")));
  EXPECT_EQ(Entries(), (std::set<std::string>{"folder.pdf", "pipe.pdf"}));
}

// A name of up to 255 bytes is written like any other; a longer one is refused before the sheet is
// made, with the reason.
TEST_F(RekicalcHostileTest, WorksheetNamesUpToTheLimit) {
  const std::string longest = Path(std::string(251, 'w') + ".pdf");
  const CliRun written = Rekicalc(Worksheet(longest));
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(Contents(longest).rfind("%PDF-", 0), 0u);

  const CliRun tooLong = Rekicalc(Worksheet(Path(std::string(252, 'w') + ".pdf")));
  EXPECT_EQ(tooLong.status, 2);
  EXPECT_EQ(
      tooLong.err,
      "rekicalc: de naam van het werkblad is te lang: 256 bytes, in die map ten hoogste 255\n");
  EXPECT_EQ(Entries(), std::set<std::string>{std::string(251, 'w') + ".pdf"});
}

// A disk that fills up during the write: the worksheet that was there stays byte for byte, and no
// broken file is left; with room, it is replaced.
TEST_F(RekicalcHostileTest, WorksheetOnAFullDiskKeepsTheEarlierOne) {
  const std::string output = Path("werkblad.pdf");
  std::ofstream(output, std::ios::binary) << "the earlier sheet";
  SetDiskSpaceForTesting(4096);
  const CliRun full = Rekicalc(Worksheet(output));
  SetDiskSpaceForTesting(std::nullopt);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err,
            "rekicalc: kan werkblad niet schrijven naar '" + output + "': de schijf is vol\n");
  EXPECT_EQ(Contents(output), "the earlier sheet");
  EXPECT_EQ(Entries(), std::set<std::string>{"werkblad.pdf"});

  const CliRun written = Rekicalc(Worksheet(output));
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(Contents(output).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(Entries(), std::set<std::string>{"werkblad.pdf"});
}

// The real program, as a teacher starts it from a desktop whose platform cannot be reached from
// here (Wayland without a compositor, X without a display): a PDF needs neither.
TEST_F(RekicalcHostileTest, WorksheetNeedsNoDesktopPlatform) {
  for (const char* platform : {"wayland", "xcb"}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess rekicalc;
    rekicalc.setProcessEnvironment(environment);
    const std::string output = Path(std::string(platform) + ".pdf");
    QStringList args;
    for (const std::string& arg : Worksheet(output)) {
      args << QString::fromStdString(arg);
    }
    rekicalc.start(REKICALC_PATH, args);
    ASSERT_TRUE(rekicalc.waitForFinished(testing::kHangBound.count() * 1000)) << platform;
    EXPECT_EQ(rekicalc.exitStatus(), QProcess::NormalExit) << platform;
    EXPECT_EQ(rekicalc.exitCode(), 0) << platform;
    EXPECT_EQ(rekicalc.readAllStandardError().toStdString(), "") << platform;
    EXPECT_EQ(Contents(output).rfind("%PDF-", 0), 0u) << platform;
  }
}

// No platform at all, as where Qt's platform plugins are not installed (here: a copy of rekicalc's
// PDF writer, to which rekicalc hands the worksheet command, whose qt.conf points Qt to an empty
// plugin folder): one line and the failure status, no file.
TEST_F(RekicalcHostileTest, WorksheetWithoutAnyPlatformIsOneLineAndStatusOne) {
  fs::copy_file(REKICALC_WORKSHEET_PATH, Path("rekicalc"));
  std::ofstream(Path("qt.conf")) << "[Paths]\nPlugins=" << Path("no-plugins") << "\n";
  QProcess rekicalc;
  QStringList args;
  for (const std::string& arg : Worksheet(Path("werkblad.pdf"))) {
    args << QString::fromStdString(arg);
  }
  rekicalc.start(QString::fromStdString(Path("rekicalc")), args);
  ASSERT_TRUE(rekicalc.waitForFinished(testing::kHangBound.count() * 1000));
  EXPECT_EQ(rekicalc.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(rekicalc.exitCode(), 1);
  EXPECT_EQ(rekicalc.readAllStandardError().toStdString(),
            "rekicalc: kan geen werkblad maken: Qt kan niet starten (geen platform voor pdf)\n");
  EXPECT_EQ(Entries(), (std::set<std::string>{"qt.conf", "rekicalc"}));
}

TEST(RekicalcCommandLineTest, ParserRefusalsAreDutchOneLineAndStatusTwo) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--json"}, "geef een opdracht"},
      {{"solve"}, "de getallen ontbreken"},
      {{"show"}, "het nummer van de set ontbreekt"},
      {{"solve", "1", "2", "3", "4", "--json=maybe"}, "--json neemt geen waarde"},
      {{"solve", "1", "2", "3", "4", "--target"}, "bij --target hoort een waarde (GETAL)"},
      {{"worksheet", "--set", "1", "--target", "24"}, "gaan niet samen"},
      {{"sets", "extra"}, "onverwacht argument 'extra'"},
      {{"sets", "--frobnicate"}, "onbekende optie '--frobnicate'"},
      {{"sets", "a", "b"}, "onverwachte argumenten 'a', 'b'"},
  };
  for (const auto& [args, dutch] : cases) {
    const CliRun run = Rekicalc(args);
    EXPECT_EQ(run.status, 2) << dutch;
    EXPECT_TRUE(run.out.empty()) << dutch;
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.rfind("rekicalc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(dutch), std::string::npos) << run.err;
    for (const char* english : {"required", "xpected", "excludes", "onvert", "subcommand"}) {
      EXPECT_EQ(run.err.find(english), std::string::npos) << run.err;
    }
  }
}

// What came from the command line is written out in a message: no line break splits it, and no
// control character reaches the terminal.
TEST(RekicalcCommandLineTest, ControlCharactersInArgumentsAreWrittenOut) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"solve", "1", "2", "3", "4\n5"}, "'4\\n5'"},
      {{"solve", "1", "2", "3", "\x1b[31m"}, "'\\x1b[31m'"},
      {{"solve", "1", "2", "3", "\xff"}, "'\\xff'"},
      {{"solve", "1", "2", "3", "vier\xc2\x9b"}, "'vier\\xc2\\x9b'"},
      {{"opdracht\r\nnaam"}, "'opdracht\\r\\nnaam'"},
      {{"sets", "--file", "/geen/map\n.ini", "--json", "x\ty"}, "'x\\ty'"},
  };
  for (const auto& [args, shown] : cases) {
    const CliRun run = Rekicalc(args);
    EXPECT_NE(run.status, 0) << shown;
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_NE(run.err.find(shown), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find_first_of("\x1b\r\t\xff"), std::string::npos) << run.err;
  }
  // Letters beyond ASCII are no control characters.
  EXPECT_NE(Rekicalc({"solve", "1", "2", "3", "één"}).err.find("'één'"), std::string::npos);
}

}  // namespace
}  // namespace reki::cli
