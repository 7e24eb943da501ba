// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The set file Rekiplus.ini: the stored graded sets.
//
// Section "Secties" lists them: "Aantal" is their number N, keys "1".."N" their names in the order
// in which they were first stored. Each set has a section of its own, named by its SetNaam, whose
// keys "1" and "2" hold the two packed texts. Sets are only added or overwritten, never removed.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/packing.h"
#include "platform/file_io.h"
#include "platform/profile_file.h"

namespace reki {

// Rekiplus.ini in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
// Throws PlatformError when the user has no home folder at all.
std::filesystem::path DefaultSetFilePath();

// The name shown for an entry of the list that the file lacks.
inline constexpr char kMissingSetName[] = "0;0:0:0:0:0:0:0:0:0:0:";

// The set file exists but cannot be read: a folder, pipe or device in its place, a file far
// larger than any set file, or a failure of the system.
class SetFileReadError : public std::runtime_error {
 public:
  SetFileReadError(const std::filesystem::path& path, FileFault fault);
  const std::filesystem::path& Path() const { return path_; }
  FileFault Fault() const { return fault_; }

 private:
  std::filesystem::path path_;
  FileFault fault_;
};

// The stored sets as the file held them at one moment: every question is answered from that one
// reading, so a list of all sets costs one reading of the file, not one per set.
class StoredSets {
 public:
  // N, from "Aantal" (0 when missing). A count beyond kMaxSets (a file changed by hand) is
  // taken as kMaxSets, a negative one or one that is no number as 0, so a damaged file cannot
  // make the grid unusable.
  int Count() const;

  // What of the file could not be read, in Dutch: lines that the reader could not take in (see
  // ProfileFile::UnreadablePart), or a list whose "Aantal" is no count of its entries, so that a
  // new set would take the place of a listed one. Nothing when the whole file was read. The
  // other questions are answered from what could be read; a store refuses.
  std::optional<std::string> UnreadablePart() const;

  // The name of entry k, kMissingSetName when the file lacks it.
  std::string Name(int k) const;

  // The names of entries 1..count.
  std::vector<std::string> Names(int count) const;

  // The packed texts of stored set k (1..N); empty texts when the entry or its keys are missing.
  PackedResults Packed(int k) const;

  // Set k as it was graded: 0 is the built-in default set, k >= 1 stored set k. Nothing for a
  // set that is missing or whose stored texts break the format.
  std::optional<GradedSet> Restore(int k) const;

 private:
  friend class SetFile;
  explicit StoredSets(ProfileFile file) : file_(std::move(file)) {}
  ProfileFile file_;
};

class SetFile {
 public:
  explicit SetFile(std::filesystem::path path = DefaultSetFilePath());

  const std::filesystem::path& Path() const { return path_; }

  static constexpr int kMaxSets = 9999;

  // Stores a graded set and returns the number of stored sets afterwards. A set stored before
  // keeps its place in the list and has its results overwritten. The whole read-modify-write
  // holds the file's lock and re-reads the file under it, so sets that another game stored in the
  // meantime are kept; the file is replaced atomically, and only by a file known to be written
  // whole; temporary files that killed stores left beside it are removed under the lock. Throws
  // WriteError naming the reason, also for a new set when the list already holds kMaxSets, and
  // for a file that cannot be read whole (storing would lose what it holds); the file then
  // stays as it was.
  int Store(const GradedSet& set) const;

  // Reads the file once. A missing file holds no sets. Throws SetFileReadError when the file
  // cannot be read.
  StoredSets Read() const;

  // Each of these reads the file anew, as Read() does, and answers as StoredSets does.
  PackedResults ReadPacked(int k) const;
  std::optional<GradedSet> Restore(int k) const;  // set 0 never reads the file
  int ReadCount() const;
  std::vector<std::string> ReadNames(int count) const;

 private:
  std::filesystem::path path_;
};

}  // namespace reki
