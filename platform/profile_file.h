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
// - a missing file, section or key reads as the default.
// Saving replaces the file atomically and only with contents that are known to be on the disk: a
// crash, a power loss or a full disk during a save leaves the previous file whole. A file that
// is not a regular file or is larger than kMaxFileSize is not read (nothing can hang on a pipe or
// read without end from a device) and is never overwritten. ProfileLock serialises
// read-modify-write cycles of several processes.
#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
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
  explicit ProfileFile(QString path);
  ~ProfileFile();
  ProfileFile(ProfileFile&&) noexcept;
  ProfileFile& operator=(ProfileFile&&) noexcept;

  const QString& Path() const { return path_; }

  // Why the file could not be read; nothing when it was read or is missing.
  std::optional<FileFault> ReadFault() const { return readFault_; }

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // A text longer than two characters that begins with "0x" or "0X" is read as hexadecimal, any
  // other as decimal ("$10" too, so it is no number); a text that is no number gives the default.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);

  // Writes the whole file atomically. Throws WriteError naming the file when it cannot be written,
  // and when it could not be read: saving would then lose whatever it held.
  void Save() const;

  // Runs just before a save replaces the file; tests use it to interrupt a save at that moment.
  static void SetBeforeReplaceHookForTesting(std::function<void()> hook);

 private:
  struct Document;
  QString path_;
  std::unique_ptr<Document> document_;
  std::optional<FileFault> readFault_;
};

// Holds the lock of a profile file for a read-modify-write: another process that wants the same
// lock waits for it. The lock is the system's lock on the file "<path>.lock" beside the profile
// file, which stays in place: the system lets go of it the moment its holder ends, however it
// ends, so a process killed at any moment never leaves a lock that blocks the next one.
class ProfileLock {
 public:
  static constexpr std::chrono::milliseconds kDefaultWait{10000};

  // Waits up to `wait` for the lock. Throws WriteError naming the profile file when the lock file
  // cannot be opened or made, or the lock is not had in time.
  explicit ProfileLock(const QString& path, std::chrono::milliseconds wait = kDefaultWait);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace reki
