// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window of the game and the game's state.
//
// The window holds ten panels of which the game status shows at most three at a time. Every event
// that moves the game on ends in ZetSpelStatus, which records the status and arranges the window
// for it. The handlers are split over one source file per part of the game:
//   reki_form.cc        creation, layout, wiring of the controls
//   status.cc           draws each status switch of the rules at once
//   window_commands.cc  size options, help, info, end, and the message dialog
//   set_analysis.cc     computing a set in idle time and restoring graded sets
//   set_storage.cc      the set file and the saved-set grid
//   number_entry.cc     entering the ten numbers and the target
//   choosing.cc         passes on the choice of a level and the draw of an exercise
//   playing.cc          building an answer on the calculator
//   clock.cc            the exercise clock, the score and the pictures
//   solutions.cc        listing the solutions of an exercise
//   teacher.cc          the teacher panel
//   tip.cc              the hint for a stuck pupil
//   keyboard.cc         the order of Tab, access keys, Enter; the calculator's keys to the rules
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fraction.h"
#include "engine/grading.h"
#include "engine/number_set.h"
#include "engine/position_search.h"
#include "platform/idle.h"
#include "platform/timer.h"
#include "rules/spel.h"
#include "rules/status_table.h"

class QAbstractButton;
class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShortcutEvent;
class QTimer;

namespace Ui {
class TRekitoSpelForm;
}

namespace reki {

class THelpBox;
class TMessageForm;

class TRekitoSpelForm : public QMainWindow {
  Q_OBJECT

  // First, so that it exists before the names of its state below.
  Spel spel_;

 public:
  explicit TRekitoSpelForm(QWidget* parent = nullptr);
  ~TRekitoSpelForm() override;

  // The dialogs are created after the main window; they are attached once they exist.
  void AttachDialogs(THelpBox* helpBox, TMessageForm* messageForm);

  // --- The game's state ------------------------------------------------------------------------
  // The rules hold it; these names stay for the parts of the window that still use them while the
  // rules move out of the window.

  int& SpelStatus = spel_.SpelStatus;
  bool& EersteNiveauKeuze = spel_.EersteNiveauKeuze;
  NumberSet& Getallen = spel_.Getallen;
  std::int32_t& Quotum = spel_.Quotum;
  LevelLists& NiveauLijst = spel_.NiveauLijst;
  LevelTable& NiveauTabel = spel_.NiveauTabel;
  std::int32_t& CombinatieTeller = spel_.CombinatieTeller;
  int& HuidigNiveau = spel_.HuidigNiveau;
  bool& AlleenHeleGetallen = spel_.AlleenHeleGetallen;
  CalcStep& HuidigeStap = spel_.HuidigeStap;
  int& StapNummer = spel_.StapNummer;
  int& AantalOperanden = spel_.AantalOperanden;
  bool& OperatieGekozen = spel_.OperatieGekozen;
  bool& DirectTonen = spel_.DirectTonen;
  std::array<Fraction, 3>& StapResultaat = spel_.StapResultaat;
  int& TipStand = spel_.TipStand;
  bool& TipGebruikt = spel_.TipGebruikt;
  int& GoedAantal = spel_.GoedAantal;
  int& FoutAantal = spel_.FoutAantal;
  int& PlaatjeFase = spel_.PlaatjeFase;
  int& DocentSet = spel_.DocentSet;
  int& StatusVoorDocent = spel_.StatusVoorDocent;
  int& GekozenRij = spel_.GekozenRij;
  int& AantalSets = spel_.AantalSets;
  bool& BerichtGesloten = spel_.BerichtGesloten;
  Random& Willekeurig = spel_.Willekeurig;

  // The ten number edits; element 0 is GetalEdit[1].
  std::array<QLineEdit*, kNumberCount> GetalEdit{};

  Timer* PlaatjesTimer = nullptr;
  Timer* StatusTimer = nullptr;
  // Ticks while a digit typed on the calculator waits for a second one.
  Timer* DigitTimer = nullptr;
  IdleCall Idle;

  // The game's rules; the window draws what they change.
  Spel& Rules() { return spel_; }
  // Draws what the rules changed since the last drawing, then asks the questions that they opened,
  // each in a modal message, and gives the answers back.
  void DrawRules();

  // --- Status machine ---------------------------------------------------------------------------
  // The rules' status switch, drawn at once.
  void ZetSpelStatus(int status);

  // --- Window commands and messages -------------------------------------------------------------
  void FormCreate();
  void StartIndeling();
  void Normaal1Click();
  void Groot1Click();
  void AlleenHeleGetallen1Click();
  void HelpClick();
  void InfoButtonClick();
  void EindeClick();
  // Shows message nr as a notice (kind 1) or a question (kind 2); true for "OK" and "Ja".
  bool ToonBericht(int kind, int nr);

  // --- Set analysis -----------------------------------------------------------------------------
  void BerekenButtonClick();
  void BerekenVolgende();
  void BerekeningKlaar();
  void AnnuleerButtonClick();
  // Restores set k (0 the built-in default set, k >= 1 a stored set); false when unreadable.
  bool LeesSet(int k);

  // --- Set storage ------------------------------------------------------------------------------
  void BewaarSet();
  // False when the set file could not be read (the grid then lists the built-in set alone) or only
  // in part (the grid lists the sets that could be read).
  bool VulSetGrid();
  void StringGrid1MouseUp(int x, int y);
  void SelecteerButtonClick();
  void AndersButtonClick();
  void AndereGetallenButtonClick();

  // --- Number entry -----------------------------------------------------------------------------
  void GetallenChange(QObject* sender);
  void GetalEditClick(QObject* sender);
  void QuotumEditChange();
  void QuotumEditClick();

  // --- Choosing an exercise ---------------------------------------------------------------------
  // The rules' handler for the level chosen in RadioGroup1, drawn at once.
  void RadioGroup1Click();

  // --- Solutions --------------------------------------------------------------------------------
  void OplossingButtonClick(QObject* sender);
  void OplossingenListBoxClick();
  void RekenButtonClick();
  // Solves four numbers for Quotum; with lines, OplossingenListBox then holds exactly the lines.
  std::uint8_t SolveAndShow(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                            bool withLines);

  // --- Teacher panel ----------------------------------------------------------------------------
  void DocentClick();
  void NiveauButtonClick();
  void ListBox1Click();

  // The level list of level 1..6.
  std::vector<std::string>& Lijst(int level) { return spel_.Lijst(level); }

  Ui::TRekitoSpelForm& Form() { return *ui_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One per part of the game: connects that part's controls to its handlers.
  void WireWindowCommands();
  void WireSetAnalysis();
  void WireSetStorage();
  void WireNumberEntry();
  void WireChoosing();
  void WirePlaying();
  void WireClock();
  void WireSolutions();
  void WireTeacher();
  void WireKeyboard();

  // Runs handler under the error guard when the button is clicked or the action triggered.
  template <class Handler>
  void OnClick(QAbstractButton* button, Handler handler);
  template <class Handler>
  void OnTrigger(QAction* action, Handler handler);
  // Runs handler under the error guard when a line of list becomes the selected one.
  template <class Handler>
  void OnSelect(QListWidget* list, Handler handler);

  // Choosing: the rules' choice of the easiest level and the exercise that they hold, drawn at
  // once for the parts of the window that read them from the controls.
  bool KiesMakkelijksteNiveau();
  void ZetOpgave(const std::array<std::int32_t, 4>& numbers);
  std::array<std::int32_t, 4> LeesOpgave() const { return spel_.LeesOpgave(); }

  // Solutions: the listing that ends an exercise.
  void ToonOplossingen();
  // Teacher panel: the next level list.
  void ToonVolgendeDocentSet();

  void CreateNumberEdits();
  // The target edit shows a whole number in 1..999.
  bool TargetEditShowsTarget() const;
  void SetUpGrid();
  void SetClientSize(int width, int height);
  // Makes the window active again after a dialog over it has closed.
  void TakeBackKeyboard();
  void SetRightColumnLeft(int left);
  // Number-entry events of the edits, delivered by eventFilter.
  bool NumberEntryEvent(QObject* watched, QEvent* event);
  // The number edit being typed in is checked as if it was left.
  void VerlaatGetalEdit();
  // The second press of the gesture that asked for the computing, delivered by eventFilter: true
  // when it is to be dropped.
  bool SecondPressOfComputing(QObject* watched, QEvent* event);
  // Set-storage events of the grid, delivered by eventFilter.
  bool SetStorageEvent(QObject* watched, QEvent* event);
  // Keys of the controls and the window, delivered by eventFilter before the control's own.
  bool KeyboardEvent(QObject* watched, QEvent* event);
  bool AccessKeyEvent(QObject* watched, QShortcutEvent* event);
  bool CalculatorKey(int key);
  bool SolutionsKey(QWidget* widget, int key);
  bool EnterKey(QWidget* widget, int key);
  // The rules take a digit that waits before another input is handled; false when that changed
  // the status, so that the input would meet another screen than the one it was given on.
  bool TypedNumberTakenFirst();

  std::unique_ptr<Ui::TRekitoSpelForm> ui_;
  ExerciseMeasures& opgaveMaten_ = spel_.OpgaveMaten;
  // The questions of the rules that are open in a message now.
  int questionsShown_ = 0;
  THelpBox* helpBox_ = nullptr;
  TMessageForm* messageForm_ = nullptr;
  int openMessages_ = 0;
  // Runs from the press that started the computing of a set until that gesture is over.
  QElapsedTimer computingAsked_;
  // True while a number edit's exit is being handled.
  bool checkingNumber_ = false;
};

}  // namespace reki
