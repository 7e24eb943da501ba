// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Every fault that a store of a set can meet, each in a process of its own (the helper
// store_sets, which stores through the game's own SetFile): the store fails with one Dutch line
// that names the reason, the process ends by itself with status 1, and the set file with every
// set stored before stays byte for byte as it was, with nothing left beside it.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/profile_file.h"
#include "sets/set_file.h"
#include "tests/sets/stress_sets.h"
#include "tests/support/fault_table.h"
#include "tests/support/scratch_folder.h"

namespace reki {
namespace {

using testing::FaultRow;
using testing::FileBytes;

constexpr int kStoredSets = 5;

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A set file as the game leaves it after storing sets 0..4 of writer 4.
std::string SoundSetFile(const std::string& path) {
  const SetFile file(path);
  for (int index = 0; index < kStoredSets; ++index) {
    file.Store(testing::StressSet(4, index));
  }
  return FileBytes(path);
}

// The set file with `change` made to its text.
std::function<std::shared_ptr<void>(const std::string&)> Changed(
    std::function<std::string(const std::string&)> change) {
  return [change](const std::string& path) {
    WriteBytes(path, change(SoundSetFile(path)));
    return nullptr;
  };
}

std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
  std::string wide = mark ? (bigEndian ? "\xfe\xff" : "\xff\xfe") : "";
  for (const char c : text) {
    wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  }
  return wide;
}

std::string Unreadable(const std::string& part) {
  return "het is niet helemaal leesbaar (" + part + ") en blijft zoals het is";
}

// The line (from 1) at which `at` lies in text.
int LineAt(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

std::string SectionOfSet(int index) {
  const GradedSet set = testing::StressSet(4, index);
  return "[" + SetNaam(set.numbers, set.target) + "]";
}

class StoreFaultTest : public ::testing::Test {
 protected:
  reki::testing::ScratchFolder scratch_{"rekiplus-store-faults"};
};

TEST_F(StoreFaultTest, EveryFaultIsReportedInDutchAndLosesNothing) {
  const auto countSetTo = [](const std::string& value) {
    return Changed([value](const std::string& text) {
      std::string changed = text;
      const std::string count = "Aantal=" + std::to_string(kStoredSets);
      return changed.replace(changed.find(count), count.size(), "Aantal=" + value);
    });
  };
  // Every row makes the same sound file first; this one tells where set 3 begins.
  const std::string sound = SoundSetFile(scratch_.Path("sound.ini"));
  const std::size_t set3 = sound.find(SectionOfSet(2));
  ASSERT_NE(set3, std::string::npos);
  std::vector<FaultRow> rows = {
      {"NUL byte first",
       Changed([](const std::string& text) { return '\0' + text; }),
       {},
       Unreadable("vanaf regel 1: een nulbyte")},
      {"UTF-16 with its mark",
       Changed([](const std::string& text) { return Utf16(text, false, true); }),
       {},
       Unreadable("UTF-16-tekst, geen tekst van één byte per teken")},
      {"UTF-16 without a mark",
       Changed([](const std::string& text) { return Utf16(text, true, false); }),
       {},
       Unreadable("UTF-16-tekst, geen tekst van één byte per teken")},
      {"Aantal=-5", countSetTo("-5"), {}, Unreadable("\"Aantal=-5\" is geen aantal sets")},
      {"Aantal beyond any integer",
       countSetTo("99999999999999999999"),
       {},
       Unreadable("\"Aantal=99999999999999999999\" is geen aantal sets")},
      {"Aantal below the entries",
       countSetTo("3"),
       {},
       Unreadable("\"Aantal=3\" telt niet alle sets in de lijst")},
      {"full list",
       countSetTo(std::to_string(SetFile::kMaxSets)),
       {},
       "de lijst is vol: er staan al 9999 sets in"},
      {"just under the size limit",
       Changed([](const std::string& text) {
         // Long lines, which read quickly, up to 100 bytes below the limit: a new set is more.
         std::string big = text + "[Opvulling]\r\n";
         const std::string value(1000, 'v');
         for (int k = 0; big.size() + 1020 < ProfileFile::kMaxFileSize - 100; ++k) {
           big += "k" + std::to_string(k) + "=" + value + "\r\n";
         }
         return big + std::string(ProfileFile::kMaxFileSize - 100 - big.size() - 2, 'x') + "=\r\n";
       }),
       {},
       "het zou groter worden dan 32 MB, meer dan het spel kan lezen"},
      {"read-only file",
       [](const std::string& path) {
         SoundSetFile(path);
         ::chmod(path.c_str(), 0444);
         return nullptr;
       },
       {},
       "het bestand is alleen-lezen"},
      {"file size limit (ulimit -f)",
       [](const std::string& path) {
         SoundSetFile(path);
         return nullptr;
       },
       {"", sound.size() + 100, {}},
       "de schijf is vol"},
      {"full disk",
       [](const std::string& path) {
         SoundSetFile(path);
         return nullptr;
       },
       {"", std::nullopt, {"REKI_TEST_DISK_SPACE=2000"}},
       "de schijf is vol"},
      {"lock held by another program",
       [](const std::string& path) -> std::shared_ptr<void> {
         SoundSetFile(path);
         const int fd = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
         ::flock(fd, LOCK_EX);
         return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
       },
       {},
       "een ander venster of programma houdt het bezet; probeer het zo nog eens"},
  };
  rows.push_back(
      {"NUL byte before set 3",
       Changed([set3](const std::string& text) {
         return text.substr(0, set3) + '\0' + text.substr(set3);
       }),
       {},
       Unreadable("vanaf regel " + std::to_string(LineAt(sound, set3)) + ": een nulbyte")});
  if (::geteuid() == 0) {
    // Only root can give a file to another user.
    rows.push_back({"file of another user",
                    [](const std::string& path) {
                      SoundSetFile(path);
                      EXPECT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                      return nullptr;
                    },
                    {},
                    "het bestand is van een andere gebruiker"});
  } else {
    std::printf("a file of another user is not tried: only root can make one\n");
  }

  testing::ExpectEveryFaultReportedAndNothingLost(
      rows, scratch_,
      [](const std::string& file) {
        return std::vector<std::string>{STORE_SETS_PATH, file, "5", "0", "1"};
      },
      [](const std::string& file) { return "store_sets: Kan niet schrijven naar " + file + ": "; });
}

}  // namespace
}  // namespace reki
