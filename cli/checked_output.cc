// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "cli/messages.h"
#include "platform/file_io.h"

namespace reki::cli {

CheckedOutput::~CheckedOutput() {
  Drain();
}

bool CheckedOutput::IsTerminal() const {
  return ::isatty(fd_) == 1;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (!Drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
  return Drain() ? 0 : -1;
}

bool CheckedOutput::Drain() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      next += written;
    } else if (written == 0) {
      error_ = EIO;  // a device that takes nothing would otherwise be asked for ever
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0;
}

void ReserveClosedStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // Opened for reading only, so that every write to it fails as to the closed stream. The
      // lowest free number is the closed one.
      (void)::open("/dev/null", O_RDONLY);
    }
  }
}

std::string OutputFaultText(const std::ostream& out) {
  const auto* checked = dynamic_cast<const CheckedOutput*>(out.rdbuf());
  switch (checked != nullptr ? checked->Error() : 0) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FaultText(FileFault::kNoSpace);
    case EPIPE:
      return "het programma dat de uitvoer las, is gestopt";
    case EBADF:
      return "de uitvoer is gesloten";
    case EACCES:
    case EPERM:
    case EROFS:
      return FaultText(FileFault::kNoAccess);
    default:
      return FaultText(FileFault::kFailed);
  }
}

bool WritesToTerminal(const std::ostream& out) {
  const auto* checked = dynamic_cast<const CheckedOutput*>(out.rdbuf());
  return checked != nullptr && checked->IsTerminal();
}

}  // namespace reki::cli
