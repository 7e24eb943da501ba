// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLineEdit>

#include "dialogs/help_box.h"
#include "dialogs/message_form.h"
#include "dialogs/message_table.h"
#include "game/reki_form.h"
#include "game/settings.h"
#include "game/wiring.h"
#include "rules/layout.h"
#include "ui_rekitospelform.h"

namespace reki {

using namespace window_layout;

void TRekitoSpelForm::WireWindowCommands() {
  OnTrigger(ui_->Normaal1, [this] { Normaal1Click(); });
  OnTrigger(ui_->Groot1, [this] { Groot1Click(); });
  OnTrigger(ui_->AlleenHeleGetallen1, [this] { AlleenHeleGetallen1Click(); });
  OnTrigger(ui_->Help1, [this] { HelpClick(); });
  OnClick(ui_->HelpButton, [this] { HelpClick(); });
  OnClick(ui_->RekenHelpButton, [this] { HelpClick(); });
  OnClick(ui_->InfoButton, [this] { spel_.Act(Action::Press("InfoButton")); });
  OnTrigger(ui_->Einde1, [this] { EindeClick(); });
}

void TRekitoSpelForm::Normaal1Click() {
  spel_.Act(Action::Press("Normaal1"));
  DrawRules();
  ShowChosenSize();
}

void TRekitoSpelForm::Groot1Click() {
  spel_.Act(Action::Press("Groot1"));
  DrawRules();
  ShowChosenSize();
}

// The menu item checks itself when chosen; it shows the rules' choice, also when they took none.
void TRekitoSpelForm::ShowChosenSize() {
  const bool large = spel_.Groot;
  SetClientSize(large ? kLargeWidth : kNormalWidth, large ? kLargeHeight : kNormalHeight);
  SetRightColumnLeft(large ? kRightColumnLarge : kRightColumn);
  ui_->Normaal1->setChecked(!large);
  ui_->Groot1->setChecked(large);
}

// Takes effect at once, also when it cannot be kept for the next start: the error box then says
// which file could not be written.
void TRekitoSpelForm::AlleenHeleGetallen1Click() {
  spel_.Act(Action::Press("AlleenHeleGetallen1"));
  DrawRules();
  ui_->AlleenHeleGetallen1->setChecked(AlleenHeleGetallen);
  ProgramSettings().BewaarAlleenHeleGetallen(AlleenHeleGetallen);
}

void TRekitoSpelForm::HelpClick() {
  helpBox_->exec();
  TakeBackKeyboard();
}

void TRekitoSpelForm::EindeClick() {
  spel_.Act(Action::Press("Einde1"));
  DrawRules();
  if (spel_.Sluiten) {
    close();
  }
}

// The keys come back to the window once a dialog over it closes. Window managers do this
// themselves; without one (a kiosk session, a virtual screen) the keyboard would otherwise reach
// no window at all.
void TRekitoSpelForm::TakeBackKeyboard() {
  if (!isVisible() || QApplication::activeModalWidget() != nullptr) {
    return;
  }
  activateWindow();
  // A refused number's message comes between Tab and the next edit, which then gets the focus
  // back without its number selected; selected as after Tab, typing replaces it.
  if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); edit != nullptr && edit->isEnabled()) {
    edit->selectAll();
  }
}

bool TRekitoSpelForm::ToonBericht(int kind, int nr) {
  // A message that comes while another is open (a computation may end under a question) gets a
  // dialog of its own on top of the first; each keeps its own text, buttons and answer.
  std::unique_ptr<TMessageForm> second;
  TMessageForm* form = messageForm_;
  if (form->isVisible()) {
    second = std::make_unique<TMessageForm>();
    form = second.get();
  }
  ++openMessages_;
  BerichtGesloten = false;
  form->ZetBericht(kind, nr);
  form->exec();
  TakeBackKeyboard();
  --openMessages_;
  BerichtGesloten = openMessages_ == 0;
  return form->Antwoord;
}

}  // namespace reki
