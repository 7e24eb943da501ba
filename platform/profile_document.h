// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a profile file, read and changed in place: the file's bytes are kept as they are,
// an index finds a section by its name, and writes are kept beside the text until it is written
// out again. So reading a file of millions of lines costs little more than its bytes, a
// question costs no walk through the whole file, and saving changes only the lines written:
// comments, blank lines and the layout of lines written by hand stay as they were.
//
// The rules are those of Windows' profile service: names of sections and keys compare without
// regard to case (of the letters A..Z); blanks around names and values are not part of them; a
// name that occurs twice holds the keys of both places, and of a key that occurs twice the last
// one counts; lines that begin with ';' or '#' are comments; keys before the first section belong
// to the section "". The text ends at a NUL byte, as that service reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace reki {

class ProfileDocument {
 public:
  ProfileDocument() : ProfileDocument(std::string()) {}
  // Takes the file's bytes.
  explicit ProfileDocument(std::string bytes);

  // What of the bytes could not be taken in, in Dutch (see ProfileFile::UnreadablePart).
  const std::optional<std::string>& UnreadablePart() const { return unreadablePart_; }

  // The value of key in section, as written or as the text holds it; nothing when neither has it.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  // The text with the written values: a key that the text holds has its line replaced by
  // "key=value", a new key follows the last key of its section, a new section comes at the
  // end, after a blank line. New lines end in CR LF, as the lines of Windows' service do.
  std::string Text() const;

 private:
  // A place where a section begins: its header line ("[name]"), and the first line after it.
  // The section "" before the first header has no header line.
  struct Place {
    std::uint32_t header;
    std::uint32_t body;
  };
  struct Edit {
    std::string section;
    std::string key;
    std::string value;
  };
  // A key's line in the text: where it begins and ends (without its line break), and its value.
  struct KeyLine {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    std::string_view value;
  };

  void Index();
  std::uint32_t SlotOf(std::uint32_t place, std::uint64_t hash) const;
  std::uint32_t PlaceIn(std::uint32_t slot) const;
  std::uint32_t FingerprintMask() const;
  bool Matches(std::uint32_t slot, std::uint64_t hash, std::string_view name) const;
  std::string_view SectionName(std::size_t place) const;
  std::uint32_t BodyEnd(std::size_t place) const;
  std::vector<std::uint32_t> PlacesOf(std::string_view section) const;
  std::optional<KeyLine> FindKey(std::string_view section, std::string_view key) const;
  std::optional<KeyLine> FindKeyIn(std::size_t place, std::string_view key) const;

  std::string bytes_;
  std::optional<std::string> unreadablePart_;
  std::vector<Place> places_;
  // Open addressing: the first place of each name (see SlotOf), 0 for a free slot.
  std::vector<std::uint32_t> slots_;
  // The later places of the names that occur more than once, by the index of their first place.
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> morePlaces_;
  // The keys of each large section, by their names folded to lower case, made on its first
  // question.
  mutable std::unordered_map<std::uint32_t, std::unordered_map<std::string, KeyLine>> keyIndex_;
  std::vector<Edit> edits_;
  // The edit of each section and key, by their names folded to lower case and joined by a NUL.
  std::unordered_map<std::string, std::size_t> editOf_;
};

}  // namespace reki
