// The page around the game: where progress is kept (IndexedDB through emscripten's file
// system, written back whenever the game says a change landed, and when the page is hidden),
// full screen and landscape on the first tap, sound started by the first touch, the offline
// cache, and the automation driver reachable as Module.loamvaleScript("expect vehicle.speed > 3").
"use strict";
(function () {
  const SAVE = "/save";
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  let dirty = false;
  let syncing = true;  // until the saved progress has been read in

  // The folder as a whole, through the file system's own copy (the first copy, and where the
  // quick one below cannot run).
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

  // The quick copy, on each change the game reports: every file and folder of the save folder
  // that changed since the last copy is put into the file system's own IndexedDB store in one
  // transaction opened at once, in the same task as the change, so even a reload straight
  // after it finds the change there. (The file system's copy first reads the store back, which
  // a reload can cut short.)
  const written = new Map();  // path -> "mtime size" as last copied
  let copiedAt = 0;
  function changedEntries() {
    const seen = new Set(), changed = [];
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === "." || name === "..") continue;
        const path = dir + "/" + name;
        const stat = FS.stat(path);
        seen.add(path);
        const mark = stat.mtime.getTime() + " " + stat.size;
        // A file written again in the millisecond of the last copy looks unchanged: copied too.
        if (written.get(path) !== mark || stat.mtime.getTime() >= copiedAt - 1) {
          changed.push([path, mark]);
        }
        if (FS.isDir(stat.mode)) walk(path);
      }
    };
    walk(SAVE);
    const gone = [...written.keys()].filter((p) => !seen.has(p));
    return { changed, gone };
  }
  // IndexedDB commits a few milliseconds (on a busy phone, a good part of a second) after the
  // change; the small store files also go to localStorage, which is written before the call
  // returns, until IndexedDB has them. A start reads them back over what IndexedDB held.
  const JOURNAL = "loamvale-save:";
  const JOURNALED = /\/progress\.db(-wal)?$/;
  function journal(changed) {
    for (const [path] of changed) {
      if (!JOURNALED.test(path)) continue;
      const stat = FS.stat(path);
      if (stat.size > 1 << 20) { localStorage.removeItem(JOURNAL + path); continue; }
      const bytes = FS.readFile(path);
      let text = "";
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      try {
        localStorage.setItem(JOURNAL + path, stat.mtime.getTime() + ":" + btoa(text));
      } catch (e) { /* full: IndexedDB alone */ }
    }
  }
  function unjournal(paths) {
    for (const path of paths) localStorage.removeItem(JOURNAL + path);
  }
  function readJournal() {
    for (let i = localStorage.length - 1; i >= 0; i--) {
      const key = localStorage.key(i);
      if (!key || !key.startsWith(JOURNAL)) continue;
      const path = key.slice(JOURNAL.length), value = localStorage.getItem(key);
      const colon = value.indexOf(":"), mtime = Number(value.slice(0, colon));
      let held = -1;
      try { held = FS.stat(path).mtime.getTime(); } catch (e) { /* not there */ }
      if (mtime > held) {
        const text = atob(value.slice(colon + 1)), bytes = new Uint8Array(text.length);
        for (let j = 0; j < text.length; j++) bytes[j] = text.charCodeAt(j);
        FS.writeFile(path, bytes);
        FS.utime(path, mtime, mtime);
        dirty = true;  // copied to IndexedDB by the first flush
      }
    }
  }

  function saveNow() {
    const db = window.IDBFS && IDBFS.dbs && IDBFS.dbs[SAVE];
    if (syncing || !db) { dirty = true; flush(); return; }
    try {
      const { changed, gone } = changedEntries();
      if (!changed.length && !gone.length) return;
      journal(changed);
      const tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      const store = tx.objectStore(IDBFS.DB_STORE_NAME);
      for (const [path, mark] of changed) {
        IDBFS.loadLocalEntry(path, (err, entry) => {
          if (err) throw err;
          store.put(entry, path);
          written.set(path, mark);
        });
      }
      for (const path of gone) {
        store.delete(path);
        written.delete(path);
      }
      copiedAt = Date.now();
      const journaled = changed.map(([path]) => path);
      tx.oncomplete = () => unjournal(journaled);
      tx.onerror = () => { written.clear(); dirty = true; flush(); };
    } catch (e) {
      console.warn("loamvale: quick save failed, copying the folder", e);
      written.clear();
      dirty = true;
      flush();
    }
  }

  let firstTap = true;
  function onFirstTap() {
    if (!firstTap) return;
    firstTap = false;
    askForOrientation();
    const el = document.documentElement;
    const full = el.requestFullscreen ? el.requestFullscreen({ navigationUI: "hide" })
                                      : Promise.resolve();
    Promise.resolve(full).then(() => {
      if (screen.orientation && screen.orientation.lock) {
        return screen.orientation.lock("landscape");
      }
    }).catch(() => {});
  }

  // Tilt steering: the phone turned like a wheel. Held sideways that is its tilt about its own
  // short axis (beta), the sign following which long edge is up; upright, its left-right tilt
  // (gamma). A couple of degrees either side of level count as level, 30 degrees is full lock.
  // The game reads it in tilt mode only.
  const FULL_LOCK = 30, LEVEL = 2;
  let sentLean = 0;
  function onOrientation(e) {
    if (!Module.loamvaleDeviceTilt || e.beta === null || e.gamma === null) return;
    const angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    const turn = angle === 90 ? e.beta : angle === 270 || angle === -90 ? -e.beta : e.gamma;
    const past = Math.max(0, Math.abs(turn) - LEVEL);
    const lean = Math.sign(turn) * Math.min(1, past / (FULL_LOCK - LEVEL));
    if (Math.abs(lean - sentLean) < 0.005 && (lean !== 0 || sentLean === 0)) return;
    sentLean = lean;
    Module.loamvaleDeviceTilt(lean);
  }
  window.addEventListener("deviceorientation", onOrientation);
  // Some browsers show orientation only after the player allows it, asked on a tap.
  function askForOrientation() {
    const D = window.DeviceOrientationEvent;
    if (D && typeof D.requestPermission === "function") D.requestPermission().catch(() => {});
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

  // How much the scene draws (RenderQuality in the game). A phone's GPU cannot afford the
  // desktop's shadow map, samples and full resolution: a smaller shadow map, no samples and
  // about 1.5 drawn pixels a CSS pixel. WebGL drawn by the CPU (SwiftShader, llvmpipe) gets no
  // shadows and one drawn pixel a CSS pixel. Slow frames then draw less (the game's
  // QualityGovernor), this tier being the most it draws. The page's address can ask for
  // another (?shadows=2048&samples=4&scale=1, and lean=1 for the cheaper shading), or for the
  // page's own with ?fixed=1, which is then drawn as asked, for measuring.
  function drawnByTheCpu() {
    try {
      const gl = document.createElement("canvas").getContext("webgl2");
      const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
      const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
      const lose = gl && gl.getExtension("WEBGL_lose_context");
      if (lose) lose.loseContext();
      return /swiftshader|llvmpipe|softpipe|software/i.test(name);
    } catch (e) {
      return false;
    }
  }
  const ratio = window.devicePixelRatio || 1;
  const quality = drawnByTheCpu()
    ? { shadowMap: 0, samples: 0, scale: Math.min(1, 1 / ratio) }
    : { shadowMap: 1024, samples: 0, scale: Math.min(1, 1.5 / ratio) };
  const asked = new URLSearchParams(location.search);
  for (const [key, name] of [["shadowMap", "shadows"], ["samples", "samples"], ["scale", "scale"],
                           ["lean", "lean"]]) {
    if (asked.has(name)) quality[key] = Number(asked.get(name));
  }
  quality.fixed = ["shadows", "samples", "scale", "lean", "fixed"].some((name) => asked.has(name));

  window.Module = {
    canvas: canvas,
    loamvaleQuality: quality,
    arguments: ["--data-dir", SAVE],
    preRun: [function () {
      FS.mkdir(SAVE);
      FS.mount(IDBFS, {}, SAVE);
      Module.addRunDependency("loamvale-save");
      FS.syncfs(true, (err) => {
        if (err) console.warn("loamvale: reading saved progress failed", err);
        syncing = false;
        try { readJournal(); } catch (e) { console.warn("loamvale: unreadable save journal", e); }
        Module.removeRunDependency("loamvale-save");
        // What was read in counts as copied.
        if (!err) changedEntries().changed.forEach(([path, mark]) => written.set(path, mark));
        copiedAt = Date.now();
        flush();
      });
    }],
    onRuntimeInitialized: function () {
      status.style.display = "none";
      Module.loamvaleScript = (line) => Module.ccall("loamvale_script", "number", ["string"], [line]);
      Module.loamvaleScriptOutput = () => Module.ccall("loamvale_script_output", "string", [], []);
      Module.loamvaleTapTarget = (name) => Module.ccall("loamvale_tap_target", "string", ["string"], [name]);
      Module.loamvaleControls = () => Module.ccall("loamvale_controls", "string", [], []);
      Module.loamvaleDeviceTilt = (lean) => Module.ccall("loamvale_device_tilt", null, ["number"], [lean]);
      Module.loamvaleReady = true;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => { if (text) status.textContent = text; },
    locateFile: (path) => path,
  };
  // The game calls this after each change that landed in the save folder (a store commit, a
  // batch of them once).
  Module.loamvaleSaved = saveNow;
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") saveNow();
  });
  window.addEventListener("pagehide", saveNow);

  // The canvas can change size while the window does not (the safe area moving with the
  // notch); the game's window follows the page's resize events, so such a change is passed on
  // as one.
  if (window.ResizeObserver) {
    new ResizeObserver(() => window.dispatchEvent(new Event("resize"))).observe(canvas);
  }

  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("loamvale: no offline cache", e));
    });
  }
})();
