// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The set file under faults and load, from the outside: other processes store sets while they are
// killed at random moments, or two of them store at the same time. Each stores through the game's
// own SetFile (the helper store_sets) and reports every save that had finished.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sets/set_file.h"
#include "tests/sets/stress_sets.h"

extern char** environ;

namespace reki {
namespace {

using testing::StressSet;

// A running store_sets, its output going to a file.
class Writer {
 public:
  // The arguments of store_sets (see there); the output goes to the file `output`.
  Writer(const QString& setFile, int writer, std::int64_t first, std::int64_t count, int holdMs,
         int pauseMs, const QString& output)
      : output_(output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, QFile::encodeName(output).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string args[] = {STORE_SETS_PATH,        QFile::encodeName(setFile).toStdString(),
                                std::to_string(writer), std::to_string(first),
                                std::to_string(count),  std::to_string(holdMs),
                                std::to_string(pauseMs)};
    std::vector<char*> argv;
    for (const std::string& arg : args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    spawned_ = posix_spawn(&pid_, STORE_SETS_PATH, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Writer() {
    if (spawned_ && !reaped_) {
      Kill();
    }
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool Spawned() const { return spawned_; }

  // Waits until it has begun its first store, however slowly a loaded machine starts it; false
  // when it has not within a generous bound.
  bool WaitUntilStoring() const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
      QFile file(output_);
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains("store ")) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  // Kills it at once and waits for it. False when it had ended by itself before.
  bool Kill() {
    kill(pid_, SIGKILL);
    return Wait() == -SIGKILL;
  }

  // Its exit status, or minus the signal that ended it. Waits, so that no writer outlives the
  // round or test that started it; a writer that has not ended within a generous bound (it would
  // hang on the file's lock) is killed, and its status tells so.
  int Wait() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

  // The indexes of the sets whose store had finished, and whether a store was under way.
  struct Report {
    std::vector<std::int64_t> stored;
    bool killedWhileStoring = false;
  };
  Report Read() const {
    QFile file(output_);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Report report;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.startsWith("stored ")) {
        report.stored.push_back(line.mid(7).toLongLong());
        report.killedWhileStoring = false;
      } else if (line.startsWith("store ")) {
        report.killedWhileStoring = true;
      }
    }
    return report;
  }

 private:
  QString output_;
  pid_t pid_ = 0;
  bool spawned_ = false;
  bool reaped_ = false;
};

class SetFileLoadTest : public ::testing::Test {
 protected:
  QString SetFilePath() const { return dir_.filePath("Rekiplus.ini"); }
  QString OutputPath(int n) const { return dir_.filePath(QStringLiteral("out%1.txt").arg(n)); }

  // The file reads as a whole: every listed entry is one of the sets that a writer may have
  // stored, restores exactly, and is listed once; every set reported stored is among them.
  void ExpectFileHolds(const std::map<std::string, GradedSet>& reported,
                       const std::map<std::string, GradedSet>& mayHaveStored) const {
    const SetFile file(SetFilePath().toStdString());
    const int count = file.ReadCount();
    const std::vector<std::string> names = file.ReadNames(count);
    std::set<std::string> listed;
    for (int k = 1; k <= count; ++k) {
      const std::string& name = names[k - 1];
      ASSERT_TRUE(listed.insert(name).second) << "entry " << k << " again: " << name;
      const auto expected = mayHaveStored.find(name);
      ASSERT_NE(expected, mayHaveStored.end()) << "entry " << k << " unknown: " << name;
      ASSERT_EQ(file.Restore(k), expected->second) << "entry " << k << ": " << name;
    }
    for (const auto& [name, set] : reported) {
      ASSERT_TRUE(listed.count(name)) << "lost: " << name;
    }
  }

  // The files in the folder besides the set file, its lock file and the writers' output.
  QStringList Leftovers() const {
    QStringList leftovers;
    for (const QString& entry : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden)) {
      if (entry != "Rekiplus.ini" && entry != "Rekiplus.ini.lock" && !entry.startsWith("out")) {
        leftovers.append(entry);
      }
    }
    return leftovers;
  }

  struct KillFigures {
    int kills = 0;
    int killedWhileStoring = 0;
    std::size_t setsStored = 0;
    int temporaryFilesLeft = 0;
  };

  // Kills a writer `rounds` times at a random moment of its work (counted from its first store,
  // so that a slow start on a loaded machine does not turn kills into kills before any store);
  // after each kill the file must still hold every set whose save had finished, and the next
  // writer goes on from there. At the end a store of this process must get the lock at once,
  // whatever moment the last kill met. The moments come from a fixed seed, so that every run
  // tries the same ones.
  void KillWritersWhileTheyStore(int rounds, KillFigures& figures) {
    std::uniform_int_distribution<int> lifetimeMs(0, 60);
    std::map<std::string, GradedSet> reported;
    std::map<std::string, GradedSet> mayHaveStored;
    std::int64_t next = 0;
    for (int round = 0; round < rounds; ++round) {
      // Every other writer lingers a little at the moment before its new file replaces the old.
      Writer writer(SetFilePath(), 0, next, 0, round % 2 * 3, 0, OutputPath(0));
      ASSERT_TRUE(writer.Spawned());
      ASSERT_TRUE(writer.WaitUntilStoring())
          << "the writer never began to store in round " << round;
      const int lifetime = lifetimeMs(random_);
      std::this_thread::sleep_for(std::chrono::milliseconds(lifetime));
      ASSERT_TRUE(writer.Kill()) << "the writer ended by itself in round " << round;
      const Writer::Report report = writer.Read();
      ++figures.kills;
      figures.killedWhileStoring += report.killedWhileStoring;
      for (const std::int64_t index : report.stored) {
        const GradedSet set = StressSet(0, index);
        reported.emplace(SetNaam(set.numbers, set.target), set);
        next = std::max(next, index + 1);
      }
      // The store under way at the kill may or may not have finished.
      const GradedSet inFlight = StressSet(0, next);
      mayHaveStored.emplace(SetNaam(inFlight.numbers, inFlight.target), inFlight);
      mayHaveStored.insert(reported.begin(), reported.end());
      ExpectFileHolds(reported, mayHaveStored);
      if (HasFatalFailure()) {
        ADD_FAILURE() << "after round " << round << ", killed at " << lifetime << " ms";
        return;
      }
      ++next;  // the set that may be half-stored is not tried again
    }
    figures.setsStored += reported.size();

    // A kill in the instant between naming the new file and renaming it over the old one leaves
    // that file (Rekiplus.ini.XXXXXX) behind; nothing reads it, and the next store removes it.
    for (const QString& entry : Leftovers()) {
      EXPECT_TRUE(QRegularExpression("^Rekiplus\\.ini\\.\\w{6}$").match(entry).hasMatch())
          << entry.toStdString();
      ++figures.temporaryFilesLeft;
    }

    const GradedSet last = StressSet(3, 0);
    SetFile(SetFilePath().toStdString()).Store(last);
    reported.emplace(SetNaam(last.numbers, last.target), last);
    mayHaveStored.insert(reported.begin(), reported.end());
    ExpectFileHolds(reported, mayHaveStored);
    EXPECT_EQ(Leftovers(), QStringList()) << "temporary files older than the last store";
  }

  // Several series of kills, each on a new file, so that the file stays small and the checks
  // quick however many kills there are.
  void KillWritersInSeries(int series, int roundsEach) {
    KillFigures figures;
    for (int n = 0; n < series && !HasFailure(); ++n) {
      for (const QString& entry : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden)) {
        QFile::remove(dir_.filePath(entry));
      }
      KillWritersWhileTheyStore(roundsEach, figures);
    }
    std::printf(
        "%d kills, %d of them during a store; %zu sets stored; %d temporary files left after the "
        "kills, none after the next store\n",
        figures.kills, figures.killedWhileStoring, figures.setsStored, figures.temporaryFilesLeft);
    // Kills that never met a store, or writers that never got on, would prove nothing.
    EXPECT_GT(figures.killedWhileStoring, figures.kills / 4);
    EXPECT_GT(figures.setsStored, static_cast<std::size_t>(figures.kills / 4));
  }

  QTemporaryDir dir_;
  std::mt19937 random_{20240611};
};

TEST_F(SetFileLoadTest, KilledWriterLosesNoFinishedSave) {
  KillWritersInSeries(1, 25);
}

// Each store lingers 10 ms between reading the file and replacing it: without the lock, or
// without reading the file again under it, the other writer's sets of that moment would be lost.
TEST_F(SetFileLoadTest, TwoWritersAtTheSameTimeBothEndUpInTheFile) {
  constexpr int kSetsEach = 12;
  Writer first(SetFilePath(), 1, 0, kSetsEach, 10, 10, OutputPath(1));
  Writer second(SetFilePath(), 2, 0, kSetsEach, 10, 10, OutputPath(2));
  ASSERT_TRUE(first.Spawned() && second.Spawned());
  ASSERT_EQ(first.Wait(), 0);
  ASSERT_EQ(second.Wait(), 0);

  std::map<std::string, GradedSet> stored;
  for (const int writer : {1, 2}) {
    const Writer::Report report = (writer == 1 ? first : second).Read();
    EXPECT_EQ(report.stored.size(), kSetsEach + (kSetsEach - 1) / 2);  // with the repeats
    for (const std::int64_t index : report.stored) {
      const GradedSet set = StressSet(writer, index);
      stored.emplace(SetNaam(set.numbers, set.target), set);
    }
  }
  ASSERT_EQ(stored.size(), 2u * kSetsEach);
  EXPECT_EQ(SetFile(SetFilePath().toStdString()).ReadCount(), 2 * kSetsEach);
  ExpectFileHolds(stored, stored);
  EXPECT_EQ(Leftovers(), QStringList());
  // How often the list changes from one writer's sets to the other's: how much they overlapped.
  // (A writer's sets end in its own last number, "83:" or "84:".)
  const std::vector<std::string> names =
      SetFile(SetFilePath().toStdString()).ReadNames(2 * kSetsEach);
  const auto writerOf = [](const std::string& name) { return name.substr(name.size() - 3); };
  int changes = 0;
  for (std::size_t k = 1; k < names.size(); ++k) {
    changes += writerOf(names[k]) != writerOf(names[k - 1]);
  }
  std::printf("the list changes writer %d times\n", changes);
}

// Runs store_sets to store one set (index `index` of writer 4) in a process whose files may not
// grow beyond `limit` bytes (RLIMIT_FSIZE), as on a disk with that much room left; its exit status
// and what it wrote to its error stream.
std::pair<int, QByteArray> StoreWithFileSizeLimit(const QString& setFile, int index, rlim_t limit,
                                                  const QString& errors) {
  // Everything the child needs is made before the fork.
  const QByteArray file = QFile::encodeName(setFile);
  const QByteArray errorFile = QFile::encodeName(errors);
  const std::string first = std::to_string(index);
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(errorFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    const rlimit fileSize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    execl(STORE_SETS_PATH, STORE_SETS_PATH, file.constData(), "4", first.c_str(), "1", nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  QFile output(errors);
  output.open(QIODevice::ReadOnly);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output.readAll()};
}

// A full disk, made by the system's own limit on a file's size: the store fails with the write
// error and the file keeps every set stored before, byte for byte. With room enough it succeeds.
// The system's signal for a write beyond the limit is left as it is: the program deals with it.
TEST_F(SetFileLoadTest, StoreBeyondTheFileSizeLimitFailsAndLosesNothing) {
  std::map<std::string, GradedSet> stored;
  for (int index = 0; index < 20; ++index) {
    const GradedSet set = StressSet(4, index);
    SetFile(SetFilePath().toStdString()).Store(set);
    stored.emplace(SetNaam(set.numbers, set.target), set);
  }
  QFile file(SetFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();

  const auto [status, errors] =
      StoreWithFileSizeLimit(SetFilePath(), 20, before.size() + 100, OutputPath(0));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(errors.toStdString(), "store_sets: Kan niet schrijven naar " +
                                      SetFilePath().toStdString() + ": de schijf is vol\n");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  file.close();
  ExpectFileHolds(stored, stored);
  EXPECT_EQ(Leftovers(), QStringList());

  EXPECT_EQ(StoreWithFileSizeLimit(SetFilePath(), 20, before.size() + 10000, OutputPath(0)).first,
            0);
  EXPECT_EQ(SetFile(SetFilePath().toStdString()).Restore(21), StressSet(4, 20));
}

// Many more kills: the label "long" leaves it out of ./dev.sh test-quick.
TEST_F(SetFileLoadTest, LongKilledWriterLosesNoFinishedSave) {
  KillWritersInSeries(20, 25);
}

}  // namespace
}  // namespace reki
