// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/int_text.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

// Only the first five characters of a number edit are read.
constexpr std::size_t kReadLength = 5;

std::string NumberEditName(int i) {
  return "GetalEdit" + std::to_string(i);
}

}  // namespace

void Spel::WireNumberEntry() {
  for (int i = 1; i <= kNumberCount; ++i) {
    const std::string edit = NumberEditName(i);
    OnType(edit, [this, i](const Action& action) { GetalTekst[i - 1] = action.text; });
    OnLeave(edit, [this, i](const Action&) { GetallenChange(i); });
    OnPress(edit, [this, i](const Action&) { GetalEditClick(i); });
  }
  // A text that the edit shows already is no change (a front end may pass on the rules' own).
  OnType("QuotumEdit", [this](const Action& action) {
    if (action.text != QuotumTekst) {
      QuotumTekst = action.text;
      QuotumEditChange();
    }
  });
  OnPress("QuotumEdit", [this](const Action&) { QuotumEditClick(); });
}

void Spel::ZetGetalTekst(int i, std::string text) {
  GetalTekst.at(static_cast<std::size_t>(i - 1)) = text;
  Scherm().SetText(NumberEditName(i), std::move(text));
}

// Setting the edit's text changes it as typing does, so the target follows it the same way.
void Spel::ZetQuotumTekst(std::string text) {
  if (text == QuotumTekst) {
    return;
  }
  QuotumTekst = text;
  Scherm().SetText("QuotumEdit", std::move(text));
  QuotumEditChange();
}

void Spel::GetallenChange(int i) {
  const auto at = static_cast<std::size_t>(i - 1);
  const auto putBack = [this, i](bool) { ZetGetalTekst(i, IntToStr(Getallen[i - 1])); };
  std::int32_t n = 0;
  try {
    n = StrToInt(GetalTekst.at(at).substr(0, kReadLength));
  } catch (const ConvertError&) {
    Vraag(kNotice, kMsgGetalVergeten, putBack);
    return;
  }
  if (n < kMinNumber || n > kMaxNumber) {
    Vraag(kNotice, kMsgGetalBuitenBereik, [this, i](bool) { ZetGetalTekst(i, ""); });
    return;
  }
  // Compared with the other nine only: leaving an edit unchanged is no error.
  for (std::size_t j = 0; j < Getallen.size(); ++j) {
    if (j != at && Getallen[j] == n) {
      Vraag(kNotice, kMsgGetalTweeMaal, putBack);
      return;
    }
  }
  Getallen[at] = n;
  ZetGetalTekst(i, IntToStr(n));
}

void Spel::GetalEditClick(int i) {
  ZetGetalTekst(i, "");
  if (QuotumTekst.empty()) {
    ZetQuotumTekst(IntToStr(Quotum));
  }
}

void Spel::QuotumEditChange() {
  if (!QuotumTekst.empty()) {
    std::int32_t n = 0;
    try {
      n = StrToInt(QuotumTekst);
    } catch (const ConvertError&) {
      Vraag(kNotice, kMsgGetalVergeten, [this](bool) { ZetQuotumTekst(IntToStr(Quotum)); });
      return;
    }
    if (n > kMaxTarget) {
      Vraag(kNotice, kMsgResultaatBuitenBereik, [this](bool) { ZetQuotumTekst(IntToStr(Quotum)); });
      return;
    }
    if (n > 0) {
      Quotum = n;
    }
  }
  // The target's label and its picture follow the edit while it is typed.
  Scherm().SetText("ResultaatLabel", QuotumTekst);
  Scherm().SetText("QuotumLabel1", QuotumTekst);
}

void Spel::QuotumEditClick() {
  // The click takes what the edit shows as the target when it is one, and clears the edit for
  // the next target. A text that is no number (the edit may be empty already) changes nothing.
  if (QuotumTekstToontQuotum()) {
    Quotum = StrToInt(QuotumTekst);
  }
  ZetQuotumTekst("");
}

bool Spel::QuotumTekstToontQuotum() const {
  try {
    const std::int32_t n = StrToInt(QuotumTekst);
    return n >= kMinTarget && n <= kMaxTarget;
  } catch (const ConvertError&) {
    return false;
  }
}

}  // namespace reki
