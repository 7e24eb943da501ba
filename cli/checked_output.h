// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// rekicalc's standard output with every write checked. A script that sends the output to a full
// disk, a closed stream or a reader that went away must learn that it was not written; the
// standard streams would keep the failure to themselves, or lose it at the exit.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace reki::cli {

// Buffers what is written and hands it to the file descriptor in whole writes, retried until
// every byte is taken. After the first failure the rest is refused, so the stream goes bad.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~CheckedOutput() override;
  CheckedOutput(const CheckedOutput&) = delete;
  CheckedOutput& operator=(const CheckedOutput&) = delete;

  // The system's error number of the write that failed; 0 while every write succeeded.
  int Error() const { return error_; }
  bool IsTerminal() const;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, std::size_t{64} * 1024> buffer_;
};

// Gives each of the standard streams that the caller closed a stand-in that takes no writes. A
// file that the program opens later would otherwise get the number of the closed stream, and what
// was meant for the output would be written into that file.
void ReserveClosedStandardStreams();

// Why what was written to out did not all arrive, in Dutch, to follow "kan de uitvoer niet
// schrijven: ".
std::string OutputFaultText(const std::ostream& out);

// Whether out goes to a terminal, where a binary file would only garble the screen.
bool WritesToTerminal(const std::ostream& out);

}  // namespace reki::cli
