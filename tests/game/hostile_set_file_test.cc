// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The set file under hostile conditions, as the game meets them: a file that cannot be read (a
// pipe, a folder, a device, a huge file), names that are no UTF-8, the largest list the game
// stores, and a disk that fills up while a computed set is stored.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "dialogs/message_table.h"
#include "platform/file_io.h"
#include "sets/set_file.h"
#include "tests/support/dialog_script.h"
#include "tests/support/event_loop.h"
#include "tests/support/game_fixture.h"
#include "tests/support/many_sets.h"
#include "tests/support/time_bound.h"

namespace reki {
namespace {

using testing::Click;
using testing::DialogScript;

std::string Junk(std::size_t size) {
  std::mt19937_64 random(7);
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    const std::uint64_t word = random();
    std::memcpy(bytes.data() + i, &word, 8);
  }
  return bytes;
}

class HostileSetFileTest : public testing::GameTest {
 protected:
  QString FilePath() { return QDir(ConfigDir()).filePath("Rekiplus.ini"); }
  std::string FileName() { return QFile::encodeName(FilePath()).toStdString(); }

  QTableWidget* Grid() { return Control<QTableWidget>("StringGrid1"); }
  QString Cell(int r, int column) { return Grid()->item(r - 1, column)->text(); }

  // Opens the grid from the level choice, answering any message with OK; what the messages said.
  QStringList OpenGrid(qint64* elapsedMs = nullptr) {
    DialogScript script({Click("OKButton")});
    QElapsedTimer clock;
    clock.start();
    Control<QPushButton>("AndereGetallenButton")->click();
    if (elapsedMs != nullptr) {
      *elapsedMs = clock.elapsed();
    }
    return script.Seen();
  }

  std::string Bytes() {
    QFile file(FilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }

  // Computes a new set (3, 7, ..., 99 with target 144) in the real window, answering the messages
  // with OK; what they said.
  QStringList ComputeNewSet() {
    Form().ZetSpelStatus(kInvoeren);
    Form().Getallen = {3, 7, 12, 19, 25, 31, 44, 58, 77, 99};
    Control<QLineEdit>("QuotumEdit")->setText("144");
    DialogScript script({Click("OK")});
    Control<QPushButton>("BerekenButton")->click();
    EXPECT_TRUE(testing::RunEventLoopUntil([this] { return !Form().Idle.Installed(); }));
    return script.Seen();
  }
};

struct UnreadableCase {
  const char* what;
  std::function<void(const std::string& path)> make;
};

// Nothing to read: the message that the set file could not be read, over the grid, which lists
// the built-in set alone, and that set can still be picked. Nothing hangs or reads without end.
TEST_F(HostileSetFileTest, UnreadableFileGivesTheReadMessageAndTheBuiltInSet) {
  namespace fs = std::filesystem;
  const UnreadableCase cases[] = {
      {"pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
      {"folder", [](const std::string& path) { fs::create_directory(path); }},
      {"link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
      {"50 MB of junk",
       [](const std::string& path) {
         testing::WriteBytes(QFile::decodeName(path.c_str()), Junk(50 * 1024 * 1024));
       }},
  };
  for (const UnreadableCase& c : cases) {
    fs::remove_all(FileName());
    c.make(FileName());
    Form().ZetSpelStatus(kNiveauKiezen);
    qint64 elapsedMs = 0;
    EXPECT_EQ(OpenGrid(&elapsedMs), QStringList{MessageQText(kMsgLeesFout, false)}) << c.what;
    EXPECT_LT(elapsedMs, testing::kHangBound.count() * 1000) << c.what;
    EXPECT_EQ(Form().SpelStatus, kSetKiezen) << c.what;
    EXPECT_EQ(Grid()->rowCount(), 1) << c.what;
    EXPECT_EQ(Form().AantalSets, 0) << c.what;
    Control<QPushButton>("SelecteerButton")->click();
    EXPECT_EQ(Form().SpelStatus, kNiveauKiezen) << c.what;
    EXPECT_EQ(Form().Getallen, kDefaultNumbers) << c.what;
  }
}

// The file's text is single-byte: every byte shows as its own character, none as a replacement.
TEST_F(HostileSetFileTest, NamesThatAreNoUtf8ShowEveryByte) {
  testing::WriteBytes(FilePath(),
                      "[Secties]\r\nAantal=2\r\n1=\xff;\xe9:2:3:4:5:6:7:8:9:1\x80:\r\n"
                      "2=24;1:2:3:4:5:6:7:8:9:10:\r\n");
  EXPECT_TRUE(OpenGrid().isEmpty());
  ASSERT_EQ(Grid()->rowCount(), 3);
  EXPECT_EQ(Cell(2, 0), QString(QChar(0xff)));
  EXPECT_EQ(Cell(2, 1), QString(QChar(0xe9)));
  EXPECT_EQ(Cell(2, 10), QString("1") + QChar(0x80));
  EXPECT_EQ(Cell(3, 0), "24");
}

// The most sets the game stores: all listed, the last one too, and the grid opens without a
// message. The time is measured by the benchmark; the bound here only catches a hang.
TEST_F(HostileSetFileTest, LargestListOpensWhole) {
  testing::WriteBytes(FilePath(), testing::ManySetsText(SetFile::kMaxSets));
  qint64 elapsedMs = 0;
  EXPECT_TRUE(OpenGrid(&elapsedMs).isEmpty());
  EXPECT_LT(elapsedMs, testing::kHangBound.count() * 1000);
  ASSERT_EQ(Grid()->rowCount(), SetFile::kMaxSets + 1);
  const GradedSet last = testing::ManySet(SetFile::kMaxSets);
  EXPECT_EQ(Cell(SetFile::kMaxSets + 1, 0), QString::number(last.target));
  EXPECT_EQ(Cell(SetFile::kMaxSets + 1, 10), QString::number(last.numbers[9]));
}

// A disk that fills up while the computed set is stored: the write error is shown, and the file
// with the sets stored before is byte for byte as it was.
TEST_F(HostileSetFileTest, FullDiskShowsTheWriteErrorAndKeepsEveryStoredSet) {
  testing::WriteBytes(FilePath(), testing::ManySetsText(3));
  const std::string before = Bytes();
  SetDiskSpaceForTesting(before.size());  // the new file needs more
  const QStringList seen = ComputeNewSet();
  SetDiskSpaceForTesting(std::nullopt);
  EXPECT_EQ(seen, QStringList{"Kan niet schrijven naar " + FilePath() + ": de schijf is vol"});
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(QDir(ConfigDir()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"Rekiplus.ini", "Rekiplus.ini.lock"}));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(SetFile(FilePath().toStdString()).Restore(k), testing::ManySet(k)) << k;
  }
}

struct StoreFaultCase {
  const char* what;
  // Puts the fault in place, the file holding three sets; what it returns is kept until the
  // store has ended (a lock that another program holds).
  std::function<std::shared_ptr<void>(const std::string& path)> make;
  std::optional<rlim_t> fileSizeLimit;  // for this process, during the store
  std::string reason;
};

// Faults of the store as the game meets them: the computed set cannot be stored, the error box
// names the reason in Dutch, the game goes on, and the file stays byte for byte as it was. The
// file size limit holds for this very process: the store must fail, not end the program.
TEST_F(HostileSetFileTest, StoreFaultsShowTheReasonAndKeepTheFile) {
  const std::string sets = testing::ManySetsText(3);
  const std::size_t set3 =
      sets.find("[" + SetNaam(testing::ManySet(3).numbers, testing::ManySet(3).target) + "]");
  ASSERT_NE(set3, std::string::npos);
  const int set3Line = 1 + static_cast<int>(std::count(sets.begin(), sets.begin() + set3, '\n'));
  const StoreFaultCase cases[] = {
      {"NUL byte before set 3",
       [&sets, set3](const std::string& path) {
         testing::WriteBytes(QFile::decodeName(path.c_str()),
                             sets.substr(0, set3) + '\0' + sets.substr(set3));
         return nullptr;
       },
       std::nullopt,
       "het is niet helemaal leesbaar (vanaf regel " + std::to_string(set3Line) +
           ": een nulbyte) en blijft zoals het is"},
      {"read-only file",
       [&sets](const std::string& path) {
         testing::WriteBytes(QFile::decodeName(path.c_str()), sets);
         ::chmod(path.c_str(), 0444);
         return nullptr;
       },
       std::nullopt, "het bestand is alleen-lezen"},
      {"file size limit",
       [&sets](const std::string& path) {
         testing::WriteBytes(QFile::decodeName(path.c_str()), sets);
         return nullptr;
       },
       sets.size() + 100, "de schijf is vol"},
      {"lock held by another program",
       [&sets](const std::string& path) -> std::shared_ptr<void> {
         testing::WriteBytes(QFile::decodeName(path.c_str()), sets);
         const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
         ::flock(fd, LOCK_EX);
         return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
       },
       std::nullopt, "een ander venster of programma houdt het bezet; probeer het zo nog eens"},
  };
  for (const StoreFaultCase& c : cases) {
    std::filesystem::remove(FileName());
    const std::shared_ptr<void> kept = c.make(FileName());
    const std::string before = Bytes();
    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    if (c.fileSizeLimit) {
      const rlimit limit{*c.fileSizeLimit, unlimited.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const QStringList seen = ComputeNewSet();
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    EXPECT_EQ(seen, QStringList{"Kan niet schrijven naar " + FilePath() + ": " +
                                QString::fromStdString(c.reason)})
        << c.what;
    EXPECT_EQ(Form().SpelStatus, kNiveauKiezen) << c.what;
    EXPECT_EQ(Bytes(), before) << c.what;
    EXPECT_EQ(QDir(ConfigDir()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Rekiplus.ini", "Rekiplus.ini.lock"}))
        << c.what;
    ::chmod(FileName().c_str(), 0644);
  }
}

// A file read only in part: the grid lists the sets that could be read under the message that
// the file could not be read, and those sets can be picked.
TEST_F(HostileSetFileTest, FileReadInPartListsWhatCouldBeRead) {
  const std::string sets = testing::ManySetsText(3);
  const std::size_t set3 =
      sets.find("[" + SetNaam(testing::ManySet(3).numbers, testing::ManySet(3).target) + "]");
  testing::WriteBytes(FilePath(), sets.substr(0, set3) + '\0' + sets.substr(set3));
  Form().ZetSpelStatus(kNiveauKiezen);
  EXPECT_EQ(OpenGrid(), QStringList{MessageQText(kMsgLeesFout, false)});
  ASSERT_EQ(Grid()->rowCount(), 4);
  EXPECT_EQ(Cell(4, 0), QString::number(testing::ManySet(3).target));
  Grid()->setCurrentCell(2, 0);  // set 2
  Control<QPushButton>("SelecteerButton")->click();
  EXPECT_EQ(Form().SpelStatus, kNiveauKiezen);
  EXPECT_EQ(Form().Getallen, testing::ManySet(2).numbers);
}

// A pipe in the file's place: the store neither hangs on it nor replaces it.
TEST_F(HostileSetFileTest, StoreIntoAPipeShowsTheWriteErrorAndLeavesThePipe) {
  ASSERT_EQ(::mkfifo(FileName().c_str(), 0600), 0);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(ComputeNewSet(),
            QStringList{"Kan niet schrijven naar " + FilePath() +
                        ": het kan niet gelezen worden: het is geen gewoon bestand (maar een "
                        "pijp of apparaat)"});
  EXPECT_LT(clock.elapsed(), testing::kHangBound.count() * 1000);
  EXPECT_TRUE(std::filesystem::is_fifo(FileName()));
}

}  // namespace
}  // namespace reki
