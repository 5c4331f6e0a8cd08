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

  // How much the scene draws (RenderQuality in the game): a phone's GPU, like the software WebGL
  // of a headless browser, cannot afford the desktop's shadow map, samples and full resolution.
  // The page's address can ask for others (?shadows=0&samples=4&scale=1), for measuring.
  const quality = { shadowMap: 1024, samples: 0,
                    scale: Math.min(1, 1.5 / (window.devicePixelRatio || 1)) };
  const asked = new URLSearchParams(location.search);
  for (const [key, name] of [["shadowMap", "shadows"], ["samples", "samples"], ["scale", "scale"]]) {
    if (asked.has(name)) quality[key] = Number(asked.get(name));
  }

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
        Module.removeRunDependency("loamvale-save");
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
  // batch of them once): one copy to IndexedDB runs at a time, and changes made while it runs
  // are taken by one more when it ends.
  Module.loamvaleSaved = () => { dirty = true; flush(); };
  // For the page's own tests: whether every landed change has been copied.
  Module.loamvaleSaveSettled = () => !dirty && !syncing;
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
