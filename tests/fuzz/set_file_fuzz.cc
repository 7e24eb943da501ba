// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the set file Rekiplus.ini. Reading it must never crash or read past an end; a set
// whose stored texts are damaged is unreadable, and a set that is read back is exactly what was
// stored (it packs to the very same texts). Storing a set into the file afterwards must keep
// every set that could be read before, and the new set must read back exactly. A store that
// fails (a new set for a full list, or a disk that fills up during the save, which some inputs
// choose, or a file that could not be read whole) must give the write error and leave the file
// byte for byte as it was.
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/grading.h"
#include "engine/packing.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"
#include "sets/default_set.h"
#include "sets/set_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace reki {
namespace {

// Entries beyond these are read like the first ones, so checking them adds only time.
constexpr int kCheckedEntries = 24;
// Only this much of a listed name finds its section.
constexpr std::size_t kNameLength = 40;

std::string SetFilePath() {
  static const std::string path = fuzz::WorkFolder().toStdString() + "/Rekiplus.ini";
  return path;
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
  QFile file(QString::fromStdString(path));
  FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
             static_cast<qint64>(size));
}

QByteArray ReadBytes(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.native()));
  FUZZ_CHECK(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

bool IsSound(const GradedSet& set) {
  return IsValidNumberSet(set.numbers) && set.target >= kMinTarget && set.target <= kMaxTarget &&
         std::all_of(set.levels.begin(), set.levels.end(),
                     [](std::uint8_t level) { return level < kImpossibleLevel; });
}

struct Entry {
  std::string name;
  std::optional<GradedSet> set;
};

// Reads the listed entries as the saved-set grid and the game read them, checking each.
std::vector<Entry> ReadAndCheck(const SetFile& file) {
  const int count = file.ReadCount();
  FUZZ_CHECK(count >= 0 && count <= SetFile::kMaxSets);
  const int checked = std::min(count, kCheckedEntries);
  const std::vector<std::string> names = file.ReadNames(checked);
  FUZZ_CHECK(static_cast<int>(names.size()) == checked);

  std::vector<Entry> entries;
  for (int k = 1; k <= checked + 1; ++k) {
    const PackedResults packed = file.ReadPacked(k);
    const std::optional<GradedSet> set = file.Restore(k);
    if (set) {
      FUZZ_CHECK(IsSound(*set));
      FUZZ_CHECK(PackResults(*set) == packed);
    }
    if (k <= checked) {
      entries.push_back({names[k - 1], set});
    }
  }
  const std::optional<GradedSet> builtIn = file.Restore(0);
  FUZZ_CHECK(builtIn && PackResults(*builtIn) == BuiltInDefaultSet());
  return entries;
}

std::uint32_t HashOf(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) {
    hash = (hash ^ data[i]) * 16777619u;
  }
  return hash;
}

// A sound set chosen by the input, so that every run stores another one.
GradedSet SetFromHash(std::uint32_t hash) {
  GradedSet set;
  set.target = static_cast<std::int32_t>(1 + hash % 999);
  for (int i = 0; i < kNumberCount; ++i) {
    set.numbers[i] = 1 + i * 9 + static_cast<std::int32_t>((hash >> (i % 4 * 8)) % 9);
  }
  for (int n = 0; n < kCombinationCount; ++n) {
    hash = hash * 1103515245u + 12345u;
    set.levels[n] = static_cast<std::uint8_t>((hash >> 16) % kImpossibleLevel);
  }
  return set;
}

// A store that must fail: the write error, and not a byte of the file changed.
void StoreFailsAndChangesNothing(const SetFile& file, const GradedSet& set) {
  const QByteArray before = ReadBytes(file.Path());
  bool refused = false;
  try {
    file.Store(set);
  } catch (const WriteError&) {
    refused = true;
  }
  FUZZ_CHECK(refused);
  FUZZ_CHECK(ReadBytes(file.Path()) == before);
}

void StoreAndCheck(const SetFile& file, const std::vector<Entry>& before, const GradedSet& set) {
  const std::string name = SetNaam(set.numbers, set.target);
  const bool isNew = ProfileFile(file.Path()).ReadString(name, "1", "").empty();
  if (isNew && file.ReadCount() == SetFile::kMaxSets) {
    StoreFailsAndChangesNothing(file, set);  // the list is full
    return;
  }
  if (file.Read().UnreadablePart()) {
    StoreFailsAndChangesNothing(file, set);  // a save would drop what could not be read
    return;
  }
  const int stored = file.Store(set);

  const ProfileFile raw(file.Path());
  const PackedResults packed = PackResults(set);
  FUZZ_CHECK(raw.ReadString(name, "1", "") == packed.a);
  FUZZ_CHECK(raw.ReadString(name, "2", "") == packed.b);
  FUZZ_CHECK(file.ReadCount() == stored);
  if (isNew) {
    FUZZ_CHECK(file.Restore(stored) == set);  // a new set is listed last
  }

  const std::vector<Entry> after = ReadAndCheck(file);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    if (k == stored || !before[i].set) {
      continue;  // the new set may take the place of the entry that the count points at
    }
    FUZZ_CHECK(i < after.size() && after[i].name == before[i].name);
    const bool sameSection = before[i].name.substr(0, kNameLength) == name;
    FUZZ_CHECK(after[i].set == (sameSection ? set : before[i].set));
  }
}

// A disk that fills up after `space` bytes of the new file, for one store.
void StoreOnFullDisk(const SetFile& file, const GradedSet& set, std::size_t space) {
  SetDiskSpaceForTesting(space);
  StoreFailsAndChangesNothing(file, set);
  SetDiskSpaceForTesting(std::nullopt);
}

}  // namespace
}  // namespace reki

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace reki;
  const std::string path = SetFilePath();
  WriteBytes(path, data, size);
  const SetFile file(path);
  const std::vector<Entry> before = ReadAndCheck(file);
  const std::uint32_t hash = HashOf(data, size);
  const GradedSet set = SetFromHash(hash);
  // One input in four first meets a full disk: somewhere in the new file, never all of it (the
  // new file holds at least the new set's two texts).
  if (hash % 4 == 0) {
    StoreOnFullDisk(file, set, hash / 4 % (2 * kPackedLength));
  }
  StoreAndCheck(file, before, set);
  return 0;
}
