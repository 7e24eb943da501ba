// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile_document.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace reki {
namespace {

constexpr std::uint32_t kNoHeader = std::numeric_limits<std::uint32_t>::max();
// A section with a body larger than this gets an index of its keys on its first question (the
// list of stored sets has up to 9,999); smaller ones are read through.
constexpr std::size_t kIndexedBody = 4096;

char Folded(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), Folded);
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Folded(x) == Folded(y); });
}

std::uint64_t HashOfName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(Folded(c))) * 1099511628211u;
  }
  // The low bits pick the slot, and a product's low bits depend on its factors' low bits alone:
  // every bit is mixed into them (the finish of SplitMix64).
  hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9u;
  hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebu;
  return hash ^ (hash >> 31);
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) {
    return {};
  }
  return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

struct Line {
  enum class Kind { kNothing, kSection, kKey, kUnreadable };
  Kind kind = Kind::kNothing;
  std::string_view name;   // of the section or key
  std::string_view value;  // of a key
};

// One line, without its line break: blank or a comment (nothing to take in), "[name]" (what
// follows the bracket does not count), "key=value", or none of these.
Line ParseLine(std::string_view text) {
  const std::string_view line = Trimmed(text);
  if (line.empty() || line.front() == ';' || line.front() == '#') {
    return {};
  }
  if (line.front() == '[') {
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
      return {Line::Kind::kUnreadable, {}, {}};
    }
    return {Line::Kind::kSection, Trimmed(line.substr(1, close - 1)), {}};
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return {Line::Kind::kUnreadable, {}, {}};
  }
  return {Line::Kind::kKey, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

// The end of the line that begins at `at` (its line break, or the end of the text).
std::size_t LineEnd(std::string_view text, std::size_t at) {
  const std::size_t end = text.find_first_of("\r\n", at);
  return end == std::string_view::npos ? text.size() : end;
}

// Where the line after the one that ends at `end` begins. A CR LF pair ends one line.
std::size_t NextLine(std::string_view text, std::size_t end) {
  if (end >= text.size()) {
    return text.size();
  }
  return end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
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

int LineNumberAt(std::string_view text, std::size_t at) {
  int number = 1;
  for (std::size_t i = 0; i < at; i = NextLine(text, LineEnd(text, i))) {
    if (LineEnd(text, i) >= at) {
      break;
    }
    ++number;
  }
  return number;
}

std::string KeyLineText(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 3);
  line.append(key).append("=").append(value).append("\r\n");
  return line;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string bytes) : bytes_(std::move(bytes)) {
  if (IsUtf16(bytes_)) {
    unreadablePart_ = "UTF-16-tekst, geen tekst van één byte per teken";
    bytes_.clear();
  }
  // The text ends at a NUL byte; what follows is out of reach.
  const std::size_t nul = bytes_.find('\0');
  if (nul != std::string::npos) {
    unreadablePart_ = "vanaf regel " + std::to_string(LineNumberAt(bytes_, nul)) + ": een nulbyte";
    bytes_.resize(nul);
    bytes_.shrink_to_fit();
  }
  Index();
}

void ProfileDocument::Index() {
  places_.push_back({kNoHeader, 0});
  int lineNumber = 0;
  int badLines = 0;
  int firstBad = 0;
  const std::string_view text = bytes_;
  for (std::size_t at = 0; at < text.size();) {
    ++lineNumber;
    const std::size_t end = LineEnd(text, at);
    const std::size_t next = NextLine(text, end);
    const Line line = ParseLine(text.substr(at, end - at));
    if (line.kind == Line::Kind::kSection) {
      places_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(next)});
    } else if (line.kind == Line::Kind::kUnreadable && badLines++ == 0) {
      firstBad = lineNumber;
    }
    at = next;
  }
  if (badLines > 0 && !unreadablePart_) {
    std::string part = "regel " + std::to_string(firstBad);
    if (badLines > 1) {
      part += " en " + std::to_string(badLines - 1) + " andere";
    }
    unreadablePart_ = part + ": geen [sectie], sleutel=waarde of commentaar";
  }
  // At most three quarters of the slots taken, so that a search ends soon.
  slots_.assign(std::bit_ceil(places_.size() * 4 / 3 + 1), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t place = 0; place < places_.size(); ++place) {
    const std::string_view name = SectionName(place);
    const std::uint64_t hash = HashOfName(name);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot] == 0) {
        slots_[slot] = SlotOf(place, hash);
        break;
      }
      if (Matches(slots_[slot], hash, name)) {
        morePlaces_[PlaceIn(slots_[slot])].push_back(place);
        break;
      }
    }
  }
}

// A slot holds index + 1 of a place in its low bits and, while the places leave room, some bits
// of its name's hash in the high ones: most names that are not the one sought are told by these,
// without a look at the text, which lies far apart in a large file.
std::uint32_t ProfileDocument::SlotOf(std::uint32_t place, std::uint64_t hash) const {
  return (place + 1) | (static_cast<std::uint32_t>(hash >> 32) & FingerprintMask());
}

std::uint32_t ProfileDocument::PlaceIn(std::uint32_t slot) const {
  return (slot & ~FingerprintMask()) - 1;
}

std::uint32_t ProfileDocument::FingerprintMask() const {
  constexpr int kPlaceBits = 24;
  return places_.size() < (std::size_t{1} << kPlaceBits) ? ~((std::uint32_t{1} << kPlaceBits) - 1)
                                                         : 0;
}

bool ProfileDocument::Matches(std::uint32_t slot, std::uint64_t hash, std::string_view name) const {
  const std::uint32_t fingerprint = FingerprintMask();
  return (slot & fingerprint) == (static_cast<std::uint32_t>(hash >> 32) & fingerprint) &&
         SameName(SectionName(PlaceIn(slot)), name);
}

std::string_view ProfileDocument::SectionName(std::size_t place) const {
  const std::uint32_t header = places_[place].header;
  if (header == kNoHeader) {
    return {};
  }
  const std::string_view text = bytes_;
  return ParseLine(text.substr(header, LineEnd(text, header) - header)).name;
}

std::uint32_t ProfileDocument::BodyEnd(std::size_t place) const {
  return place + 1 < places_.size() ? places_[place + 1].header
                                    : static_cast<std::uint32_t>(bytes_.size());
}

std::vector<std::uint32_t> ProfileDocument::PlacesOf(std::string_view section) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t hash = HashOfName(section);
  for (std::size_t slot = hash & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    if (Matches(slots_[slot], hash, section)) {
      const std::uint32_t first = PlaceIn(slots_[slot]);
      std::vector<std::uint32_t> places{first};
      if (const auto more = morePlaces_.find(first); more != morePlaces_.end()) {
        places.insert(places.end(), more->second.begin(), more->second.end());
      }
      return places;
    }
  }
  return {};
}

std::optional<ProfileDocument::KeyLine> ProfileDocument::FindKeyIn(std::size_t place,
                                                                   std::string_view key) const {
  const std::size_t begin = places_[place].body;
  const std::size_t bodyEnd = BodyEnd(place);
  if (bodyEnd - begin > kIndexedBody) {
    auto [index, made] = keyIndex_.try_emplace(static_cast<std::uint32_t>(place));
    if (made) {
      // The last line of a key counts, so a later one replaces an earlier one here.
      const std::string_view text = bytes_;
      for (std::size_t at = begin; at < bodyEnd; at = NextLine(text, LineEnd(text, at))) {
        const std::size_t end = LineEnd(text, at);
        const Line line = ParseLine(text.substr(at, end - at));
        if (line.kind == Line::Kind::kKey) {
          index->second[FoldedName(line.name)] = {static_cast<std::uint32_t>(at),
                                                  static_cast<std::uint32_t>(end), line.value};
        }
      }
    }
    const auto found = index->second.find(FoldedName(key));
    if (found == index->second.end()) {
      return std::nullopt;
    }
    return found->second;
  }
  std::optional<KeyLine> last;
  const std::string_view text = bytes_;
  for (std::size_t at = begin; at < bodyEnd; at = NextLine(text, LineEnd(text, at))) {
    const std::size_t end = LineEnd(text, at);
    const Line line = ParseLine(text.substr(at, end - at));
    if (line.kind == Line::Kind::kKey && SameName(line.name, key)) {
      last = KeyLine{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(end), line.value};
    }
  }
  return last;
}

std::optional<ProfileDocument::KeyLine> ProfileDocument::FindKey(std::string_view section,
                                                                 std::string_view key) const {
  std::optional<KeyLine> last;
  for (const std::uint32_t place : PlacesOf(section)) {
    if (const std::optional<KeyLine> found = FindKeyIn(place, key)) {
      last = found;
    }
  }
  return last;
}

std::optional<std::string_view> ProfileDocument::Value(std::string_view section,
                                                       std::string_view key) const {
  if (!editOf_.empty()) {
    const auto edit = editOf_.find(FoldedName(section) + '\0' + FoldedName(key));
    if (edit != editOf_.end()) {
      return edits_[edit->second].value;
    }
  }
  if (const std::optional<KeyLine> line = FindKey(section, key)) {
    return line->value;
  }
  return std::nullopt;
}

void ProfileDocument::SetValue(std::string_view section, std::string_view key,
                               std::string_view value) {
  const auto [edit, made] =
      editOf_.try_emplace(FoldedName(section) + '\0' + FoldedName(key), edits_.size());
  if (made) {
    edits_.push_back({std::string(section), std::string(key), std::string(value)});
  } else {
    edits_[edit->second].value = value;
  }
}

std::string ProfileDocument::Text() const {
  // What the edits change: lines replaced, and lines put in at a place of the text.
  struct Patch {
    std::size_t begin;
    std::size_t end;  // begin for an insertion
    std::string text;
  };
  std::vector<Patch> patches;
  std::vector<std::string> newSections;  // in the order of their first edit
  std::unordered_map<std::string, std::size_t> newSectionOf;
  for (const Edit& edit : edits_) {
    if (const std::optional<KeyLine> line = FindKey(edit.section, edit.key)) {
      const std::string_view written =
          ParseLine(std::string_view(bytes_).substr(line->begin, line->end - line->begin)).name;
      std::string text = KeyLineText(written, edit.value);
      text.resize(text.size() - 2);  // the line keeps its own line break
      patches.push_back({line->begin, line->end, std::move(text)});
      continue;
    }
    const std::vector<std::uint32_t> places = PlacesOf(edit.section);  // "" is always there
    if (places.empty()) {
      const auto [known, made] =
          newSectionOf.try_emplace(FoldedName(edit.section), newSections.size());
      if (made) {
        newSections.push_back("[" + edit.section + "]\r\n");
      }
      newSections[known->second] += KeyLineText(edit.key, edit.value);
      continue;
    }
    // After the last key of the section's last place (a comment after it may well belong to the
    // next section), or after its header.
    const std::size_t place = places.back();
    const std::string_view text = bytes_;
    std::size_t insertAt = places_[place].body;
    bool lineBreakMissing = false;
    for (std::size_t at = places_[place].body; at < BodyEnd(place);) {
      const std::size_t end = LineEnd(text, at);
      const std::size_t next = NextLine(text, end);
      if (ParseLine(text.substr(at, end - at)).kind == Line::Kind::kKey) {
        insertAt = next;
        lineBreakMissing = next == end;
      }
      at = next;
    }
    if (places_[place].header != kNoHeader && insertAt == places_[place].body) {
      lineBreakMissing = places_[place].body == LineEnd(text, places_[place].header);
    }
    patches.push_back(
        {insertAt, insertAt, (lineBreakMissing ? "\r\n" : "") + KeyLineText(edit.key, edit.value)});
  }
  std::stable_sort(patches.begin(), patches.end(),
                   [](const Patch& a, const Patch& b) { return a.begin < b.begin; });

  std::string out;
  out.reserve(bytes_.size() + 1024);
  std::size_t at = 0;
  for (const Patch& patch : patches) {
    out.append(bytes_, at, patch.begin - at);
    // A line break that an earlier insertion at the end of the text has put there already.
    const bool broken = !out.empty() && out.back() == '\n' && patch.text.starts_with("\r\n");
    out.append(patch.text, broken ? 2 : 0);
    at = patch.end;
  }
  out.append(bytes_, at);
  for (const std::string& section : newSections) {
    if (!out.empty()) {
      if (out.back() != '\n' && out.back() != '\r') {
        out += "\r\n";
      }
      out += "\r\n\r\n";
    }
    out += section;
  }
  return out;
}

}  // namespace reki
