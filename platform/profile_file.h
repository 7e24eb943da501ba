// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files ("ini" files) with the behaviour of Windows' profile service, on which the set
// file was designed:
// - section and key names compare without regard to case;
// - values come back exactly as written (texts holding blanks, ';', ':' or '#' inside them are
//   neither cut, quoted nor taken as comments; only whole lines that begin with ';' or '#' are
//   comments); a text is read up to 1023 characters;
// - files written on Windows (CRLF line ends, blanks around '=') read the same as our own, and
//   ours are written with CRLF and "key=value", as Windows writes them;
// - a missing file, section or key reads as the default;
// - a save changes only the lines written: comments and the layout of the other lines stay.
// Saving replaces the file atomically and only with contents that are known to be on the disk: a
// crash, a power loss or a full disk during a save leaves the previous file whole. A file that
// is not a regular file or is larger than kMaxFileSize is not read (nothing can hang on a pipe or
// read without end from a device) and is never overwritten. ProfileLock serialises
// read-modify-write cycles of several processes.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace reki {

class ProfileFile {
 public:
  // Far above any profile file of ours (the set file with the most sets it may hold is 4.6 MB).
  static constexpr std::size_t kMaxFileSize = std::size_t{32} * 1024 * 1024;

  // Reads the file at path; a missing file reads as empty, and so does one that cannot be read,
  // whose ReadFault says why.
  explicit ProfileFile(std::filesystem::path path);
  ~ProfileFile();
  ProfileFile(ProfileFile&&) noexcept;
  ProfileFile& operator=(ProfileFile&&) noexcept;

  const std::filesystem::path& Path() const { return path_; }

  // Why the file could not be read; nothing when it was read or is missing.
  std::optional<FileFault> ReadFault() const { return readFault_; }

  // What of a file that was read could not be taken in (a line that is no section, key or
  // comment; everything from a NUL byte on, as in a UTF-16 text), in Dutch; nothing when all of
  // it was. The readers answer from the rest, and a save refuses: it would drop that part.
  const std::optional<std::string>& UnreadablePart() const { return unreadablePart_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // A text longer than two characters that begins with "0x" or "0X" is read as hexadecimal, any
  // other as decimal ("$10" too, so it is no number); a text that is no number gives the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

  // Writes the whole file atomically. Throws WriteError naming the file and the reason when it
  // cannot be written, when it could not be read or only in part (saving would then lose what it
  // held), and when the new file would be larger than kMaxFileSize (no reader would take it).
  void Save() const;

  // Throws the WriteError that Save throws for a file that could not be read whole, so that a
  // caller can refuse before it changes anything.
  void ThrowUnlessReadWhole() const;

  // Runs just before a save replaces the file; tests use it to interrupt a save at that moment.
  static void SetBeforeReplaceHookForTesting(std::function<void()> hook);

 private:
  struct Document;
  std::filesystem::path path_;
  std::unique_ptr<Document> document_;
  std::optional<FileFault> readFault_;
  std::optional<std::string> unreadablePart_;
};

// The reason of the WriteError for a file of which `part` could not be read (in Dutch).
std::string UnreadableSaveReason(const std::string& part);

// Holds the lock of a profile file for a read-modify-write: another process that wants the same
// lock waits for it. The lock is the system's lock on the file "<path>.lock" beside the profile
// file, which stays in place: the system lets go of it the moment its holder ends, however it
// ends, so a process killed at any moment never leaves a lock that blocks the next one.
class ProfileLock {
 public:
  // A store holds the lock for milliseconds, a large file's for well under a second: a lock held
  // longer belongs to a program that hangs, and the user is better told so than kept waiting.
  static constexpr std::chrono::milliseconds kDefaultWait{2000};

  // Waits up to `wait` for the lock. Throws WriteError naming the profile file and the reason
  // when the lock file cannot be opened or made, or the lock is not had in time.
  explicit ProfileLock(const std::filesystem::path& path,
                       std::chrono::milliseconds wait = kDefaultWait);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // When the lock was had, by the clock of the files' times: RemoveStaleTemporaryFiles takes it.
  const struct timespec& Since() const { return since_; }

 private:
  int fd_ = -1;
  struct timespec since_ {};
};

}  // namespace reki
