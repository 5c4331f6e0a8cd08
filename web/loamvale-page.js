// The page around the game: where progress is kept (IndexedDB through emscripten's file
// system, written back after each change and when the page is hidden), full screen and
// landscape on the first tap, sound started by the first touch, the offline cache, and the
// automation driver reachable as Module.loamvaleScript("expect vehicle.speed > 3").
"use strict";
(function () {
  const SAVE = "/save";
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  let dirty = false;
  let syncing = true;  // until the saved progress has been read in

  function flush() {
    if (!dirty || syncing || !window.FS) return;
    dirty = false;
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn("loamvale: saving progress failed", err);
      if (dirty) flush();
    });
  }

  let firstTap = true;
  function onFirstTap() {
    if (!firstTap) return;
    firstTap = false;
    const el = document.documentElement;
    const full = el.requestFullscreen ? el.requestFullscreen({ navigationUI: "hide" })
                                      : Promise.resolve();
    Promise.resolve(full).then(() => {
      if (screen.orientation && screen.orientation.lock) {
        return screen.orientation.lock("landscape");
      }
    }).catch(() => {});
  }

  // Browsers start sound only after a touch or a click: every audio context made so far is
  // resumed by the first one.
  const contexts = [];
  const Native = window.AudioContext || window.webkitAudioContext;
  if (Native) {
    const Tracked = function (options) {
      const c = new Native(options);
      contexts.push(c);
      return c;
    };
    Tracked.prototype = Native.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  function resumeSound() {
    for (const c of contexts) if (c.state === "suspended") c.resume();
  }
  for (const type of ["pointerdown", "touchstart", "keydown"]) {
    window.addEventListener(type, () => { onFirstTap(); resumeSound(); },
                            { capture: true, passive: true });
  }

  window.Module = {
    canvas: canvas,
    arguments: ["--data-dir", SAVE],
    preRun: [function () {
      FS.mkdir(SAVE);
      FS.mount(IDBFS, {}, SAVE);
      Module.addRunDependency("loamvale-save");
      FS.syncfs(true, (err) => {
        if (err) console.warn("loamvale: reading saved progress failed", err);
        syncing = false;
        Module.removeRunDependency("loamvale-save");
      });
      // Every write under the save folder (the store commits through SQLite) is written back.
      const FSNode = FS.trackingDelegate;
      if (FSNode) {
        FSNode.onWriteToFile = (path) => { if (path.startsWith(SAVE)) dirty = true; };
        FSNode.onMovePath = (from) => { if (from.startsWith(SAVE)) dirty = true; };
        FSNode.onDeletePath = (path) => { if (path.startsWith(SAVE)) dirty = true; };
      }
    }],
    onRuntimeInitialized: function () {
      status.style.display = "none";
      Module.loamvaleScript = (line) => Module.ccall("loamvale_script", "number", ["string"], [line]);
      Module.loamvaleScriptOutput = () => Module.ccall("loamvale_script_output", "string", [], []);
      Module.loamvaleTapTarget = (name) => Module.ccall("loamvale_tap_target", "string", ["string"], [name]);
      Module.loamvaleReady = true;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (text) status.textContent = text; },
    locateFile: (path) => path,
  };
  Module.flushProgress = () => { dirty = true; flush(); };

  // Written back twice a second as well: the file system's own change hooks do not see every
  // write (SQLite's journal is written through memory maps on some builds).
  setInterval(() => { dirty = true; flush(); }, 500);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") { dirty = true; flush(); }
  });
  window.addEventListener("pagehide", () => { dirty = true; flush(); });

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("loamvale: no offline cache", e));
    });
  }
})();
