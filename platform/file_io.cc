// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <vector>

namespace reki {
namespace {

std::optional<std::size_t>& DiskSpace() {
  static std::optional<std::size_t> space;
  return space;
}

// What stands at a path that exists, when it is not a regular file.
std::optional<FileFault> KindFault(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) {
    return FileFault::kFolder;
  }
  if (!S_ISREG(status.st_mode)) {
    return FileFault::kNotRegularFile;
  }
  return std::nullopt;
}

FileRead Refused(FileFault fault) {
  FileRead read;
  read.outcome = FileRead::Outcome::kRefused;
  read.fault = fault;
  return read;
}

bool InGroup(gid_t group) {
  if (group == ::getegid()) {
    return true;
  }
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
  const int got = ::getgroups(count, groups.data());
  return std::find(groups.begin(), groups.begin() + std::max(got, 0), group) !=
         groups.begin() + std::max(got, 0);
}

// Whether the permissions and owner of an existing file let this user replace it. Root is held
// to the same write bits as anyone: a file that was made read-only is meant to stay as it is.
// Only root can give the new file the old one's owner, so another user's file is refused to
// anyone else, even where its permissions let others write it.
std::optional<FileFault> ReplaceRefusal(const struct stat& status) {
  const uid_t user = ::geteuid();
  if (status.st_uid == user) {
    return (status.st_mode & S_IWUSR) != 0 ? std::nullopt
                                           : std::optional<FileFault>(FileFault::kReadOnly);
  }
  const mode_t writeBit = InGroup(status.st_gid) ? S_IWGRP : S_IWOTH;
  if (user != 0 || (status.st_mode & writeBit) == 0) {
    return FileFault::kOtherOwner;
  }
  return std::nullopt;
}

// "<name>.XXXXXX", six letters or digits, as the system's own temporary files are named.
constexpr std::size_t kTemporaryMarkLength = 6;
constexpr char kTemporaryMarkLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporaryNameOf(const std::string& fileName, const std::string& name) {
  if (name.size() != fileName.size() + 1 + kTemporaryMarkLength ||
      name.compare(0, fileName.size(), fileName) != 0 || name[fileName.size()] != '.') {
    return false;
  }
  const std::string_view mark(name.data() + fileName.size() + 1, kTemporaryMarkLength);
  return mark.find_first_not_of(kTemporaryMarkLetters) == std::string_view::npos;
}

bool Before(const struct timespec& time, const struct timespec& moment) {
  return time.tv_sec < moment.tv_sec ||
         (time.tv_sec == moment.tv_sec && time.tv_nsec < moment.tv_nsec);
}

// The file that a path names: a symbolic link's target, so that a linked file stays linked. A
// link that names nothing is replaced itself.
std::string FinalPath(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) {
      return resolved;
    }
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The signals that end a program at the user's word, which must not leave a new file behind.
constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

// The new file that an interrupt must remove, in storage that a signal handler may read.
volatile std::sig_atomic_t interruptsRemoveNewFile = 0;
volatile std::sig_atomic_t newFilePending = 0;
char newFilePath[PATH_MAX];

void RemoveNewFileAndEnd(int signal) {
  if (newFilePending != 0) {
    ::unlink(newFilePath);
  }
  // The signal is held while this runs; with its own action back, it ends the program on return.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Holds the interrupts back while a new file comes into being or goes, so that a handler never
// sees a file that exists without its path noted, or a path whose file is gone or renamed.
class InterruptsHeld {
 public:
  InterruptsHeld() {
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (const int signal : kInterrupts) {
      sigaddset(&interrupts, signal);
    }
    pthread_sigmask(SIG_BLOCK, &interrupts, &before_);
  }
  ~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t before_;
};

void NoteNewFile(const std::string& path) {
  if (interruptsRemoveNewFile != 0 && path.size() < sizeof newFilePath) {
    std::memcpy(newFilePath, path.c_str(), path.size() + 1);
    newFilePending = 1;
  }
}

constexpr std::size_t kTempSuffixLength = 1 + kTemporaryMarkLength;  // ".XXXXXX"

// The target's path with its name cut where the temporary suffix would make the name longer than
// the folder allows, so that a name near the limit can still be written.
std::string TempStem(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const long nameMax = ::pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
  const std::size_t limit = nameMax > 0 ? static_cast<std::size_t>(nameMax) : NAME_MAX;
  const std::size_t nameLength = target.size() - nameStart;
  if (nameLength + kTempSuffixLength <= limit || limit <= kTempSuffixLength) {
    return target;
  }
  return target.substr(0, nameStart + limit - kTempSuffixLength);
}

// A new file beside the target, removed again unless it has been renamed into the target's place.
class NewFile {
 public:
  explicit NewFile(const std::string& target) {
    std::random_device random;
    const InterruptsHeld held;
    const std::string stem = TempStem(target);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      path_ = stem + '.';
      for (std::size_t i = 0; i < kTemporaryMarkLength; ++i) {
        path_ += kTemporaryMarkLetters[random() % (sizeof kTemporaryMarkLetters - 1)];
      }
      // 0666 less the user's umask, as any new file of the user's.
      fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) {
        break;
      }
    }
    fd_ = fd;
    created_ = fd >= 0;
    error_ = created_ ? 0 : errno;
    if (created_) {
      NoteNewFile(path_);
    }
  }
  ~NewFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    const InterruptsHeld held;
    if (created_ && !renamed_) {
      ::unlink(path_.c_str());
    }
    newFilePending = 0;
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool Created() const { return created_; }
  int Error() const { return error_; }

  // Gives the new file the old one's owner and permissions (the owner first: a change of owner
  // clears some of them). Only root can give a file to another user; a file of the user's own
  // that lies in another of the user's groups keeps that group where the system lets it. A
  // failure here costs nothing but the owner or the mode.
  void TakeOwnerAndMode(const struct stat& old) const {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
        // Not root and not of that group: the file becomes the user's, as any new file.
      }
    }
    (void)::fchmod(fd_, old.st_mode & 07777);
  }

  // Writes all bytes, each write checked; false with the error kept when any fails.
  bool WriteAll(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      std::size_t chunk = bytes.size() - done;
      if (DiskSpace()) {
        if (done >= *DiskSpace()) {
          return Fail(ENOSPC);
        }
        chunk = std::min(chunk, *DiskSpace() - done);
      }
      const ssize_t written = ::write(fd_, bytes.data() + done, chunk);
      if (written < 0) {
        if (errno == EINTR) {
          continue;
        }
        return Fail(errno);
      }
      done += static_cast<std::size_t>(written);
    }
    return true;
  }

  // Syncs the file to the disk, compares its size and closes it: only a file that passes all
  // three may replace another.
  bool Finish(std::size_t expectedSize) {
    if (::fsync(fd_) != 0) {
      return Fail(errno);
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) {
      return Fail(errno);
    }
    if (static_cast<std::size_t>(status.st_size) != expectedSize) {
      return Fail(EIO);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      return Fail(errno);
    }
    return true;
  }

  bool RenameTo(const std::string& target) {
    const InterruptsHeld held;
    if (::rename(path_.c_str(), target.c_str()) != 0) {
      return Fail(errno);
    }
    renamed_ = true;
    newFilePending = 0;
    return true;
  }

 private:
  bool Fail(int error) {
    error_ = error;
    return false;
  }

  std::string path_;
  int fd_ = -1;
  int error_ = 0;
  bool created_ = false;
  bool renamed_ = false;
};

// Makes the rename itself last through a power loss. The new contents are safe already, so a
// folder that cannot be synced is no failure of the write.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    (void)::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

FileFault FaultOf(int systemError) {
  switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileFault::kNoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileFault::kNoAccess;
    case ENOENT:
    case ENOTDIR:
      return FileFault::kNoFolder;
    case EISDIR:
      return FileFault::kFolder;
    default:
      return FileFault::kFailed;
  }
}

std::string FaultText(FileFault fault) {
  switch (fault) {
    case FileFault::kFolder:
      return "het is een map";
    case FileFault::kNotRegularFile:
      return "het is geen gewoon bestand (maar een pijp of apparaat)";
    case FileFault::kTooLarge:
      return "het is te groot voor een setbestand";
    case FileFault::kNoSpace:
      return "de schijf is vol";
    case FileFault::kNoAccess:
      return "geen toegang";
    case FileFault::kReadOnly:
      return "het bestand is alleen-lezen";
    case FileFault::kOtherOwner:
      return "het bestand is van een andere gebruiker";
    case FileFault::kNoFolder:
      return "de map bestaat niet";
    case FileFault::kFailed:
      break;
  }
  return "fout van het bestandssysteem";
}

void LetFileSizeLimitFailWrites() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      ::signal(SIGXFSZ, SIG_IGN);
    }
  });
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // A look at what stands there first: opening a pipe would wait for a writer, and opening some
  // devices does something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      return FileRead{};
    }
    return Refused(FaultOf(errno));
  }
  if (const std::optional<FileFault> kind = KindFault(status)) {
    return Refused(*kind);
  }
  // Without waiting, should a pipe have taken the file's place since the look.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    return errno == ENOENT ? FileRead{} : Refused(FaultOf(errno));
  }
  FileRead read;
  if (::fstat(fd, &status) != 0) {
    read = Refused(FaultOf(errno));
  } else if (const std::optional<FileFault> kind = KindFault(status)) {
    read = Refused(*kind);
  } else if (static_cast<std::size_t>(status.st_size) > maxBytes) {
    read = Refused(FileFault::kTooLarge);
  } else {
    // Files of the system (as in /proc) tell no size, and a file may grow while it is read: the
    // limit holds for what is read.
    read.outcome = FileRead::Outcome::kRead;
    read.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    while (true) {
      if (size == read.bytes.size()) {
        if (size > maxBytes) {
          read = Refused(FileFault::kTooLarge);
          break;
        }
        read.bytes.resize(std::min(std::max<std::size_t>(2 * size, 4096), maxBytes + 1));
      }
      const ssize_t got = ::read(fd, read.bytes.data() + size, read.bytes.size() - size);
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got < 0) {
        read = Refused(FaultOf(errno));
        break;
      }
      if (got == 0) {
        read.bytes.resize(size);
        break;
      }
      size += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  return read;
}

std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes,
                                     const std::function<void()>& beforeReplace) {
  if (path.empty()) {
    return FileFault::kNoFolder;
  }
  const std::string target = FinalPath(path);
  struct stat status {};
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (exists) {
    // Renaming over a device or a pipe would put a file in its place; a folder cannot be.
    if (const std::optional<FileFault> kind = KindFault(status)) {
      return kind;
    }
    if (const std::optional<FileFault> refusal = ReplaceRefusal(status)) {
      return refusal;
    }
  } else if (errno != ENOENT) {
    return FaultOf(errno);
  }
  LetFileSizeLimitFailWrites();
  NewFile file(target);
  if (!file.Created()) {
    // A folder that is there and yet takes no new file (as /proc) is no missing folder.
    struct stat folder {};
    const bool folderExists =
        ::stat(FolderOf(target).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    return file.Error() == ENOENT && folderExists ? FileFault::kNoAccess : FaultOf(file.Error());
  }
  if (exists) {
    file.TakeOwnerAndMode(status);
  }
  if (!file.WriteAll(bytes) || !file.Finish(bytes.size())) {
    return FaultOf(file.Error());
  }
  if (beforeReplace) {
    beforeReplace();
  }
  if (!file.RenameTo(target)) {
    return FaultOf(file.Error());
  }
  SyncFolder(FolderOf(target));
  return std::nullopt;
}

void RemoveStaleTemporaryFiles(const std::string& path, const struct timespec& before) {
  const std::string target = FinalPath(path);
  const std::string folder = FolderOf(target);
  // Named as NewFile names them, after a name cut short near the folder's limit.
  const std::string fileName = NameOf(TempStem(target));
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) {
    return;
  }
  while (const struct dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryNameOf(fileName, name)) {
      continue;
    }
    const std::string temporary = folder + '/' + name;
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        Before(status.st_mtim, before)) {
      (void)::unlink(temporary.c_str());
    }
  }
  ::closedir(entries);
}

struct timespec FileClockNow() {
  // The system stamps a file's times from its coarse clock, which may lag the precise one: a file
  // written after this moment never looks older than it.
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

void RemoveNewFileOnInterrupt() {
  interruptsRemoveNewFile = 1;
  for (const int signal : kInterrupts) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
      continue;  // as under nohup
    }
    action = {};
    action.sa_handler = RemoveNewFileAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int held : kInterrupts) {
      sigaddset(&action.sa_mask, held);
    }
    ::sigaction(signal, &action, nullptr);
  }
}

void SetDiskSpaceForTesting(std::optional<std::size_t> bytes) {
  DiskSpace() = bytes;
}

}  // namespace reki
