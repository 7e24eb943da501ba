// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: it draws a description of the screen onto the elements of the forms and
// passes the player's actions on. The game's rules are not here: they come from the engine,
// compiled from the same sources as the window (RekiplusEngine, above this script).
(function () {
  "use strict";

  // The screen that the window shows at start: the level choice.
  const START_STATUS = 20;
  // Exercises graded in one slice of computing: about a hundred slices for a set, so the gauge
  // moves in small steps and the page draws and takes input between them.
  const SLICE_EXERCISES = 7;
  // Dialogs are drawn over the window; while one shows, the window takes no input.
  const DIALOGS = ["MessageForm", "HelpBox"];
  const SAFE_BUTTONS = ["MessageForm.NeeButton", "MessageForm.OKButton", "HelpBox.OKButton"];
  // The three controls that open the help box.
  const HELP_COMMANDS = ["HelpButton", "RekenHelpButton", "Help1"];
  const ENDED_TEXT =
    "Het spel is afgesloten. Sluit dit tabblad, of laad de pagina opnieuw om weer te spelen.";

  const Rekiplus = {
    engine: null,
    // Called with every action of the player, as the rules take it: {press: name} (a button or
    // menu item), {press: name, index} (an item of a radio group, a line of a list, a row of the
    // grid, from 0), {type: name, text}, {leave: name}, {answer: true for "OK" and "Ja"}.
    onAction: null,
    actions: [],
    // Called after the rules ran, with nothing.
    afterRules: [],
    // Names in the rules' changes that the page has no element for.
    unknownControls: [],
  };
  window.Rekiplus = Rekiplus;

  function byName(name) {
    return document.getElementById(name);
  }

  // The element that shows or hides a control: a radio button's label, a menu's wrapper, a
  // dialog's backdrop; otherwise the control itself.
  function frameOf(element) {
    return document.querySelector(`[data-for="${CSS.escape(element.id)}"]`) || element;
  }

  // A caption as the forms write it: "&" marks the next letter as the key that presses the
  // control with Alt, "&&" stands for "&" itself.
  function drawCaption(span, text) {
    span.replaceChildren();
    span.dataset.caption = text;
    let plain = "";
    let key = null;
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === "&" && i + 1 < text.length) {
        ++i;
        if (text[i] !== "&" && key === null) {
          key = text[i];
          span.append(plain);
          plain = "";
          const underlined = document.createElement("u");
          underlined.textContent = key;
          span.append(underlined);
          continue;
        }
      }
      plain += text[i];
    }
    span.append(plain);
    const control = span.closest("button, label");
    const target =
      control && control.tagName === "LABEL" ? control.querySelector("input") : control;
    if (target) {
      if (key !== null) {
        target.dataset.key = key.toLowerCase();
        target.setAttribute("aria-keyshortcuts", `Alt+${key.toUpperCase()}`);
      } else {
        delete target.dataset.key;
        target.removeAttribute("aria-keyshortcuts");
      }
    }
  }

  // Alt with an underlined letter presses the control that shows it: in the open dialog if there
  // is one, else in the window. A control that is hidden (a dialog's button, an item of a closed
  // menu) or disabled is never pressed.
  function wireAltKeys() {
    document.addEventListener("keydown", (event) => {
      if (event.key === "Escape") {
        // Escape in a dialog gives its safe answer: "Nee" to a question, "OK" to a notice.
        const safe = SAFE_BUTTONS.map(byName).find((button) => button.checkVisibility());
        if (safe) {
          event.preventDefault();
          safe.click();
        }
        return;
      }
      if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1) return;
      const dialog = DIALOGS.map(byName).find((form) => !frameOf(form).hidden);
      const layer = dialog || byName("RekitoSpelForm");
      const key = event.key.toLowerCase();
      const control = [...layer.querySelectorAll("[data-key]")].find(
        (element) => element.dataset.key === key && element.checkVisibility() && !element.disabled,
      );
      if (!control) return;
      event.preventDefault();
      control.focus();
      control.click();
    });
  }

  function captionSpan(element) {
    if (element.matches("input[type=radio]")) {
      return element.parentElement.querySelector(".caption");
    }
    if (element.classList.contains("groupbox")) {
      return element.querySelector(".title .caption");
    }
    return element.querySelector(":scope > .caption");
  }

  function setCaption(element, text) {
    const span = captionSpan(element);
    if (span) {
      drawCaption(span, text);
    } else if (element.matches("input, textarea")) {
      element.value = text;
    } else if (element.classList.contains("dialog")) {
      element.querySelector(".dialog-title").textContent = text;
    } else {
      let textSpan = element.querySelector(":scope > .text");
      if (!textSpan) {
        textSpan = document.createElement("span");
        textSpan.className = "text";
        element.prepend(textSpan);
      }
      textSpan.textContent = text;
    }
  }

  function setGauge(element, value) {
    const maximum = Number(element.getAttribute("aria-valuemax")) || 100;
    const clamped = Math.max(0, Math.min(maximum, value));
    const percent = Math.floor((clamped * 100) / maximum);
    element.setAttribute("aria-valuenow", String(clamped));
    element.style.setProperty("--fill", `${(clamped * 100) / maximum}%`);
    for (const text of element.querySelectorAll(".gauge-text")) {
      text.textContent = `${percent}%`;
    }
  }

  function setItems(element, items) {
    if (element.tagName === "SELECT") {
      element.replaceChildren(
        ...items.map((text) => {
          // A list never runs blanks together (a level list lines its numbers up with them):
          // the line is shown with fixed blanks, and kept as it is in the option's value.
          const option = document.createElement("option");
          option.value = text;
          option.textContent = text.replaceAll(" ", "\u00a0");
          return option;
        }),
      );
    } else if (element.classList.contains("grid")) {
      // A grid takes rows, each a list of cell texts.
      const body = element.querySelector("tbody");
      body.replaceChildren(
        ...items.map((row) => {
          const tr = document.createElement("tr");
          tr.setAttribute("role", "row");
          for (const cell of row) {
            const td = document.createElement("td");
            td.setAttribute("role", "gridcell");
            td.textContent = cell;
            tr.append(td);
          }
          return tr;
        }),
      );
    }
  }

  function setSelected(element, index) {
    if (element.tagName === "SELECT") {
      element.selectedIndex = index;
    } else if (element.classList.contains("grid")) {
      element.querySelectorAll("tr").forEach((row, i) => {
        row.classList.toggle("selected", i === index);
        row.setAttribute("aria-selected", String(i === index));
      });
    } else if (element.classList.contains("groupbox")) {
      const radios = element.querySelectorAll("input[type=radio]");
      radios.forEach((radio, i) => {
        radio.checked = i === index;
      });
    }
  }

  function setValue(element, value) {
    if (element.classList.contains("gauge")) {
      setGauge(element, Number(value));
    } else if (element.matches("input, textarea")) {
      element.value = String(value);
    } else {
      setSelected(element, Number(value));
    }
  }

  function setEnabled(element, enabled) {
    if ("disabled" in element && element.tagName !== "DIV") {
      element.disabled = !enabled;
    } else {
      element.setAttribute("aria-disabled", String(!enabled));
    }
  }

  function setVisible(element, visible) {
    frameOf(element).hidden = !visible;
    if (DIALOGS.includes(element.id)) {
      byName("RekitoSpelForm").inert = DIALOGS.some((name) => !frameOf(byName(name)).hidden);
    }
  }

  // A caption keeps the font that the form gives it when it fits, and otherwise takes the
  // largest smaller size at which it fits (a number of three digits on a picture, a long step):
  // it must always show whole. Hidden controls are fitted when they show.
  function fitCaption(element) {
    if (!element.checkVisibility()) return;
    if (!element.dataset.fontSize) {
      element.dataset.fontSize = parseFloat(getComputedStyle(element).fontSize);
    }
    let size = Number(element.dataset.fontSize);
    element.style.fontSize = `${size}px`;
    while (element.scrollWidth > element.clientWidth && size > 6) {
      size -= 1;
      element.style.fontSize = `${size}px`;
    }
  }

  function fitCaptions() {
    for (const element of document.querySelectorAll(".label, .button")) fitCaption(element);
  }

  function setMaximum(element, maximum) {
    element.setAttribute("aria-valuemax", String(maximum));
    setGauge(element, Number(element.getAttribute("aria-valuenow")));
  }

  function applyControl(element, control) {
    if ("caption" in control) setCaption(element, String(control.caption));
    if ("text" in control) setCaption(element, String(control.text));
    if ("items" in control) setItems(element, control.items);
    if ("lines" in control) {
      const grid = element.classList.contains("grid");
      setItems(element, grid ? control.lines.map((row) => row.split("\t")) : control.lines);
    }
    if ("maximum" in control) setMaximum(element, control.maximum);
    if ("value" in control) setValue(element, control.value);
    if ("selected" in control) setSelected(element, control.selected);
    if ("checked" in control) {
      if (element.matches("input[type=radio]")) element.checked = control.checked;
      else element.setAttribute("aria-checked", String(Boolean(control.checked)));
    }
    if ("enabled" in control) setEnabled(element, control.enabled);
    // A number button shows pressed while the digit typed for it waits for a second one.
    if ("down" in control) element.classList.toggle("down", control.down);
    if ("left" in control) element.style.left = control.left === null ? "" : `${control.left}px`;
    if ("visible" in control) setVisible(element, control.visible);
  }

  // The elements that a name stands for; a trailing "*" stands for every control whose name
  // begins with the rest.
  function elementsNamed(name) {
    if (!name.endsWith("*")) {
      const element =
        byName(name) || document.querySelector(`[data-button-group~="${CSS.escape(name)}"]`);
      return element ? [element] : [];
    }
    const prefix = name.slice(0, -1);
    return [...document.querySelectorAll(`[id^="${CSS.escape(prefix)}"]`)].filter(
      (element) => !element.id.includes(".") || prefix.includes("."),
    );
  }

  function showMessage(message) {
    const form = byName("MessageForm");
    if (!message) {
      setVisible(form, false);
      return;
    }
    const question = (message.buttons || []).includes("Ja");
    setCaption(byName("MessageForm.MessageLabel"), message.text);
    byName("MessageForm.OKPanel").hidden = question;
    byName("MessageForm.JaNeePanel").hidden = !question;
    setVisible(form, true);
    byName(question ? "MessageForm.JaButton" : "MessageForm.OKButton").focus();
  }

  // A message of the page's own (about its stored sets), in the message dialog; resolves to true
  // for "OK" and "Ja". A question of the game that comes meanwhile waits until it is answered.
  Rekiplus.pageQuestion = null;
  Rekiplus.askPage = function (text, buttons) {
    return new Promise((resolve) => {
      const focusBefore = document.activeElement;
      showMessage({ text, buttons });
      Rekiplus.pageQuestion = (yes) => {
        Rekiplus.pageQuestion = null;
        showMessage(null);
        if (focusBefore && focusBefore.checkVisibility()) focusBefore.focus();
        if (Rekiplus.game) Rekiplus.game.showQuestion();
        resolve(yes);
      };
    });
  };

  // Draws a description of the screen: {controls: {name: {caption, visible, enabled, value,
  // items, selected, checked, left}}, focus: name, message: {text, buttons} or null,
  // size: "Normaal" | "Groot"}. Only what it names changes. Returns the names that the page does
  // not know.
  Rekiplus.applyScreen = function (description) {
    const unknown = [];
    for (const [name, control] of Object.entries(description.controls || {})) {
      const elements = elementsNamed(name);
      if (elements.length === 0) unknown.push(name);
      for (const element of elements) applyControl(element, control);
    }
    if ("size" in description) Rekiplus.setSize(description.size);
    if ("message" in description) showMessage(description.message);
    fitCaptions();
    if (description.focus) {
      const element = byName(description.focus);
      if (element) element.focus();
      else unknown.push(description.focus);
    }
    return unknown;
  };

  // "Normaal" or "Groot": the window's two sizes, with the check mark on the chosen one.
  Rekiplus.setSize = function (size) {
    const large = size === "Groot";
    const window = byName("RekitoSpelForm");
    window.classList.toggle("groot", large);
    window.classList.toggle("normaal", !large);
    byName("Groot1").setAttribute("aria-checked", String(large));
    byName("Normaal1").setAttribute("aria-checked", String(!large));
    fitCaptions();
  };

  // Passes an action on; true when the rules changed anything for it.
  function emit(action) {
    Rekiplus.actions.push(action);
    return typeof Rekiplus.onAction === "function" && Boolean(Rekiplus.onAction(action));
  }

  // The next turn of the event loop, without the clamping of nested timeouts.
  function nextTurn() {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    });
  }

  // Grades a set in slices of a few milliseconds, yielding to the page between them; calls
  // onProgress(graded, total) after every slice. Resolves to {numbers, target, levels} (the six
  // level lists), or {error}.
  Rekiplus.computeSet = async function (numbers, target, onProgress) {
    const engine = Rekiplus.engine;
    const grader = new engine.SetGrader(numbers, target);
    try {
      if (grader.error()) return { error: grader.error() };
      const total = engine.combinationCount;
      while (!grader.done()) {
        grader.gradeNext(SLICE_EXERCISES);
        if (onProgress) onProgress(grader.graded(), total);
        await nextTurn();
      }
      return grader.result();
    } finally {
      grader.delete();
    }
  };

  function closeMenus(except) {
    for (const opener of document.querySelectorAll(".submenu > .menuitem")) {
      if (opener === except) continue;
      opener.setAttribute("aria-expanded", "false");
      opener.nextElementSibling.hidden = true;
    }
  }

  function wireMenus() {
    for (const opener of document.querySelectorAll(".submenu > .menuitem")) {
      opener.addEventListener("click", (event) => {
        event.stopPropagation();
        if (opener.getAttribute("aria-expanded") === "true") closeMenus(null);
        else openMenu(opener);
      });
    }
    document.addEventListener("click", () => closeMenus(null));
    wireMenuKeys();
    // F1 is the key of the menu's "Help".
    document.addEventListener("keydown", (event) => {
      if (event.key !== "F1" || !frameOf(byName("HelpBox")).hidden) return;
      event.preventDefault();
      press(byName("Help1"));
    });
  }

  // The window's own commands (the sizes, help, info, end), for as long as the rules library
  // does not carry them out: the page then does what the window does.
  const WINDOW_COMMANDS = {
    Normaal1: () => Rekiplus.setSize("Normaal"),
    Groot1: () => Rekiplus.setSize("Groot"),
    ...Object.fromEntries(HELP_COMMANDS.map((name) => [name, () => showHelp(true)])),
    "HelpBox.OKButton": () => showHelp(false),
    InfoButton: () => {
      const engine = Rekiplus.engine;
      Rekiplus.askPage(engine.messageText(engine.kMsgInfo), ["OK"]);
    },
    Einde1: async () => {
      const engine = Rekiplus.engine;
      if (await Rekiplus.askPage(engine.messageText(engine.kMsgVerlaten), ["Ja", "Nee"])) end();
    },
  };

  // A press goes to the game's rules; a window command that they leave as it is, the page
  // carries out itself.
  function press(button) {
    const reacted = emit({ press: button.id });
    if (!reacted && button.id in WINDOW_COMMANDS && Rekiplus.engine) {
      WINDOW_COMMANDS[button.id]();
    }
  }

  // "Einde" ends the game: the page closes where the browser lets it (a window that a script
  // opened), and otherwise leaves the game's window for a line that says what to do.
  Rekiplus.end = end;
  function end() {
    if (Rekiplus.stopGame) Rekiplus.stopGame();
    window.close();
    const window_ = byName("RekitoSpelForm");
    const ended = document.createElement("p");
    ended.id = "Beeindigd";
    ended.textContent = ENDED_TEXT;
    window_.replaceWith(ended);
  }

  // The help box opens over the window and gives the focus back where it was when it closes;
  // the game goes on beneath it.
  let focusBeforeHelp = null;
  function showHelp(shown) {
    const box = byName("HelpBox");
    if (shown) {
      focusBeforeHelp = document.activeElement;
      setVisible(box, true);
      byName("HelpBox.OKButton").focus();
    } else {
      setVisible(box, false);
      if (focusBeforeHelp && focusBeforeHelp.checkVisibility()) focusBeforeHelp.focus();
    }
  }

  function shownMenuItems(container) {
    const items = container.querySelectorAll(":scope > .menuitem, :scope > .submenu > .menuitem");
    return [...items].filter((item) => item.checkVisibility());
  }

  function openMenu(opener) {
    closeMenus(opener);
    opener.setAttribute("aria-expanded", "true");
    opener.nextElementSibling.hidden = false;
    opener.nextElementSibling.querySelector(".menuitem").focus();
  }

  // The menu bar's keys, as the window's: Alt on its own takes the menu bar (Alt again or Escape
  // gives the focus back), the arrow keys go through the menu bar and a menu's items, Escape
  // closes a menu.
  function wireMenuKeys() {
    const bar = byName("MainMenu1");
    let altAlone = false;
    let focusBefore = null;
    document.addEventListener("keydown", (event) => {
      altAlone = event.key === "Alt" && !event.repeat;
      const item = event.target.closest && event.target.closest(".menuitem");
      if (!item) {
        if (event.key === "Escape") closeMenus(null);
        return;
      }
      const menu = item.closest(".menu");
      const topItems = shownMenuItems(bar);
      const top = menu ? menu.previousElementSibling : item;
      const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
      let handled = true;
      if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        const next = step(topItems, top, event.key === "ArrowRight" ? 1 : -1);
        closeMenus(null);
        if (menu && next.getAttribute("aria-haspopup")) openMenu(next);
        else next.focus();
      } else if (menu && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
        step(shownMenuItems(menu), item, event.key === "ArrowDown" ? 1 : -1).focus();
      } else if (!menu && item.getAttribute("aria-haspopup") &&
                 ["ArrowDown", "Enter", " "].includes(event.key)) {
        openMenu(item);
      } else if (event.key === "Escape") {
        closeMenus(null);
        if (menu) top.focus();
        else if (focusBefore) focusBefore.focus();
      } else {
        handled = false;
      }
      if (handled) event.preventDefault();
    });
    document.addEventListener("keyup", (event) => {
      if (event.key !== "Alt" || !altAlone) return;
      altAlone = false;
      event.preventDefault();
      if (bar.contains(document.activeElement)) {
        closeMenus(null);
        if (focusBefore) focusBefore.focus();
      } else {
        focusBefore = document.activeElement;
        shownMenuItems(bar)[0].focus();
      }
    });
  }

  function wireActions() {
    const answers = {
      "MessageForm.OKButton": true,
      "MessageForm.JaButton": true,
      "MessageForm.NeeButton": false,
    };
    document.addEventListener("click", (event) => {
      // A click in a number edit or the target edit readies it for a new number.
      if (event.target.matches && event.target.matches("input.edit")) {
        emit({ press: event.target.id });
        return;
      }
      const button = event.target.closest("button");
      if (!button || button.disabled || button.getAttribute("aria-haspopup")) return;
      if (button.classList.contains("menuitem")) closeMenus(null);
      if (button.classList.contains("page-command")) return;
      if (button.id in answers) {
        if (Rekiplus.pageQuestion) Rekiplus.pageQuestion(answers[button.id]);
        else emit({ answer: answers[button.id] });
      } else {
        press(button);
      }
    });
    document.addEventListener("change", (event) => {
      const target = event.target;
      if (target.matches("input[type=radio]")) {
        const group = byName(target.name);
        const index = [...group.querySelectorAll("input[type=radio]")].indexOf(target);
        emit({ press: target.name, index });
      } else if (target.tagName === "SELECT") {
        emit({ press: target.id, index: target.selectedIndex });
      }
    });
    document.addEventListener("input", (event) => {
      const edit = event.target;
      if (edit.matches("input.edit")) emit({ type: edit.id, text: edit.value });
    });
    // Leaving a number edit is when the window checks the number in it; a page that goes to the
    // background (another tab or window) leaves nothing, as the window's edits keep their focus
    // when another program is used.
    document.addEventListener("focusout", (event) => {
      const edit = event.target;
      if (edit.matches && edit.matches("input.edit") && document.hasFocus()) {
        emit({ leave: edit.id });
      }
    });
    for (const grid of document.querySelectorAll(".grid")) {
      grid.addEventListener("click", (event) => {
        const row = event.target.closest("tr");
        if (row) emit({ press: grid.id, index: [...row.parentElement.children].indexOf(row) });
      });
    }
  }

  // The keys that the game's rules take, by the names that the rules give them: the digits and
  // signs of the calculator, "Backspace" for "Terug", "F2" for "Tip".
  const RULE_KEYS = new Set([..."0123456789+-x*:/?=", "Backspace", "F2"]);

  function ruleKeyName(event) {
    const key = event.key === "X" ? "x" : event.key;
    return RULE_KEYS.has(key) ? key : null;
  }

  function currentGridRow(grid) {
    return [...grid.querySelectorAll("tr")].findIndex((row) => row.classList.contains("selected"));
  }

  // The keys as the window takes them: a key of the calculator goes to the rules; Enter on the
  // chosen level draws an exercise, on a row of the grid restores its set, in an edit goes on to
  // the next field; the arrow keys move through the grid's rows. Keys with Ctrl, Alt or Meta are
  // the menu's and the browser's; text typed into an edit is the edit's.
  function wireKeys() {
    document.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey || event.defaultPrevented) return;
      const target = event.target;
      if (!target.closest || !target.closest("#ClientArea")) return;
      const enter = event.key === "Enter";
      if (target.matches("input.edit")) {
        if (enter) {
          event.preventDefault();
          focusNext(target);
        }
        return;
      }
      const name = ruleKeyName(event);
      if (name !== null && Rekiplus.key && Rekiplus.key(name)) {
        event.preventDefault();
        return;
      }
      if (enter && target.matches("input[type=radio]") && target.name === "RadioGroup1") {
        event.preventDefault();
        press(byName("OpgaveSelectButton"));
      } else if (target.classList.contains("grid")) {
        gridKey(event, target);
      }
    });
  }

  function gridKey(event, grid) {
    const rows = grid.querySelectorAll("tr");
    const current = currentGridRow(grid);
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      const next = Math.max(0, Math.min(rows.length - 1,
                                        current + (event.key === "ArrowDown" ? 1 : -1)));
      setSelected(grid, next);
      rows[next].scrollIntoView({ block: "nearest" });
    } else if (event.key === "Enter" && current >= 0) {
      event.preventDefault();
      emit({ press: grid.id, index: current });
      press(byName("SelecteerButton"));
    }
  }

  // The next control in Tab order that can take the focus.
  function focusNext(from) {
    const focusable = byName("ClientArea").querySelectorAll(
      "input, button, select, textarea, [tabindex]",
    );
    const controls = [...focusable].filter(
      (element) => element.checkVisibility() && !element.disabled && element.tabIndex >= 0,
    );
    const next = controls[controls.indexOf(from) + 1];
    if (next) next.focus();
  }

  function start() {
    for (const span of document.querySelectorAll(".caption")) {
      drawCaption(span, span.dataset.caption);
    }
    for (const gauge of document.querySelectorAll(".gauge")) {
      setGauge(gauge, Number(gauge.getAttribute("aria-valuenow")));
    }
    wireMenus();
    wireAltKeys();
    wireActions();
    wireKeys();
    Rekiplus.ready = RekiplusEngine().then((engine) => {
      Rekiplus.engine = engine;
      // Shown before the first screen is drawn, so that its focus can be given.
      byName("ClientArea").classList.remove("starting");
      // As the window is made: three commands of the menu that no status shows, and the
      // teacher panel on the first level.
      Rekiplus.applyScreen({ controls: {
        Docent1: { visible: false },
        Bereken1: { visible: false },
        Annuleren1: { visible: false },
        NiveauEdit: { text: engine.levelName(1) },
      } });
      if (engine.setFileBytes) Rekiplus.storedSets.start();
      Rekiplus.startGame(engine);
      // Until the rules set up the first screen themselves, it is drawn from their table of
      // what each status shows.
      if (Rekiplus.game.status === 0) {
        Rekiplus.applyScreen({ controls: engine.statusScreen(START_STATUS) });
        byName("RadioGroup1_0").focus();
      }
      return new Promise((resolve) =>
        requestAnimationFrame(() => {
          Rekiplus.levelChoiceShownAt = performance.now();
          resolve(engine);
        }),
      );
    });
    Rekiplus.ready.catch((error) => {
      const client = byName("ClientArea");
      client.classList.remove("starting");
      client.replaceChildren(`Het spel kon niet starten: ${error}`);
    });
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", start);
  } else {
    start();
  }
})();
