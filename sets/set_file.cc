// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/set_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/config_folder.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "platform/profile_file.h"
#include "sets/default_set.h"

namespace reki {
namespace {

// Section and key names as they appear in the file; "1" and "2" are the keys inside each set's own
// section.
constexpr char kListSection[] = "Secties";
constexpr char kCountKey[] = "Aantal";
constexpr char kKeyA[] = "1";
constexpr char kKeyB[] = "2";
// Only this much of a listed name is used to find its section.
constexpr std::size_t kNameLength = 40;

// The result always lies in 0..kMaxSets: a written 12000 gives 9999, a written -5 gives 0.
int CountOf(const ProfileFile& file) {
  return std::clamp(file.ReadInteger(kListSection, kCountKey, 0), 0, SetFile::kMaxSets);
}

// An entry counts as listed only when its key in the list section holds a non-empty name.
bool Listed(const ProfileFile& file, std::int32_t k) {
  return !file.ReadString(kListSection, IntToStr(k), "").empty();
}

// A count that tells where the next set goes without taking a listed one's place.
std::optional<std::string> CountProblem(const ProfileFile& file) {
  const std::string text = file.ReadString(kListSection, kCountKey, "");
  if (text.empty()) {
    if (Listed(file, 1)) {
      return std::string("\"Aantal\" ontbreekt, maar er staan sets in de lijst");
    }
    return std::nullopt;
  }
  // With -1 as the default, a count that cannot be read and a negative one written in the file,
  // such as -5, both take the negative path below.
  constexpr std::int32_t kNoNumber = -1;
  const std::int32_t count = file.ReadInteger(kListSection, kCountKey, kNoNumber);
  if (count < 0) {
    return "\"Aantal=" + text + "\" is geen aantal sets";
  }
  // An entry just past the count would be overwritten by the next store: with Aantal=2 and key "3"
  // listed, a new set would become entry 3; at kMaxSets no entry can be added, so none is checked.
  if (count < SetFile::kMaxSets && Listed(file, count + 1)) {
    return "\"Aantal=" + text + "\" telt niet alle sets in de lijst";
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path DefaultSetFilePath() {
  return ConfigFolderBytes() + "/Rekiplus.ini";
}

SetFileReadError::SetFileReadError(const std::filesystem::path& path, FileFault fault)
    : std::runtime_error("Kan " + path.native() + " niet lezen: " + FaultText(fault)),
      path_(path),
      fault_(fault) {}

int StoredSets::Count() const {
  return CountOf(file_);
}

// The reader's own problem is reported first; the count is checked only when that gives none.
std::optional<std::string> StoredSets::UnreadablePart() const {
  if (file_.UnreadablePart()) {
    return file_.UnreadablePart();
  }
  return CountProblem(file_);
}

std::string StoredSets::Name(int k) const {
  return file_.ReadString(kListSection, IntToStr(k), kMissingSetName);
}

std::vector<std::string> StoredSets::Names(int count) const {
  std::vector<std::string> names;
  // A negative count reserves nothing, and the loop then adds no names.
  names.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int k = 1; k <= count; ++k) {
    names.push_back(Name(k));
  }
  return names;
}

PackedResults StoredSets::Packed(int k) const {
  // Only the first kNameLength characters of the listed name are used as the section name; an
  // empty name means the entry is missing.
  const std::string name = file_.ReadString(kListSection, IntToStr(k), "").substr(0, kNameLength);
  if (name.empty()) {
    return {};
  }
  return PackedResults{file_.ReadString(name, kKeyA, ""), file_.ReadString(name, kKeyB, "")};
}

std::optional<GradedSet> StoredSets::Restore(int k) const {
  // Set 0 comes from the built-in texts without reading the file; an empty first text marks a
  // missing entry or keys and gives nothing.
  const PackedResults packed = k == 0 ? BuiltInDefaultSet() : Packed(k);
  if (packed.a.empty()) {
    return std::nullopt;
  }
  return UnpackResults(packed);
}

SetFile::SetFile(std::filesystem::path path) : path_(std::move(path)) {}

int SetFile::Store(const GradedSet& set) const {
  const PackedResults packed = PackResults(set);
  const std::string name = SetNaam(set.numbers, set.target);
  // The user's configuration folder may not exist yet on a new account.
  if (path_ == DefaultSetFilePath()) {
    std::error_code ignored;  // a folder that cannot be made fails the store below
    std::filesystem::create_directories(path_.parent_path(), ignored);
  }
  // Everything up to Save runs while lock lives; it is released when lock leaves scope, also when
  // a throw leaves early.
  const ProfileLock lock(path_);
  const std::string& path = path_.native();
  RemoveStaleTemporaryFiles(path, lock.Since());
  ProfileFile file(path_);
  // Refusing before any write keeps a file read only in part from being saved over and losing what
  // could not be read.
  file.ThrowUnlessReadWhole();
  if (const std::optional<std::string> problem = CountProblem(file)) {
    throw WriteError(path, UnreadableSaveReason(*problem));
  }
  int count = CountOf(file);
  // A set whose section already has key "1" keeps its place in the list: only its texts are
  // overwritten and count stays as it was.
  if (file.ReadString(name, kKeyA, "").empty()) {
    // A full list (only a file changed by hand gets there) takes no new set that it could not show.
    if (count >= kMaxSets) {
      throw WriteError(path,
                       "de lijst is vol: er staan al " + std::to_string(kMaxSets) + " sets in");
    }
    // With Aantal=3, a new set writes Aantal=4 and key "4" with its name.
    ++count;
    file.WriteInteger(kListSection, kCountKey, count);
    file.WriteString(kListSection, IntToStr(count), name);
  }
  file.WriteString(name, kKeyA, packed.a);
  file.WriteString(name, kKeyB, packed.b);
  file.Save();
  return count;
}

StoredSets SetFile::Read() const {
  ProfileFile file(path_);
  // Only a file that exists but cannot be read throws; a missing one reads as holding no sets.
  if (file.ReadFault()) {
    throw SetFileReadError(path_, *file.ReadFault());
  }
  return StoredSets(std::move(file));
}

PackedResults SetFile::ReadPacked(int k) const {
  return Read().Packed(k);
}

// Set 0 skips Read entirely, so it is restored even when the file is a folder, pipe or junk.
std::optional<GradedSet> SetFile::Restore(int k) const {
  if (k == 0) {
    return UnpackResults(BuiltInDefaultSet());
  }
  return Read().Restore(k);
}

int SetFile::ReadCount() const {
  return Read().Count();
}

std::vector<std::string> SetFile::ReadNames(int count) const {
  return Read().Names(count);
}

}  // namespace reki
