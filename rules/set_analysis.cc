// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "engine/grading.h"
#include "platform/errors.h"
#include "platform/int_text.h"
#include "rules/messages.h"
#include "rules/spel.h"

namespace reki {
namespace {

// The gauge moves after every seventh combination, about a hundred times in all.
constexpr int kGaugeStep = 7;

}  // namespace

void Spel::WireSetAnalysis() {
  for (const char* control : {"BerekenButton", "Bereken1"}) {
    OnPress(control, [this](const Action&) { BerekenButtonClick(); });
  }
  for (const char* control : {"AnnuleerButton", "Annuleren1"}) {
    OnPress(control, [this](const Action&) { AnnuleerButtonClick(); });
  }
  OnIdle([this](const Action&) {
    if (WilRekentijd) {
      BerekenVolgende();
    }
  });
}

void Spel::BerekenButtonClick() {
  if (SortNumbers(Getallen)) {
    for (int i = 1; i <= kNumberCount; ++i) {
      ZetGetalTekst(i, IntToStr(Getallen[i - 1]));
    }
  }
  // The target must be what the edit shows: an empty edit, or one that shows a number that is
  // not a target (0, a negative number), is refused rather than computed for an unseen target.
  if (!QuotumTekstToontQuotum()) {
    Vraag(kNotice, kMsgGetalVergeten, [this](bool) {
      ZetSpelStatus(kInvoeren);
      ZetQuotumTekst(IntToStr(Quotum));
    });
    return;
  }
  if (IsDefaultSet(Getallen, Quotum)) {
    Vraag(kNotice, kMsgAlBerekend, [this](bool) {
      WisNiveauLijsten();
      LeesSet(0);
    });
    return;
  }
  WisNiveauLijsten();
  Scherm().SetValue("WachtGauge", 0);
  CombinatieTeller = 0;
  ZetSpelStatus(kBerekenen);
  if (Quotum <= Getallen[kNumberCount - 1]) {
    Vraag(kNotice, kMsgNietAlleOplossingen, [this](bool) { WilRekentijd = true; });
  } else {
    WilRekentijd = true;
  }
}

void Spel::BerekenVolgende() {
  const std::int32_t index = CombinatieTeller;
  ++CombinatieTeller;
  if (CombinatieTeller % kGaugeStep == kGaugeStep - 1) {
    Scherm().SetValue("WachtGauge", CombinatieTeller + 1);
  }
  const int level = GradeExercise(Getallen, Quotum, index);
  Lijst(level).push_back(ExerciseEntry(Getallen, index));
  NiveauTabel[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(level - 1);
  if (CombinatieTeller == kCombinationCount) {
    BerekeningKlaar();
  }
}

void Spel::BerekeningKlaar() {
  WilRekentijd = false;
  if (!KiesMakkelijksteNiveau()) {
    ZetSpelStatus(kInvoeren);
    Vraag(kNotice, kMsgGeenOplossing);
    return;
  }
  // A set that cannot be stored can still be played: the error is shown and the game goes on.
  try {
    BewaarSet();
  } catch (const PlatformError& error) {
    if (!venster.toonFout) {
      throw;
    }
    venster.toonFout(error.what());
  }
  ZetSpelStatus(kNiveauKiezen);
}

void Spel::AnnuleerButtonClick() {
  WilRekentijd = false;
  ZetSpelStatus(SpelStatus == kBerekenen ? kInvoeren : kSetKiezen);
}

void Spel::WisNiveauLijsten() {
  for (auto& list : NiveauLijst) {
    list.clear();
  }
}

bool Spel::LeesSet(int k) {
  // A stored value that breaks the format makes the set unreadable, never a wrong read; so does
  // a set file that cannot be read at all.
  std::optional<GradedSet> set;
  try {
    set = SetBestand().Restore(k);
  } catch (const SetFileReadError&) {
    return false;
  }
  if (!set) {
    return false;
  }
  Getallen = set->numbers;
  for (int i = 1; i <= kNumberCount; ++i) {
    ZetGetalTekst(i, IntToStr(Getallen[i - 1]));
  }
  Quotum = set->target;
  ZetQuotumTekst(IntToStr(Quotum));
  NiveauTabel = set->levels;
  // Appended to what the lists hold: the caller empties them first.
  LevelLists restored = BuildLevelLists(Getallen, NiveauTabel);
  for (std::size_t level = 0; level < NiveauLijst.size(); ++level) {
    NiveauLijst[level].insert(NiveauLijst[level].end(), restored[level].begin(),
                              restored[level].end());
  }
  Scherm().SetText("ResultaatLabel", IntToStr(Quotum));
  // The level of the previous set may be empty in this one, or none at all after a set without
  // playable exercises: the restored set is played from its own easiest level.
  KiesMakkelijksteNiveau();
  ZetSpelStatus(kNiveauKiezen);
  return true;
}

}  // namespace reki
