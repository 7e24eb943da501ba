// SPDX-FileCopyrightText: 2026 Rekiplus-team <team@rekiplus.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored sets in the browser. The rules read and store them in the set file Rekiplus.ini
// with the same C++ as the desktop game, on a file system in the engine's memory; this script
// keeps that file's bytes in the browser's local storage between visits, and moves it to and
// from a real file ("Bewaar als bestand", "Open bestand") so that a teacher can take it to the
// desktop game and back.
(function () {
  "use strict";

  const Rekiplus = window.Rekiplus;
  const STORAGE_KEY = "Rekiplus.ini";
  const FILE_NAME = "Rekiplus.ini";

  // The page's own messages; the game's come from the rules.
  const TEXTS = {
    storageFull:
      "De browser kon de sets niet bewaren: zijn opslag is vol.\n" +
      'Kies in "Opties" voor "Bewaar als bestand",\nzodat er geen set verloren gaat.',
    nothingStored: "Er zijn in deze browser nog geen sets bewaard.",
    unreadable: (name, reason) =>
      `"${name}" is geen setbestand dat het spel kan lezen:\n${reason}\n` +
      "De bewaarde sets blijven zoals ze waren.",
    replace: (here, there, name) =>
      `De ${here} bewaarde sets van deze browser worden\n` +
      `vervangen door de ${there} sets uit "${name}".\nWil je dat?`,
  };

  const Sets = { stamp: null };
  Rekiplus.storedSets = Sets;

  // Local storage holds text; the file's bytes are kept one character per byte, so that a file
  // from any system comes back byte for byte.
  function bytesToText(bytes) {
    let text = "";
    const chunk = 0x8000;
    for (let i = 0; i < bytes.length; i += chunk) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + chunk));
    }
    return text;
  }

  function textToBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }

  function storedBytes() {
    const text = localStorage.getItem(STORAGE_KEY);
    return text === null ? null : textToBytes(text);
  }

  // Puts the stored file where the rules read it.
  function loadIntoEngine(bytes) {
    Rekiplus.engine.replaceSetFile(bytes);
    Sets.stamp = Rekiplus.engine.setFileStamp();
  }

  // After the rules ran: a set that they stored goes into local storage at once.
  function keepChanges() {
    const stamp = Rekiplus.engine.setFileStamp();
    if (stamp === Sets.stamp) return;
    Sets.stamp = stamp;
    const bytes = Rekiplus.engine.setFileBytes();
    try {
      if (bytes === null) localStorage.removeItem(STORAGE_KEY);
      else localStorage.setItem(STORAGE_KEY, bytesToText(bytes));
    } catch (error) {
      // The set stays in the engine's file for as long as the page is open.
      Rekiplus.askPage(TEXTS.storageFull, ["OK"]);
    }
  }

  function download() {
    const bytes = Rekiplus.engine.setFileBytes();
    if (bytes === null || Rekiplus.engine.readSetFile(bytes).count === 0) {
      Rekiplus.askPage(TEXTS.nothingStored, ["OK"]);
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = FILE_NAME;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  // Takes the sets of a set file in place of the page's: only a file that the game's own reader
  // reads whole, and only after asking when the page holds sets of its own. The game then
  // starts afresh on them, as the desktop game does on a file put in its place.
  async function open(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const engine = Rekiplus.engine;
    const there = engine.readSetFile(bytes);
    if (there.unreadable !== null) {
      await Rekiplus.askPage(TEXTS.unreadable(file.name, there.unreadable), ["OK"]);
      return;
    }
    const current = engine.setFileBytes();
    const here = current === null ? 0 : engine.readSetFile(current).count;
    if (here > 0 && !(await Rekiplus.askPage(TEXTS.replace(here, there.count, file.name),
                                              ["Ja", "Nee"]))) {
      return;
    }
    loadIntoEngine(bytes);
    Sets.stamp = null;
    keepChanges();
    Rekiplus.startGame(engine);
  }

  Sets.start = function () {
    loadIntoEngine(storedBytes());
    Rekiplus.afterRules.push(keepChanges);
    // Another tab of the page stored a set: the rules read the file anew before each list and
    // store, so both tabs' sets are kept.
    window.addEventListener("storage", (event) => {
      if (event.key === STORAGE_KEY || event.key === null) loadIntoEngine(storedBytes());
    });
    document.getElementById("BewaarBestand1").addEventListener("click", download);
    const chooser = document.getElementById("OpenBestandKeuze");
    document.getElementById("OpenBestand1").addEventListener("click", () => chooser.click());
    chooser.addEventListener("change", () => {
      const file = chooser.files[0];
      chooser.value = "";
      if (file) open(file);
    });
  };
})();
