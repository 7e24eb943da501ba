// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/set_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <iterator>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "sets/default_set.h"
#include "tests/sets/read_only_folder.h"
#include "tests/support/time_bound.h"

namespace reki {
namespace {

class SetFileTest : public ::testing::Test {
 protected:
  SetFile File() const { return SetFile(dir_.filePath("Rekiplus.ini").toStdString()); }
  ProfileFile Raw() const { return ProfileFile(dir_.filePath("Rekiplus.ini").toStdString()); }

  static GradedSet SetWith(std::int32_t target, std::uint8_t level = 2) {
    GradedSet set{{3, 7, 12, 19, 25, 31, 44, 58, 77, 99}, target, {}};
    set.levels.fill(level);
    return set;
  }

  std::string Contents() const {
    QFile file(dir_.filePath("Rekiplus.ini"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }

  static void ExpectWriteError(const std::filesystem::path& path, const std::string& reason,
                               const std::function<void()>& write) {
    try {
      write();
      ADD_FAILURE() << "written";
    } catch (const WriteError& error) {
      EXPECT_EQ(error.what(), "Kan niet schrijven naar " + path.native() + ": " + reason);
    }
  }

  // After a failed store: the file byte for byte as it was, both sets stored before it readable,
  // and no temporary file left beside it.
  void ExpectTheTwoSetsKept(const std::string& before) const {
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(File().Restore(1), SetWith(36));
    EXPECT_EQ(File().Restore(2), SetWith(24));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Rekiplus.ini", "Rekiplus.ini.lock"}));
  }

  void WriteFixture(const std::string& bytes) const {
    QFile file(dir_.filePath("Rekiplus.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  QTemporaryDir dir_;
};

TEST_F(SetFileTest, FirstStoreCreatesTheListAndTheSetsSection) {
  EXPECT_EQ(File().Store(SetWith(36)), 1);
  const ProfileFile raw = Raw();
  const std::string name = "36;3:7:12:19:25:31:44:58:77:99:";
  EXPECT_EQ(raw.ReadInteger("Secties", "Aantal", 0), 1);
  EXPECT_EQ(raw.ReadString("Secties", "1", ""), name);
  EXPECT_EQ(raw.ReadString(name, "1", "").size(), 190u);
  EXPECT_EQ(raw.ReadString(name, "2", "").size(), 190u);
  EXPECT_EQ(UnpackResults(File().ReadPacked(1)), SetWith(36));
}

TEST_F(SetFileTest, SameSetAgainKeepsItsPlaceAndGetsNewResults) {
  File().Store(SetWith(36, 1));
  File().Store(SetWith(24));
  EXPECT_EQ(File().Store(SetWith(36, 4)), 2);
  EXPECT_EQ(File().ReadCount(), 2);
  EXPECT_EQ(File().ReadNames(2), (std::vector<std::string>{"36;3:7:12:19:25:31:44:58:77:99:",
                                                           "24;3:7:12:19:25:31:44:58:77:99:"}));
  EXPECT_EQ(UnpackResults(File().ReadPacked(1)), SetWith(36, 4));
}

TEST_F(SetFileTest, MissingFileEntriesAndKeysReadAsDefaults) {
  EXPECT_EQ(File().ReadCount(), 0);
  EXPECT_TRUE(File().ReadPacked(1).a.empty());
  File().Store(SetWith(36));
  EXPECT_TRUE(File().ReadPacked(2).a.empty());
  EXPECT_EQ(File().ReadNames(3).back(), kMissingSetName);
}

TEST_F(SetFileTest, ReadsASetFileWrittenOnWindows) {
  const PackedResults packed = PackResults(SetWith(36));
  WriteFixture(
      "[secties]\r\naantal = 1\r\n1 = 36;3:7:12:19:25:31:44:58:77:99:\r\n\r\n"
      "[36;3:7:12:19:25:31:44:58:77:99:]\r\n1 = " +
      packed.a + "\r\n2=" + packed.b + "\r\n");
  EXPECT_EQ(File().ReadCount(), 1);
  EXPECT_EQ(UnpackResults(File().ReadPacked(1)), SetWith(36));
}

TEST_F(SetFileTest, DamagedCountsAreKeptWithinBounds) {
  WriteFixture("[Secties]\nAantal=2147483647\n");
  EXPECT_EQ(File().ReadCount(), SetFile::kMaxSets);
  WriteFixture("[Secties]\nAantal=-3\n");
  EXPECT_EQ(File().ReadCount(), 0);
}

// A new set that the list could never show is refused, not stored out of sight.
TEST_F(SetFileTest, FullListTakesNoNewSet) {
  WriteFixture("[Secties]\nAantal=9999\n");
  EXPECT_THROW(File().Store(SetWith(36)), WriteError);
  EXPECT_EQ(File().ReadCount(), SetFile::kMaxSets);
  EXPECT_TRUE(Raw().ReadString("36;3:7:12:19:25:31:44:58:77:99:", "1", "").empty());
}

// The count decides where a new set goes; a count that would put it in the place of a listed set
// (missing, or lower than the entries, in a file changed by hand) refuses the store, which would
// drop that set from the list.
TEST_F(SetFileTest, NewSetNeverTakesThePlaceOfAListedOne) {
  const std::string listed = "[Secties]\n1=24;1:2:3:4:5:6:7:8:9:10:\n2=25;1:2:3:4:5:6:7:8:9:10:\n";
  for (const std::string& count : {std::string(), std::string("Aantal=1\n")}) {
    WriteFixture(listed + count);
    const std::string before = Contents();
    EXPECT_THROW(File().Store(SetWith(36)), WriteError) << count;
    EXPECT_EQ(Contents(), before) << count;
    EXPECT_TRUE(File().Read().UnreadablePart().has_value()) << count;
  }
  WriteFixture(listed + "Aantal=2\n");
  EXPECT_EQ(File().Store(SetWith(36)), 3);
  EXPECT_EQ(File().ReadNames(3).back(), "36;3:7:12:19:25:31:44:58:77:99:");
  EXPECT_EQ(File().Read().UnreadablePart(), std::nullopt);
}

// Temporary files that stores killed in the middle left beside the file are removed by the next
// store, which holds the lock: no writer can still be writing them.
TEST_F(SetFileTest, StoreRemovesTheTemporaryFilesOfKilledStores) {
  File().Store(SetWith(36));
  for (const char* left : {"Rekiplus.ini.Ab3xYz", "Rekiplus.ini.000000"}) {
    QFile file(dir_.filePath(left));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Contents().data(), 100);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
  }
  File().Store(SetWith(24));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"Rekiplus.ini", "Rekiplus.ini.lock"}));
}

// A store that cannot write gives the write error and leaves the file as it was, so every set
// stored before still reads; nothing half-written stays behind.
TEST_F(SetFileTest, ReadOnlyFolderGivesTheWriteErrorAndLosesNothing) {
  File().Store(SetWith(36));
  File().Store(SetWith(24));
  const std::string before = Contents();
  {
    const testing::ReadOnlyFolder readOnly(dir_.path());
    if (!readOnly.Holds()) {
      GTEST_SKIP() << "this process can write into a read-only folder";
    }
    ExpectWriteError(File().Path(), "geen toegang", [this] { File().Store(SetWith(25)); });
    // The save itself, apart from the lock that a store takes first.
    ProfileFile raw = Raw();
    raw.WriteInteger("Secties", "Aantal", 3);
    ExpectWriteError(File().Path(), "geen toegang", [&raw] { raw.Save(); });
  }
  ExpectTheTwoSetsKept(before);
}

// A disk that fills up during a store: the write error naming the file, and the file with every
// set stored before byte for byte as it was.
TEST_F(SetFileTest, FullDiskGivesTheWriteErrorAndLosesNothing) {
  File().Store(SetWith(36));
  File().Store(SetWith(24));
  const std::string before = Contents();
  // One byte short of the file as it is: an overwrite of a set keeps the size, a new set adds.
  SetDiskSpaceForTesting(before.size() - 1);
  ExpectWriteError(File().Path(), "de schijf is vol", [this] { File().Store(SetWith(25)); });
  ExpectWriteError(File().Path(), "de schijf is vol", [this] { File().Store(SetWith(36, 4)); });
  SetDiskSpaceForTesting(std::nullopt);
  ExpectTheTwoSetsKept(before);
}

// What cannot be read is an error of its own for the readers, and a store never replaces it.
TEST_F(SetFileTest, FileThatCannotBeReadIsReportedAndNeverStoredOver) {
  const QString path = dir_.filePath("Rekiplus.ini");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  const SetFile file = File();
  const auto read = testing::WithinTimeBound([file] {
    try {
      file.Read();
    } catch (const SetFileReadError& error) {
      return std::optional<FileFault>(error.Fault());
    }
    return std::optional<FileFault>();
  });
  ASSERT_TRUE(read.has_value()) << "the read hangs";
  EXPECT_EQ(*read, FileFault::kNotRegularFile);
  EXPECT_THROW(File().ReadCount(), SetFileReadError);
  EXPECT_EQ(File().Restore(0), UnpackResults(BuiltInDefaultSet()));  // needs no file
  const auto stored = testing::WithinTimeBound([file] {
    try {
      file.Store(SetWith(36));
    } catch (const WriteError&) {
      return true;
    }
    return false;
  });
  ASSERT_TRUE(stored.has_value()) << "the store hangs";
  EXPECT_TRUE(*stored) << "no write error";
  EXPECT_TRUE(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
}

TEST_F(SetFileTest, MissingFolderGivesTheWriteError) {
  const std::string path = dir_.filePath("gone/Rekiplus.ini").toStdString();
  ExpectWriteError(path, "de map bestaat niet", [&path] { SetFile(path).Store(SetWith(36)); });
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath("gone")));
}

// The test's own configuration folder back when a test that changes it ends.
struct RestoreConfigHome {
  bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  QByteArray value = qgetenv("XDG_CONFIG_HOME");
  ~RestoreConfigHome() {
    wasSet ? qputenv("XDG_CONFIG_HOME", value) : qunsetenv("XDG_CONFIG_HOME");
  }
};

// The game's own file lies in the user's configuration folder, which a new account may not have
// yet: the first store makes it, unless it cannot be made.
TEST_F(SetFileTest, GamesOwnFolderIsMadeOnTheFirstStore) {
  const RestoreConfigHome restore;
  qputenv("XDG_CONFIG_HOME", dir_.filePath("new/config").toLocal8Bit());
  EXPECT_EQ(SetFile().Store(SetWith(36)), 1);
  EXPECT_EQ(SetFile().Restore(1), SetWith(36));
  EXPECT_TRUE(QFileInfo::exists(dir_.filePath("new/config/Rekiplus.ini")));

  ASSERT_TRUE(QDir(dir_.path()).mkdir("locked"));
  qputenv("XDG_CONFIG_HOME", dir_.filePath("locked/config").toLocal8Bit());
  {
    const testing::ReadOnlyFolder readOnly(dir_.filePath("locked"));
    if (readOnly.Holds()) {
      ExpectWriteError(SetFile().Path(), "de map bestaat niet",
                       [] { SetFile().Store(SetWith(36)); });
    }
  }
}

// A configuration folder whose name is no UTF-8 (a Latin-1 name from an older system): the game
// stores into that folder and reads from it, and makes no folder of another name.
TEST_F(SetFileTest, GamesOwnFolderWhoseNameIsNoUtf8) {
  const RestoreConfigHome restore;
  const QByteArray folder = QFile::encodeName(dir_.path()) + "/r\xe9kenen";
  qputenv("XDG_CONFIG_HOME", folder);
  EXPECT_EQ(SetFile().Store(SetWith(36)), 1);
  EXPECT_EQ(SetFile().Store(SetWith(24)), 2);
  EXPECT_EQ(SetFile().Restore(2), SetWith(24));
  struct stat status {};
  EXPECT_EQ(::stat((folder + "/Rekiplus.ini").constData(), &status), 0);
  // Qt can neither list nor remove a name that is no UTF-8.
  const auto entries =
      std::filesystem::directory_iterator(QFile::encodeName(dir_.path()).constData());
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
  std::filesystem::remove_all(folder.constData());
}

}  // namespace
}  // namespace reki
