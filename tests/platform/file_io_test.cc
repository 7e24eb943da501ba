// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "tests/support/scratch_folder.h"
#include "tests/support/time_bound.h"

namespace reki {
namespace {

using testing::WithinTimeBound;
namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void TearDown() override { SetDiskSpaceForTesting(std::nullopt); }

  std::string Path(const std::string& name) const { return folder_.Path(name); }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  std::set<std::string> Entries() const { return folder_.Entries(); }

  reki::testing::ScratchFolder folder_{"rekiplus-file-io"};
};

// 3,000 bytes, another text than any old file of these tests.
const std::string kNewContents(3000, 'n');

struct ReadCase {
  const char* name;                              // of the file to read, in the test's folder
  std::function<void(const std::string&)> make;  // puts it there
  FileRead::Outcome outcome;
  FileFault fault;
};

TEST_F(FileIoTest, ReadTakesRegularFilesAndEndsAtOnceOnAnythingElse) {
  constexpr std::size_t kLimit = 32 * 1024 * 1024;
  using Outcome = FileRead::Outcome;
  const auto nothing = [](const std::string&) {};
  const ReadCase cases[] = {
      {"absent.ini", nothing, Outcome::kMissing, {}},
      {"no/such.ini", nothing, Outcome::kMissing, {}},
      {"pipe.ini", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, Outcome::kRefused,
       FileFault::kNotRegularFile},
      {"folder.ini", [](const std::string& path) { fs::create_directory(path); }, Outcome::kRefused,
       FileFault::kFolder},
      {"zero.ini", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
       Outcome::kRefused, FileFault::kNotRegularFile},
      {"large.ini",
       [](const std::string& path) {
         Write(path, "");
         fs::resize_file(path, 50 * 1024 * 1024);
       },
       Outcome::kRefused, FileFault::kTooLarge},
  };
  for (const ReadCase& c : cases) {
    const std::string path = Path(c.name);
    c.make(path);
    const std::optional<FileRead> read =
        WithinTimeBound([path] { return ReadRegularFile(path, kLimit); });
    ASSERT_TRUE(read.has_value()) << c.name << " hangs";
    EXPECT_EQ(read->outcome, c.outcome) << c.name;
    if (c.outcome == Outcome::kRefused) {
      EXPECT_EQ(read->fault, c.fault) << c.name;
    }
    EXPECT_TRUE(read->bytes.empty()) << c.name;
  }

  Write(Path("sets.ini"), std::string("[S]\r\nk=\xff\0v\r\n", 12));
  const FileRead read = ReadRegularFile(Path("sets.ini"), kLimit);
  EXPECT_EQ(read.outcome, Outcome::kRead);
  EXPECT_EQ(read.bytes, std::string("[S]\r\nk=\xff\0v\r\n", 12));
}

// Files of the system tell no size (0) and may be longer than the limit all the same.
TEST_F(FileIoTest, LimitHoldsForWhatIsReadNotForTheSizeAFileTells) {
  ASSERT_EQ(fs::file_size("/proc/self/maps"), 0u);
  const FileRead whole = ReadRegularFile("/proc/self/maps", 1 << 20);
  ASSERT_EQ(whole.outcome, FileRead::Outcome::kRead);
  EXPECT_GT(whole.bytes.size(), 100u);
  const FileRead cut = ReadRegularFile("/proc/self/maps", 100);
  EXPECT_EQ(cut.outcome, FileRead::Outcome::kRefused);
  EXPECT_EQ(cut.fault, FileFault::kTooLarge);
}

TEST_F(FileIoTest, ReplaceWritesExactlyKeepingTheModeAndTheLink) {
  const std::string bytes("a\0\xff\r\n", 5);
  ASSERT_EQ(ReplaceFile(Path("new.ini"), bytes), std::nullopt);
  EXPECT_EQ(Contents(Path("new.ini")), bytes);

  Write(Path("old.ini"), "old");
  fs::permissions(Path("old.ini"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(ReplaceFile(Path("old.ini"), kNewContents), std::nullopt);
  EXPECT_EQ(Contents(Path("old.ini")), kNewContents);
  EXPECT_EQ(fs::status(Path("old.ini")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A set file kept elsewhere and linked into place stays linked.
  fs::create_symlink(Path("old.ini"), Path("link.ini"));
  ASSERT_EQ(ReplaceFile(Path("link.ini"), "via the link"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(Path("link.ini")));
  EXPECT_EQ(Contents(Path("old.ini")), "via the link");
  EXPECT_EQ(Entries(), (std::set<std::string>{"link.ini", "new.ini", "old.ini"}));
}

// A disk that fills up at any moment of the write: the old file stays byte for byte, the new one
// is gone, and the failure is reported as a full disk.
TEST_F(FileIoTest, FullDiskLeavesTheOldFileWholeAndNothingElse) {
  const std::string old = "[Secties]\r\nAantal=1\r\n";
  Write(Path("sets.ini"), old);
  for (const std::size_t space :
       {std::size_t{0}, std::size_t{1}, std::size_t{2048}, kNewContents.size() - 1}) {
    SetDiskSpaceForTesting(space);
    EXPECT_EQ(ReplaceFile(Path("sets.ini"), kNewContents), FileFault::kNoSpace) << space;
    EXPECT_EQ(Contents(Path("sets.ini")), old) << space;
    EXPECT_EQ(Entries(), std::set<std::string>{"sets.ini"}) << space;
    EXPECT_EQ(ReplaceFile(Path("first.ini"), kNewContents), FileFault::kNoSpace) << space;
    EXPECT_FALSE(fs::exists(Path("first.ini"))) << space;
  }
  SetDiskSpaceForTesting(kNewContents.size());
  EXPECT_EQ(ReplaceFile(Path("sets.ini"), kNewContents), std::nullopt);
  EXPECT_EQ(Contents(Path("sets.ini")), kNewContents);
}

// The same with the system's own limit: a child process whose files may not grow beyond 1,000
// bytes (RLIMIT_FSIZE), as on a disk with that much room left. The system's signal for a write
// beyond the limit, which would end the process, is left as it is: the file layer deals with it.
TEST_F(FileIoTest, FileSizeLimitOfTheProcessLeavesTheOldFileWhole) {
  const std::string old(500, 'o');
  Write(Path("sets.ini"), old);
  const std::string path = Path("sets.ini");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::optional<FileFault> fault = ReplaceFile(path, kNewContents);
    ::_exit(fault == FileFault::kNoSpace ? 0 : fault ? 2 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: another fault, 3: written";
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(Entries(), std::set<std::string>{"sets.ini"});
}

struct PermissionCase {
  const char* name;
  fs::perms mode;
  bool otherOwner;  // owned by "nobody" instead of this user
  std::optional<FileFault> fault;
};

// A file that its permissions keep from being written, root too, or that belongs to another user
// (whom only root can keep as its owner) is refused and stays as it was; root replaces a file of
// another user that lets others write it, and the file keeps its owner.
TEST_F(FileIoTest, ReplaceRespectsTheFilesWritePermissionAndOwner) {
  using fs::perms;
  const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
  const perms ownerWrites = readOnly | perms::owner_write;
  const perms allWrite = ownerWrites | perms::group_write | perms::others_write;
  const bool root = ::geteuid() == 0;
  const PermissionCase cases[] = {
      {"own.ini", ownerWrites, false, std::nullopt},
      {"read-only.ini", readOnly, false, FileFault::kReadOnly},
      {"foreign.ini", ownerWrites, true, FileFault::kOtherOwner},
      {"foreign-shared.ini", allWrite, true,
       root ? std::nullopt : std::optional<FileFault>(FileFault::kOtherOwner)},
  };
  constexpr uid_t kNobody = 65534;
  for (const PermissionCase& c : cases) {
    const std::string path = Path(c.name);
    Write(path, "old");
    if (c.otherOwner && ::chown(path.c_str(), kNobody, kNobody) != 0) {
      std::printf("%s: not tried, only root can give a file to another user\n", c.name);
      continue;
    }
    fs::permissions(path, c.mode);
    const std::set<std::string> before = Entries();
    EXPECT_EQ(ReplaceFile(path, kNewContents), c.fault) << c.name;
    EXPECT_EQ(Contents(path), c.fault ? "old" : kNewContents) << c.name;
    EXPECT_EQ(fs::status(path).permissions(), c.mode) << c.name;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, c.otherOwner ? kNobody : ::geteuid()) << c.name;
    EXPECT_EQ(Entries(), before) << c.name << ": nothing beside it";
  }
}

// Temporary files that killed saves left beside a file: those of this file older than the given
// moment go, and nothing else.
TEST_F(FileIoTest, StaleTemporaryFilesOfTheFileAreRemovedAndNothingElse) {
  const auto age = [this](const std::string& name, int seconds) {
    Write(Path(name), "x");
    const struct timespec now = FileClockNow();
    const struct timespec times[2] = {{now.tv_sec + seconds, now.tv_nsec},
                                      {now.tv_sec + seconds, now.tv_nsec}};
    ::utimensat(AT_FDCWD, Path(name).c_str(), times, 0);
  };
  age("sets.ini", -3600);
  age("sets.ini.lock", -3600);
  age("sets.ini.Ab3xYz", -3600);   // stale
  age("sets.ini.QQQQQQ", -1);      // stale
  age("sets.ini.new123", 3600);    // changed after the moment: a writer may still hold it
  age("sets.ini.Ab3xY", -3600);    // not the name of a temporary file
  age("sets.ini.Ab3xYz7", -3600);  // nor this
  age("sets.ini.Ab-xYz", -3600);   // nor this
  age("other.ini.Ab3xYz", -3600);  // another file's
  fs::create_directory(Path("sets.ini.FOLDER"));
  RemoveStaleTemporaryFiles(Path("sets.ini"), FileClockNow());
  EXPECT_EQ(Entries(),
            (std::set<std::string>{"sets.ini", "sets.ini.lock", "sets.ini.new123", "sets.ini.Ab3xY",
                                   "sets.ini.Ab3xYz7", "sets.ini.Ab-xYz", "other.ini.Ab3xYz",
                                   "sets.ini.FOLDER"}));
}

// Names up to the folder's limit of 255 bytes are written, though the new file's name adds 7 to
// them; a longer one is refused and leaves nothing.
TEST_F(FileIoTest, NamesUpToTheLimitAreWritten) {
  for (const std::size_t length : {248, 249, 254, 255}) {
    const std::string name(length - 4, 'w');
    const std::string path = Path(name + ".pdf");
    EXPECT_EQ(ReplaceFile(path, kNewContents), std::nullopt) << length;
    EXPECT_EQ(ReplaceFile(path, kNewContents + "!"), std::nullopt) << length;
    EXPECT_EQ(Contents(path), kNewContents + "!") << length;
    EXPECT_EQ(Entries(), std::set<std::string>{name + ".pdf"}) << length;
    fs::remove(path);
  }
  EXPECT_NE(ReplaceFile(Path(std::string(256, 'w')), kNewContents), std::nullopt);
  EXPECT_TRUE(Entries().empty());
}

// Runs work in a child process and gives its wait status; the child ends with status 0 after it.
int InChild(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    work();
    ::_exit(0);
  }
  int status = -1;
  EXPECT_GT(child, 0);
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  return status;
}

// Ctrl+C, a closed terminal or a kill while the new file is written: the new file goes with the
// program, which the signal still ends, and the old file stays as it was.
TEST_F(FileIoTest, InterruptDuringTheWriteRemovesTheNewFile) {
  const std::string path = Path("werkblad.pdf");
  const std::string old = "the earlier sheet";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Write(path, old);
    const int status = InChild([&path, signal] {
      RemoveNewFileOnInterrupt();
      ReplaceFile(path, kNewContents, [signal] { ::kill(::getpid(), signal); });
    });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
        << ::strsignal(signal) << ": wait status " << status;
    EXPECT_EQ(Contents(path), old) << ::strsignal(signal);
    EXPECT_EQ(Entries(), std::set<std::string>{"werkblad.pdf"}) << ::strsignal(signal);
  }
}

// Started to ignore the hangup (as under nohup), the program goes on writing when the terminal
// closes.
TEST_F(FileIoTest, InterruptThatTheProgramIgnoresLetsTheWriteFinish) {
  const std::string path = Path("werkblad.pdf");
  const int status = InChild([&path] {
    ::signal(SIGHUP, SIG_IGN);
    RemoveNewFileOnInterrupt();
    const bool written =
        !ReplaceFile(path, kNewContents, [] { ::kill(::getpid(), SIGHUP); }).has_value();
    ::_exit(written ? 0 : 1);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  EXPECT_EQ(Contents(path), kNewContents);
  EXPECT_EQ(Entries(), std::set<std::string>{"werkblad.pdf"});
}

// Renaming over a device or a pipe would put a file in its place, and opening a pipe would wait;
// a file of the system cannot be replaced. Each is refused and stays as it was.
TEST_F(FileIoTest, ReplaceRefusesWhatIsNoRegularFileAndEndsAtOnce) {
  ::mkfifo(Path("pipe.pdf").c_str(), 0600);
  fs::create_directory(Path("folder.pdf"));
  const std::string version = Contents("/proc/version");
  const std::pair<std::string, std::optional<FileFault>> cases[] = {
      {"/dev/full", FileFault::kNotRegularFile},
      {Path("pipe.pdf"), FileFault::kNotRegularFile},
      {Path("folder.pdf"), FileFault::kFolder},
      {Path("no/such/folder.pdf"), FileFault::kNoFolder},
  };
  for (const auto& [path, fault] : cases) {
    const std::string target = path;
    const auto written = WithinTimeBound([target] { return ReplaceFile(target, kNewContents); });
    ASSERT_TRUE(written.has_value()) << path << " hangs";
    EXPECT_EQ(*written, fault) << path;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_TRUE(fs::is_fifo(Path("pipe.pdf")));
  EXPECT_NE(ReplaceFile("/proc/version", kNewContents), std::nullopt);
  EXPECT_EQ(Contents("/proc/version"), version);
  EXPECT_EQ(Entries(), (std::set<std::string>{"folder.pdf", "pipe.pdf"}));
  EXPECT_TRUE(fs::is_empty(Path("folder.pdf")));
}

}  // namespace
}  // namespace reki
