// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <thread>

#include "platform/errors.h"
#include "platform/int_text.h"
#include "platform/profile_document.h"

namespace reki {
namespace {

constexpr std::size_t kMaxTextLength = 1023;
// A store holds the lock for a few milliseconds, so a waiter looks again soon.
constexpr std::chrono::milliseconds kLockPollInterval{2};

std::function<void()>& BeforeReplaceHook() {
  static std::function<void()> hook;
  return hook;
}

std::string SizeLimitText() {
  return "het zou groter worden dan " +
         std::to_string(ProfileFile::kMaxFileSize / (std::size_t{1024} * 1024)) +
         " MB, meer dan het spel kan lezen";
}

}  // namespace

struct ProfileFile::Document {
  ProfileDocument text;
};

ProfileFile::ProfileFile(std::filesystem::path path)
    : path_(std::move(path)), document_(new Document) {
  FileRead read = ReadRegularFile(path_.native(), kMaxFileSize);
  if (read.outcome == FileRead::Outcome::kRead) {
    document_->text = ProfileDocument(std::move(read.bytes));
    unreadablePart_ = document_->text.UnreadablePart();
  } else if (read.outcome == FileRead::Outcome::kRefused) {
    readFault_ = read.fault;
  }
}

ProfileFile::~ProfileFile() = default;
ProfileFile::ProfileFile(ProfileFile&&) noexcept = default;
ProfileFile& ProfileFile::operator=(ProfileFile&&) noexcept = default;

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  const std::optional<std::string_view> value = document_->text.Value(section, key);
  return std::string(value ? *value : defaultValue).substr(0, kMaxTextLength);
}

std::int32_t ProfileFile::ReadInteger(const std::string& section, const std::string& key,
                                      std::int32_t defaultValue) const {
  std::string text = ReadString(section, key, "");
  // Only "0x" makes a text hexadecimal here: StrToInt's own '$' prefix is no number in a file.
  if (text.find('$') != std::string::npos) {
    return defaultValue;
  }
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    // "0x1F" reads as "$1F"; replaced in place, as "$" + text.substr(2) makes g++ 12 warn falsely
    // at -O3 (-Wrestrict).
    text.replace(0, 2, 1, '$');
  }
  try {
    return StrToInt(text);
  } catch (const ConvertError&) {
    return defaultValue;
  }
}

void ProfileFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
  document_->text.SetValue(section, key, value);
}

void ProfileFile::WriteInteger(const std::string& section, const std::string& key,
                               std::int32_t value) {
  WriteString(section, key, IntToStr(value));
}

std::string UnreadableSaveReason(const std::string& part) {
  return "het is niet helemaal leesbaar (" + part + ") en blijft zoals het is";
}

void ProfileFile::ThrowUnlessReadWhole() const {
  if (readFault_) {
    throw WriteError(path_.native(), "het kan niet gelezen worden: " + FaultText(*readFault_));
  }
  if (unreadablePart_) {
    throw WriteError(path_.native(), UnreadableSaveReason(*unreadablePart_));
  }
}

void ProfileFile::Save() const {
  ThrowUnlessReadWhole();
  const std::string& path = path_.native();
  const std::string text = document_->text.Text();
  if (text.size() > kMaxFileSize) {
    throw WriteError(path, SizeLimitText());
  }
  if (const std::optional<FileFault> fault = ReplaceFile(path, text, BeforeReplaceHook())) {
    throw WriteError(path, FaultText(*fault));
  }
}

void ProfileFile::SetBeforeReplaceHookForTesting(std::function<void()> hook) {
  BeforeReplaceHook() = std::move(hook);
}

// Not a lock file whose existence is the lock (as QLockFile's): one that a process left behind
// when it was killed between making it and writing its owner into it can be told from a live one
// only by its age, and would block every store for half a minute. The lock file is never removed:
// a waiter could then lock the removed file while a third process locks a new one.
ProfileLock::ProfileLock(const std::filesystem::path& path, std::chrono::milliseconds wait) {
  const std::string lockPath = path.native() + ".lock";
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    throw WriteError(path.native(), FaultText(FaultOf(errno)));
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const bool held = error == EWOULDBLOCK;
    if (!(held || error == EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      throw WriteError(path.native(),
                       held ? "een ander venster of programma houdt het bezet; probeer het zo "
                              "nog eens"
                            : FaultText(FaultOf(error)));
    }
    std::this_thread::sleep_for(kLockPollInterval);
  }
  since_ = FileClockNow();
}

ProfileLock::~ProfileLock() {
  ::close(fd_);  // lets go of the lock
}

}  // namespace reki
