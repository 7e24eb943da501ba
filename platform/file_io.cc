// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

namespace reki {
namespace {

std::optional<std::size_t>& DiskSpace() {
  static std::optional<std::size_t> space;
  return space;
}

FileFault FaultOf(int error) {
  switch (error) {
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

constexpr std::size_t kTempSuffixLength = 7;  // ".XXXXXX"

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
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    const InterruptsHeld held;
    const std::string stem = TempStem(target);
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      // "<name>.XXXXXX", six letters or digits, as the system's own temporary files are named.
      path_ = stem + '.';
      for (int i = 0; i < 6; ++i) {
        path_ += kLetters[random() % (sizeof kLetters - 1)];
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

  // Gives the new file the old one's permissions. A failure here costs nothing but the mode.
  void TakeMode(mode_t mode) const { (void)::fchmod(fd_, mode); }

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
  } else if (errno != ENOENT) {
    return FaultOf(errno);
  }
  NewFile file(target);
  if (!file.Created()) {
    // A folder that is there and yet takes no new file (as /proc) is no missing folder.
    struct stat folder {};
    const bool folderExists =
        ::stat(FolderOf(target).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    return file.Error() == ENOENT && folderExists ? FileFault::kNoAccess : FaultOf(file.Error());
  }
  if (exists) {
    file.TakeMode(status.st_mode & 07777);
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
