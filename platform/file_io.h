// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files read and written so that a hostile or failing file system can neither hang the
// program, nor make it read without bound, nor lose a file that was there before.
//
// Reading takes regular files only: a pipe, a device or a folder in the file's place is refused
// without being opened for more than a look (a pipe's open would wait for a writer, a device such
// as /dev/zero never ends), and so is a file larger than the caller's limit.
//
// Writing never touches the old file until the new contents are known to be on the disk: they go
// to a new file beside it, every write is checked, the file is synced and its size compared, and
// only then does one rename put it in the old one's place. On any failure the old file stays as it
// was and the new one is removed. No library's buffering stands between the checks and the disk.
// Paths are the system's bytes, so any file name the system allows can be named.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace reki {

// Why a file could not be read or written.
enum class FileFault {
  kFolder,          // a folder stands where the file should be
  kNotRegularFile,  // a pipe, device or socket stands there
  kTooLarge,        // larger than the reader's limit
  kNoSpace,         // the disk or the user's share of it is full, or the file size limit is reached
  kNoAccess,        // no permission, or a read-only file system
  kReadOnly,        // the file is there but its permissions let this user not write it
  kOtherOwner,      // the file belongs to another user, whom a new file could not keep as owner
  kNoFolder,        // the folder that should hold the file does not exist
  kFailed,          // any other failure of the system (an input/output error, ...)
};

// The fault that an error number of the system stands for.
FileFault FaultOf(int systemError);

// Why a file failed, in Dutch, to follow "kan ... niet lezen: " or "kan niet schrijven naar ...: ".
std::string FaultText(FileFault fault);

struct FileRead {
  enum class Outcome { kRead, kMissing, kRefused };
  Outcome outcome = Outcome::kMissing;
  FileFault fault = FileFault::kFailed;  // why, when refused
  std::string bytes;                     // the contents, when read
};

// Reads the whole regular file at path, of at most maxBytes. A path that names nothing (or lies
// in a folder that does not exist) is missing.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Makes bytes the contents of the file at path, as described above. A path that is a symbolic
// link replaces the file that the link names, so the link stays. The new file keeps the old one's
// permissions and owner. An old file that its permissions keep this user from writing (also when
// the user is root, who may write anything: a file made read-only is meant to stay as it is), or
// that belongs to another user, is refused and left alone: replacing it would make it the user's
// own. A file size limit (ulimit -f) makes the write fail as a full disk does, instead of ending
// the program. beforeReplace runs when the new file is complete, just before the rename (tests
// interrupt a save there); what it throws leaves the old file whole and passes on. Nothing on
// success, else why it failed.
std::optional<FileFault> ReplaceFile(const std::string& path, std::string_view bytes,
                                     const std::function<void()>& beforeReplace = {});

// The system ends a process that writes beyond its file size limit (ulimit -f) unless that signal
// is ignored; ignored, the write fails and is reported as a full disk. ReplaceFile sees to this
// itself; a program that writes other files (its standard output) calls it at its start. A
// handler that the program set up itself is left in place.
void LetFileSizeLimitFailWrites();

// Removes the temporary files that ReplaceFile left beside the file at path when its process was
// killed in the middle of a save: those last changed before `before`. Only a caller that keeps
// every other writer of the file out (holds its lock) may do this, with `before` the moment it got
// the lock: any temporary file older than that belongs to a writer that has ended. Nothing else
// is touched, and a file that cannot be removed is left as it is.
void RemoveStaleTemporaryFiles(const std::string& path, const struct timespec& before);

// The moment to give RemoveStaleTemporaryFiles, taken by the clock that stamps the files' times.
struct timespec FileClockNow();

// For programs that the user may end while they write (Ctrl+C, a closed terminal, a kill): from
// now on SIGINT, SIGTERM and SIGHUP first remove the new file that ReplaceFile is writing, then end
// the program as they would have. A signal that the program was started to ignore stays ignored.
void RemoveNewFileOnInterrupt();

// A full disk for tests: while set, every file that ReplaceFile writes fails with "no space" as
// soon as it would grow beyond the given number of bytes. Nothing: the disk as it is.
void SetDiskSpaceForTesting(std::optional<std::size_t> bytes);

}  // namespace reki
