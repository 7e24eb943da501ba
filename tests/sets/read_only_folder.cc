// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/sets/read_only_folder.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QFileDevice>

namespace reki::testing {
namespace {

// Read and search bits for owner, group and others with no write bit, so entries cannot be made,
// removed or renamed by anyone bound by the permission bits.
constexpr QFileDevice::Permissions kReadAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                   QFileDevice::ReadOther | QFileDevice::ExeOther;

// The calling thread's capabilities (version 3: two words of 32 bits each).
struct Capabilities {
  // Version 3 with pid 0, which capget and capset take as the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

  bool Get() { return syscall(SYS_capget, &header, data) == 0; }
  bool Set() { return syscall(SYS_capset, &header, data) == 0; }
};

}  // namespace

// The old mode is saved before it is narrowed, and the destructor puts it back.
ReadOnlyFolder::ReadOnlyFolder(QString path)
    : path_(std::move(path)), permissions_(QFile::permissions(path_)) {
  QFile::setPermissions(path_, kReadAndEnter);
  Capabilities caps;
  if (caps.Get()) {
    // Both effective words are saved so the destructor can restore exactly what was effective.
    // Only the CAP_DAC_OVERRIDE bit of the first word is cleared.
    effective_[0] = caps.data[0].effective;
    effective_[1] = caps.data[1].effective;
    caps.data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    // If capget or capset fails, droppedCapability_ stays false and the destructor leaves
    // capabilities alone.
    droppedCapability_ = caps.Set();
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (droppedCapability_) {
    Capabilities caps;
    if (caps.Get()) {
      caps.data[0].effective = effective_[0];
      caps.data[1].effective = effective_[1];
      caps.Set();
    }
  }
  QFile::setPermissions(path_, permissions_);
}

bool ReadOnlyFolder::Holds() const {
  QFile probe(path_ + QStringLiteral("/probe"));
  // Creating the probe succeeds while the folder is still writable. The probe is then removed and
  // false is returned so the test can skip.
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();
    return false;
  }
  return true;
}

}  // namespace reki::testing
