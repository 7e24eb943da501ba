// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the page: the rules run in the engine (the same C++ as the window's), and this
// script only carries the player's actions, the clock's ticks and idle time to them and draws
// what they changed. Nothing here decides anything about the game.
(function () {
  "use strict";

  const Rekiplus = window.Rekiplus;

  // How long one turn of background work (computing a set) may take before the page draws and
  // takes input again: short enough that the gauge moves smoothly and a click is never kept
  // waiting.
  const IDLE_TURN_MS = 8;

  const Game = {
    rules: null,
    // Actions that came while the page was drawing the changes of an earlier one (a focus that
    // left an edit as the edit was hidden) are run after it, in order.
    queue: [],
    running: false,
    timers: new Map(),
    idleWanted: false,
    idleScheduled: false,
    // The rules' open question, and the one on the screen, so that a tick under it does not
    // draw it anew.
    question: null,
    shownQuestion: null,
  };
  Rekiplus.game = Game;

  // "Alleen hele getallen" is kept for the next visit, as the window keeps it in its settings,
  // apart from the stored sets.
  const SETTINGS_KEY = "Rekiplus-instellingen";
  const WHOLE_NUMBERS_ON = "AlleenHeleGetallen=1";
  Rekiplus.settings = {
    alleenHeleGetallen: () => localStorage.getItem(SETTINGS_KEY) === WHOLE_NUMBERS_ON,
    keep(changes) {
      const option = changes.controls.find(([name, view]) =>
        name === "AlleenHeleGetallen1" && "checked" in view);
      if (!option) return;
      try {
        localStorage.setItem(SETTINGS_KEY, option[1].checked ? WHOLE_NUMBERS_ON : "");
      } catch (error) {
        // A full storage loses only the choice for the next visit; it holds for this one.
      }
    },
  };

  function startTimer(name, running) {
    const interval = Game.intervals[name];
    const id = Game.timers.get(name);
    if (id !== undefined && !running) {
      clearInterval(id);
      Game.timers.delete(name);
    } else if (id === undefined && running) {
      Game.timers.set(
        name,
        setInterval(() => act({ tick: name }), interval),
      );
    }
  }

  function sameQuestion(a, b) {
    return (a === null && b === null) ||
      (a !== null && b !== null && a.kind === b.kind && a.nr === b.nr && a.depth === b.depth);
  }

  // Draws what the rules changed: {controls: [[name, {visible, enabled, checked, text, value,
  // maximum, lines}]...], focus, question: {kind, nr, text, depth} or null, idle}.
  function draw(changes) {
    Rekiplus.settings.keep(changes);
    const controls = {};
    for (const [name, view] of changes.controls) {
      if (name in Game.intervals) {
        if ("enabled" in view) startTimer(name, view.enabled);
      } else {
        controls[name] = Object.assign(controls[name] || {}, view);
      }
    }
    const description = { controls };
    // The window lays itself out for the size that the rules keep.
    if ("groot" in changes) description.size = changes.groot ? "Groot" : "Normaal";
    Game.question = changes.question;
    if (!sameQuestion(Game.question, Game.shownQuestion) && !Rekiplus.pageQuestion) {
      Game.shownQuestion = Game.question;
      description.message = messageOf(Game.question);
    }
    if (changes.focus && !changes.question) description.focus = changes.focus;
    const unknown = Rekiplus.applyScreen(description);
    if (unknown.length) Rekiplus.unknownControls.push(...unknown);
    Game.idleWanted = changes.idle;
    // The window lays itself out for a new status: during an exercise the pictures stand in the
    // left column, beside the calculator.
    if (changes.status !== Game.status) {
      const layout = Rekiplus.engine.statusScreen(changes.status);
      if (layout.PlaatjesPanel && "left" in layout.PlaatjesPanel) {
        Rekiplus.applyScreen({ controls: { PlaatjesPanel: { left: layout.PlaatjesPanel.left } } });
      }
    }
    Game.status = changes.status;
    // A rule that failed: the window shows the error in a box and goes on.
    if (changes.error !== null) Rekiplus.askPage(changes.error, ["OK"]);
    // The player chose to end the game.
    if (changes.sluiten) Rekiplus.end();
  }

  function messageOf(question) {
    return question && { text: question.text, buttons: question.buttons };
  }

  // Shows the rules' open question, if any, after a message of the page's own.
  Game.showQuestion = function () {
    Game.shownQuestion = Game.question;
    if (Game.question) Rekiplus.applyScreen({ message: messageOf(Game.question) });
  };

  // Whether the rules did anything visible: a change, a focus, a question asked or answered.
  function reacted(changes, questionBefore) {
    return changes.controls.length > 0 || changes.focus !== null || changes.error !== null ||
      !sameQuestion(changes.question, questionBefore);
  }

  // Runs one action of the player (or of the clock) through the rules and draws the result.
  // Returns whether the rules reacted to it (for a key: took it); an action that comes while the
  // page is drawing runs after the one before it, and counts as taken.
  function act(action) {
    Game.queue.push(action);
    if (Game.running || !Game.rules) return Game.running;
    Game.running = true;
    let first = null;
    try {
      while (Game.queue.length && Game.rules) {
        const questionBefore = Game.question;
        const changes = JSON.parse(Game.rules.act(Game.queue.shift()));
        if (first === null) {
          first = "taken" in changes ? changes.taken : reacted(changes, questionBefore);
        }
        draw(changes);
      }
    } finally {
      Game.running = false;
    }
    ranRules();
    return first;
  }
  Rekiplus.act = act;

  // A key of the calculator, named as the rules name it; true when the rules took it, false
  // when it means nothing in this status and the page handles it as its controls do.
  Rekiplus.key = function (name) {
    Rekiplus.actions.push({ key: name });
    return Boolean(act({ key: name }));
  };

  // After the rules ran: keep what they stored, and go on with their background work.
  function ranRules() {
    for (const hook of [...Rekiplus.afterRules]) hook();
    scheduleIdle();
  }

  // Background work runs in turns of a few milliseconds, each in a task of its own, so that the
  // browser draws the gauge and takes the player's clicks between them.
  function scheduleIdle() {
    if (!Game.idleWanted || Game.idleScheduled) return;
    Game.idleScheduled = true;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      Game.idleScheduled = false;
      const end = performance.now() + IDLE_TURN_MS;
      while (Game.rules && Game.idleWanted && !Game.running && performance.now() < end) {
        Game.running = true;
        try {
          draw(JSON.parse(Game.rules.act({ idle: true })));
        } finally {
          Game.running = false;
        }
      }
      ranRules();
    };
    channel.port2.postMessage(null);
  }

  // Ends the game: its clock and background work stop, and it takes no more actions.
  Rekiplus.stopGame = function () {
    if (Game.rules) Game.rules.delete();
    Game.rules = null;
    for (const id of Game.timers.values()) clearInterval(id);
    Game.timers.clear();
    Game.idleWanted = false;
    Game.queue = [];
  };

  // Starts the game: the rules' first screen (the level choice of the built-in set).
  Rekiplus.startGame = function (engine) {
    Rekiplus.stopGame();
    Game.question = null;
    Game.shownQuestion = null;
    Game.intervals = engine.timerIntervals();
    Game.rules = new engine.Game(Rekiplus.settings.alleenHeleGetallen());
    draw(JSON.parse(Game.rules.start()));
    ranRules();
  };

  Rekiplus.onAction = act;
})();
