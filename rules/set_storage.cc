// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_text.h"
#include "rules/messages.h"
#include "rules/spel.h"
#include "sets/set_file.h"

namespace reki {
namespace {

// The set file holds single-byte text: each byte is the character of the same number, so that no
// byte is lost or shown as a replacement mark. The screen takes UTF-8.
std::string SingleByteText(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      text += byte;
    } else {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return text;
}

// A row of the grid: the target, then the ten numbers.
std::string GridRow(std::string_view target, const std::array<std::string, kNumberCount>& numbers) {
  std::string row = SingleByteText(target);
  for (const std::string& number : numbers) {
    row += '\t' + SingleByteText(number);
  }
  return row;
}

}  // namespace

void Spel::WireSetStorage() {
  OnPress("StringGrid1", [this](const Action& action) { KiesRij(action.index); });
  OnPress("SelecteerButton", [this](const Action&) { SelecteerButtonClick(); });
  OnPress("AndersButton", [this](const Action&) { AndersButtonClick(); });
  for (const char* control : {"AndereGetallenButton", "Anders1"}) {
    OnPress(control, [this](const Action&) { AndereGetallenButtonClick(); });
  }
}

SetFile Spel::SetBestand() const {
  return SetBestandPad.empty() ? SetFile() : SetFile(SetBestandPad);
}

void Spel::BewaarSet() {
  AantalSets = SetBestand().Store({Getallen, Quotum, NiveauTabel});
}

bool Spel::VulSetGrid() {
  std::vector<std::string> names;
  bool readable = true;
  try {
    const StoredSets sets = SetBestand().Read();
    names = sets.Names(sets.Count());
    readable = !sets.UnreadablePart();  // the grid lists the sets that could be read
  } catch (const SetFileReadError&) {
    readable = false;  // the grid lists the built-in set alone
  }
  AantalSets = static_cast<int>(names.size());
  std::array<std::string, kNumberCount> defaultNumbers;
  for (std::size_t i = 0; i < defaultNumbers.size(); ++i) {
    defaultNumbers[i] = IntToStr(kDefaultNumbers[i]);
  }
  std::vector<std::string> rows{GridRow(IntToStr(kDefaultTarget), defaultNumbers)};
  for (const std::string& name : names) {
    const SetNameParts parts = SplitSetNaam(name);
    rows.push_back(GridRow(parts.target, parts.numbers));
  }
  Scherm().SetLines("StringGrid1", std::move(rows));
  return readable;
}

// Rows outside the grid (a click beside the rows) change nothing.
void Spel::KiesRij(int row) {
  if (row >= 0 && row <= AantalSets) {
    GekozenRij = row + 1;
  }
}

void Spel::SelecteerButtonClick() {
  WisNiveauLijsten();
  if (LeesSet(GekozenRij - 1)) {
    ZetSpelStatus(kNiveauKiezen);
  } else {
    Vraag(kNotice, kMsgLeesFout);
  }
}

void Spel::AndersButtonClick() {
  ZetSpelStatus(kInvoeren);
}

void Spel::AndereGetallenButtonClick() {
  const bool readable = VulSetGrid();
  // From the grid itself the command goes on to entering a new set.
  if (SpelStatus == kSetKiezen) {
    ZetSpelStatus(kInvoeren);
    return;
  }
  ZetSpelStatus(kSetKiezen);
  if (!readable) {
    Vraag(kNotice, kMsgLeesFout);  // over the grid, which shows why it lists one set
  }
}

}  // namespace reki
