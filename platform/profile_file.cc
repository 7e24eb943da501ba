// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_file.h"

#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <string_view>
#include <thread>

#include "platform/errors.h"
#include "platform/int_text.h"

namespace reki {
namespace {

constexpr std::size_t kMaxTextLength = 1023;
// A store holds the lock for a few milliseconds, so a waiter looks again soon.
constexpr std::chrono::milliseconds kLockPollInterval{2};

std::function<void()>& BeforeReplaceHook() {
  static std::function<void()> hook;
  return hook;
}

std::string ToCrlf(const std::string& text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') {
      crlf += '\r';
    }
    crlf += c;
  }
  return crlf;
}

// A line that the ini reader takes in: blank, a comment, "[section]" or "key=value" with a key.
bool IsReadableLine(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    return true;
  }
  line.remove_prefix(start);
  if (line.front() == ';' || line.front() == '#') {
    return true;
  }
  if (line.front() == '[') {
    return line.find(']') != std::string_view::npos;
  }
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && equals > 0;
}

// With its byte order mark, or without: then every other one of its first bytes is 0.
bool IsUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff")) {
    return true;
  }
  if (bytes.size() < 4) {
    return false;
  }
  const auto zeroAt = [bytes](std::size_t i) { return bytes[i] == '\0'; };
  const bool littleEndian = zeroAt(1) && zeroAt(3) && !zeroAt(0) && !zeroAt(2);
  const bool bigEndian = zeroAt(0) && zeroAt(2) && !zeroAt(1) && !zeroAt(3);
  return littleEndian || bigEndian;
}

// What the ini reader passes over without a word, so that a save would drop it: everything from
// the first NUL byte on (the reader stops there, and a UTF-16 text has one in its first
// characters), and lines that are no section, key or comment. In Dutch, for the user.
std::optional<std::string> FindUnreadablePart(std::string_view bytes) {
  if (IsUtf16(bytes)) {
    return "UTF-16-tekst, geen tekst van één byte per teken";
  }
  int lineNumber = 0;
  int badLines = 0;
  int firstBad = 0;
  std::size_t start = 0;
  while (start <= bytes.size()) {
    ++lineNumber;
    std::size_t end = bytes.find_first_of(std::string_view("\r\n\0", 3), start);
    if (end == std::string_view::npos) {
      end = bytes.size();
    }
    const std::string_view line = bytes.substr(start, end - start);
    if (!IsReadableLine(line)) {
      firstBad = badLines++ == 0 ? lineNumber : firstBad;
    }
    if (end < bytes.size() && bytes[end] == '\0') {
      return "vanaf regel " + std::to_string(lineNumber) + ": een nulbyte";
    }
    // A CR LF pair ends one line.
    start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  if (badLines == 0) {
    return std::nullopt;
  }
  std::string part = "regel " + std::to_string(firstBad);
  if (badLines > 1) {
    part += " en " + std::to_string(badLines - 1) + " andere";
  }
  return part + ": geen [sectie], sleutel=waarde of commentaar";
}

std::string SizeLimitText() {
  return "het zou groter worden dan " + std::to_string(ProfileFile::kMaxFileSize / (1024 * 1024)) +
         " MB, meer dan het spel kan lezen";
}

}  // namespace

// Single-byte texts, names without case, one value per key, no multi-line values.
struct ProfileFile::Document {
  CSimpleIniA ini{/*isUtf8=*/false, /*multiKey=*/false, /*multiLine=*/false};
};

ProfileFile::ProfileFile(QString path) : path_(std::move(path)), document_(new Document) {
  document_->ini.SetSpaces(false);
  const FileRead read = ReadRegularFile(QFile::encodeName(path_).toStdString(), kMaxFileSize);
  if (read.outcome == FileRead::Outcome::kRead) {
    unreadablePart_ = FindUnreadablePart(read.bytes);
    document_->ini.LoadData(read.bytes.data(), read.bytes.size());
  } else if (read.outcome == FileRead::Outcome::kRefused) {
    readFault_ = read.fault;
  }
}

ProfileFile::~ProfileFile() = default;
ProfileFile::ProfileFile(ProfileFile&&) noexcept = default;
ProfileFile& ProfileFile::operator=(ProfileFile&&) noexcept = default;

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue) const {
  const char* value = document_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  return std::string(value != nullptr ? value : defaultValue).substr(0, kMaxTextLength);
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
  document_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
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
    throw WriteError(path_.toStdString(), "het kan niet gelezen worden: " + FaultText(*readFault_));
  }
  if (unreadablePart_) {
    throw WriteError(path_.toStdString(), UnreadableSaveReason(*unreadablePart_));
  }
}

void ProfileFile::Save() const {
  ThrowUnlessReadWhole();
  const std::string path = path_.toStdString();
  std::string text;
  if (document_->ini.Save(text) < 0) {
    throw WriteError(path, FaultText(FileFault::kFailed));
  }
  text = ToCrlf(text);
  if (text.size() > kMaxFileSize) {
    throw WriteError(path, SizeLimitText());
  }
  if (const std::optional<FileFault> fault =
          ReplaceFile(QFile::encodeName(path_).toStdString(), text, BeforeReplaceHook())) {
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
ProfileLock::ProfileLock(const QString& path, std::chrono::milliseconds wait) {
  const QByteArray lockPath = QFile::encodeName(path + QStringLiteral(".lock"));
  fd_ = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    throw WriteError(path.toStdString(), FaultText(FaultOf(errno)));
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const bool held = error == EWOULDBLOCK;
    if (!(held || error == EINTR) || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      throw WriteError(path.toStdString(),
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
