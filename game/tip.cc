// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The hint for a stuck pupil. It starts from the pupil's own steps: the first press names the two
// values to combine next, the second the whole step; when those steps can no longer reach the
// target it says so. An exercise finished after a hint counts neither as right nor as wrong.
#include <QLabel>
#include <QPushButton>

#include "engine/hint.h"
#include "game/fitted_text.h"
#include "game/reki_form.h"
#include "game/wiring.h"
#include "ui_rekitospelform.h"

namespace reki {
namespace {

QString TipText(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

void TRekitoSpelForm::WireTip() {
  OnClick(ui_->TipButton, [this] { TipButtonClick(); });
}

void TRekitoSpelForm::TipButtonClick() {
  if (SpelStatus != kOpgaveMaken) {
    return;
  }
  TipGebruikt = true;
  const std::optional<SolutionStep> step = HintStep(HuidigePositie());
  QString text;
  if (!step) {
    text = TipText(DeadEndText(Quotum) + " Druk op Terug.");
  } else if (TipStand == 0) {
    text =
        TipText("Tip: begin met " + FractionText(step->left) + " en " + FractionText(step->right));
    TipStand = 1;
  } else {
    text = TipText("Tip: " + StepNotation(*step));
    TipStand = 2;
  }
  SetFittedWrappedText(ui_->TipLabel, text);
}

void TRekitoSpelForm::WisTip() {
  TipStand = 0;
  ui_->TipLabel->clear();
}

// The values still free: the number buttons not pressed, the results of finished steps not used
// yet, and the operands of the open step, which the step must use.
Position TRekitoSpelForm::HuidigePositie() const {
  Position position;
  position.target = Quotum;
  const auto add = [&position](Fraction value) { position.values[position.valueCount++] = value; };
  for (const QPushButton* number : {ui_->G1, ui_->G2, ui_->G3, ui_->G4}) {
    if (number->isEnabled()) {
      add(ParseFraction(number->text().toStdString()));
    }
  }
  const QPushButton* const results[] = {ui_->R1, ui_->R2, ui_->R3};
  for (int step = 0; step + 1 < StapNummer; ++step) {
    if (results[step]->isEnabled()) {
      add(StapResultaat[step]);
    }
  }
  if (AantalOperanden >= 1) {
    add(HuidigeStap.left);
    position.open.left = HuidigeStap.left;
  }
  if (AantalOperanden == 2) {
    add(HuidigeStap.right);
    position.open.right = HuidigeStap.right;
  }
  if (OperatieGekozen) {
    position.open.op = static_cast<OpCode>(HuidigeStap.op);
  }
  return position;
}

}  // namespace reki
