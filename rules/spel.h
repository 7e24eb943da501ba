// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game: its state and its rules, without a screen.
//
// A front end passes each thing the player does to Act and then draws what the rules changed:
// Scherm().TakeChanges() and TakeFocus(). The controls are named by the object names of the
// form definitions (G1, R1, PlusButton, NiveauPanel, QuotumEdit, ...), so the window and the page
// draw the same description on controls built from the same forms.
//
// Questions. A rule that needs an answer (the original asked in a modal message and went on
// where it stood) stops at the question: Vraag records it with the rest of the rule, the question
// shows as OpenQuestion, and the front end's Answer action runs the rest. A front end asks it in
// whatever way suits it (the window in a modal dialog, the page in an overlay); the order of
// events is the same in both. While a question is open, only ticks, idle slices and the answer
// reach the rules, as the window's modal dialog lets only those through.
//
// The rules are split over one source file per part of the game, as the window was:
//   spel.cc           the actions and the questions
//   status.cc         the status machine
//   window_commands.cc  size options, help, info, end
//   set_analysis.cc   computing a set in slices of idle time and restoring graded sets
//   set_storage.cc    the choice of a stored set
//   number_entry.cc   entering the ten numbers and the target
//   choosing.cc       choosing a level and drawing an exercise
//   playing.cc        building an answer on the calculator, and the hint
//   clock.cc          the exercise clock, the score and the pictures
//   solutions.cc      listing the solutions of an exercise, and the teacher panel
//   keys.cc           which key presses which control, and the first focus of each status
// (the parts move here from the window one by one; until then the window keeps them and calls
// the rules that have moved).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fraction.h"
#include "engine/grading.h"
#include "engine/number_set.h"
#include "engine/position_search.h"
#include "rules/action.h"
#include "rules/exercise_measures.h"
#include "rules/random.h"
#include "rules/status_table.h"
#include "rules/view.h"

namespace reki {

// A message waiting for the player's answer.
struct Question {
  int kind = 0;  // kNotice or kQuestion of rules/messages.h
  int nr = 0;
  // A plain message of its own, for a fault of the program that the table has no message for;
  // empty for message nr.
  std::string text;
};

class Spel {
 public:
  Spel();

  // What the player did. A press of a control that has no rule here (yet) does nothing.
  void Act(const Action& action);

  Screen& Scherm() { return scherm_; }
  const Screen& Scherm() const { return scherm_; }
  // The question on top, which the next Answer answers; a question asked while another is open
  // (a computing may end under a question) comes on top of it.
  std::optional<Question> OpenQuestion() const;
  int OpenQuestions() const { return static_cast<int>(vragen_.size()); }

  // --- The game's state ------------------------------------------------------------------------

  int SpelStatus = 0;
  bool EersteNiveauKeuze = true;

  // The number set: ten different numbers 1..99 and the target 1..999.
  NumberSet Getallen = kDefaultNumbers;
  std::int32_t Quotum = kDefaultTarget;

  // The six level lists (element 0 holds level 1) and the level code of every combination.
  LevelLists NiveauLijst;
  LevelTable NiveauTabel{};
  std::int32_t CombinatieTeller = 0;
  int HuidigNiveau = 1;
  // "Alleen hele getallen": exercises are drawn only from those with a whole-number way, and the
  // solutions list shows those ways first.
  bool AlleenHeleGetallen = false;

  // The pupil's answer under construction.
  CalcStep HuidigeStap;
  int StapNummer = 1;
  int AantalOperanden = 0;
  bool OperatieGekozen = false;
  bool DirectTonen = false;
  // The exact result of each finished step, kept beside its button R1..R3: the operand that the
  // button gives later, whatever its caption looks like.
  std::array<Fraction, 3> StapResultaat{};
  // The hint: 0 none shown, 1 the two values shown, 2 the whole step shown. TipGebruikt says that
  // the exercise got a hint, so that it counts neither as right nor as wrong.
  int TipStand = 0;
  bool TipGebruikt = false;

  // The score, never reset while the program runs.
  int GoedAantal = 0;
  int FoutAantal = 0;

  int PlaatjeFase = 0;
  int DocentSet = 1;
  int StatusVoorDocent = 0;
  int GekozenRij = 1;
  int AantalSets = 0;
  // False while a message is open.
  bool BerichtGesloten = true;

  Random Willekeurig;
  // The measures of the exercises drawn or shown so far, for the current target.
  ExerciseMeasures OpgaveMaten;

  // The level list of level 1..6.
  std::vector<std::string>& Lijst(int level);

  // Asks the question of message nr (kind kNotice or kQuestion); then runs with the answer (true
  // for "OK" and "Ja") once the front end gives it.
  void Vraag(int kind, int nr, std::function<void(bool)> then = {});
  // Shows text in a plain message with "OK"; then runs once it is closed.
  void Vraag(std::string text, std::function<void(bool)> then = {});

  // The status machine: records the status and arranges the screen for it (status.cc).
  void ZetSpelStatus(int status);

  // While the parts of the game move here from the window one by one, a rule here may still need
  // a part that the window keeps; the window lends it through these. Each goes once its part has
  // moved, and the page does without them.
  struct Interim {
    std::function<void()> oplossingButtonClick;
    // The number edit being typed in is checked as if it was left.
    std::function<void()> verlaatGetalEdit;
    // What the target edit shows.
    std::function<std::string()> quotumTekst;
  };
  Interim venster;

  // --- Status machine (status.cc) --------------------------------------------------------------

  // The target as its edit shows it, which the pictures show beside the numbers.
  std::string QuotumTekst() const;

  // --- Window commands (window_commands.cc) -----------------------------------------------------

  // --- Set analysis (set_analysis.cc) -----------------------------------------------------------

  // --- Set storage (set_storage.cc) -------------------------------------------------------------

  // --- Number entry (number_entry.cc) -----------------------------------------------------------

  // --- Choosing an exercise (choosing.cc) -------------------------------------------------------

  // The item chosen in RadioGroup1, from 0: the level shown, whose check mark the menu follows.
  int NiveauKeuze = 0;
  // The exercise being played or looked at, as Edit1..Edit4 show it: one number each.
  std::array<std::string, 4> Opgave{};

  // A press of the menu "Niveau" (Tag 20) or of one of its level items (Tag 1..5).
  void NiveauClick(int tag);
  // Chooses item index of RadioGroup1, as a click on it does; the item chosen already changes
  // nothing.
  void KiesNiveauItem(int index);
  void RadioGroup1Click();
  void OpgaveKiezenClick();
  // The positions in the level's list of the exercises that can be drawn (with "Alleen hele
  // getallen" only those with a whole-number way).
  std::vector<int> Trekbaar(int level);
  bool HeeftTrekbareOpgaven(int level);
  // The notice that the level has no exercises, in place of NiveauPanel's buttons.
  void ToonGeenOpgaven();
  // The easiest level with exercises becomes the level drawn from and shown; false when none of
  // the playable levels has one.
  bool KiesMakkelijksteNiveau();
  void ZetOpgave(const std::array<std::int32_t, 4>& numbers);
  // Throws ConvertError for an edit that holds no number.
  std::array<std::int32_t, 4> LeesOpgave() const;

  // --- Playing and the hint (playing.cc) --------------------------------------------------------

  // A press of number button G1..G4 (0..3), of result button R1..R3 (step 0..2), of an operation.
  void GetalClick(std::size_t nummer);
  void ResultaatClick(std::size_t step);
  void OperatieClick(OpCode op);
  // "Terug".
  void FoutButtonClick();
  // An empty step 1, as every answer starts.
  void BeginAntwoord();
  // The open step on its result button; a complete step is finished or judged.
  void ToonStap();
  void TipButtonClick();
  // The hint goes with the step it was given for: cleared on "Terug", a finished step and every
  // change of status.
  void WisTip();
  // Where the pupil stands: the free values and the open step.
  Position HuidigePositie() const;

  // --- Clock, score and pictures (clock.cc) -----------------------------------------------------

  // An exercise lasts two minutes; TijdGauge counts its seconds.
  static constexpr int kOpgaveSeconden = 120;

  // One second more on TijdGauge; the last one ends the exercise.
  void TimerStatusTimer();
  // One corner of the pictures more, with a number of the set drawn at random.
  void TimerPlaatjesTimer();
  // TijdGauge at a number of seconds, kept inside the exercise's time.
  void ZetTijd(int seconds);
  // The seconds on TijdGauge.
  int Tijd() const;
  // The score as the pupil sees it, with the note that a hinted exercise did not count.
  void ToonScore();
  // The two minutes are over: the pupil is told, and the solutions follow.
  void TijdVerstreken();

  // --- Solutions and the teacher panel (solutions.cc) -------------------------------------------

  // The pupil asks for the solutions of the exercise.
  void OplossingButtonClick();

  // --- Keys and focus (keys.cc) -----------------------------------------------------------------

  // The digits of a number being typed on the calculator, the number button that they fit so far
  // (shown pressed), and the ticks of DigitTimer that they still wait for the next digit.
  std::string GetypteGetal;
  std::string GetypteKnop;
  int GetalWacht = 0;

  // A key, named by what it types ("3", "+", "=") or by its name ("Backspace", "F2"): presses the
  // control that it stands for in this status. False for a key that means nothing here, which
  // the front end then handles as its controls do.
  bool Toets(std::string_view key);
  // A digit that waits is taken as it is, before any other input; false when that changed the
  // status, so that the input would meet another screen than the one it was given on.
  bool GetypteGetalEerst();
  // Gives the focus to the control with which the screen of the status begins.
  void FocusFirstControl();

 private:
  using Rule = std::function<void(const Action&)>;

  // One per part of the game: names the actions that the part takes.
  void WireWindowCommands();
  void WireSetAnalysis();
  void WireSetStorage();
  void WireNumberEntry();
  void WireChoosing();
  void WirePlaying();
  void WireClock();
  void WireSolutions();
  void WireKeys();

  // Playing: whether a button of the calculator can be pressed; one operand for the step under
  // construction; the step finished or judged.
  bool KnopActief(std::string_view knop) const;
  void NeemOperand(std::string_view knop, Fraction value);
  void RondStapAf(std::string_view knop);
  void BeoordeelAntwoord();
  void GoedAntwoord();
  void FoutAntwoord();

  // The captions that a status writes on the calculator and the pictures.
  void ZetOpschriften(Captions captions);

  // The digit typed on the calculator; the number typed so far pressed, or forgotten.
  void TypCijfer(char digit);
  void NeemGetypteGetal();
  void VergeetGetypteGetal();
  void DigitTimerTick();
  // The captions of the number buttons that can be pressed, empty for the others.
  std::vector<std::string> GetalOpschriften() const;
  // Whether a button of the calculator can be pressed, and its press.
  bool Drukbaar(std::string_view knop) const;
  void Druk(std::string_view knop);

  // The edit Edit1..Edit4 that shows number i (from 0) of the exercise, and a text typed there.
  static std::string OpgaveEdit(std::size_t i);
  void TypOpgaveGetal(std::size_t i, const std::string& text);

  // Each part of the game names the presses, typed texts, exits and ticks that it takes.
  void OnPress(const std::string& control, Rule rule);
  void OnType(const std::string& control, Rule rule);
  void OnLeave(const std::string& control, Rule rule);
  void OnTick(const std::string& timer, Rule rule);
  void OnIdle(Rule rule);

  void Answer(bool yes);

  struct OpenVraag {
    Question question;
    std::function<void(bool)> then;
  };

  Screen scherm_;
  std::vector<OpenVraag> vragen_;
  std::map<std::string, Rule, std::less<>> presses_;
  std::map<std::string, Rule, std::less<>> types_;
  std::map<std::string, Rule, std::less<>> leaves_;
  std::map<std::string, Rule, std::less<>> ticks_;
  Rule idle_;
};

}  // namespace reki
