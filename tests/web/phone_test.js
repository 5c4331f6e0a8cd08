// Plays the browser build in headless Chromium with a landscape phone emulated (touch, a
// device scale of 2.25), in one browser session: the main menu; its layout, and a level's, at
// the screen shapes of phones (16:9 to 20:9, with a notch's safe area); taps to level 1; two
// fingers held at once to drive and steer; tilt steering by the orientation sensor; a change
// kept over a reload made at once; an offline start from the service worker's cache; level 8's
// frame time. A screenshot of each step goes to the artefacts folder, the figures to
// figures.json there.
//   node phone_test.js BUILD_DIR ARTEFACTS_DIR
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const net = require("net");
const { spawn, execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");

const build = path.resolve(process.argv[2] || "../../build/web");
const artefacts = path.resolve(process.argv[3] || "../../build/web-test");
fs.mkdirSync(artefacts, { recursive: true });
const figures = {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch (e) { /* next */ }
  }
  return null;
}

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

// Each line says when it was checked, seconds into the run, which shows where the time goes.
const started = Date.now();
const elapsed = () => ((Date.now() - started) / 1000).toFixed(1).padStart(5);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${elapsed()} s  ${what}`);
  if (!ok) failures++;
}

// Phones held sideways: CSS pixels at a height of 288 (a 648-pixel-high screen at 2.25), and
// the notch's side inset the taller shapes have.
const SHAPES = [
  { name: "16x9", width: 512, inset: 0 },
  { name: "18x9", width: 576, inset: 0 },
  { name: "19.5x9", width: 624, inset: 28 },
  { name: "20x9", width: 640, inset: 32 },
];
const HEIGHT = 288;

// Two controls overlap when they share more than a pixel each way.
function overlapping(a, b) {
  const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
  const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
  return w > 1 && h > 1;
}

async function main() {
  const chromium = chromiumPath();
  if (!chromium) {
    console.log("SKIP: no chromium on PATH");
    return 0;
  }
  const port = await freePort();
  const server = spawn("python3", [path.join(__dirname, "../../web/serve.py"), build, String(port)],
                       { stdio: ["ignore", "ignore", "ignore"] });
  await sleep(300);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "loamvale-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profile}`, "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium, args, ignoreDefaultArgs: true,
                                       headless: "new", timeout: 30000, protocolTimeout: 300000 });
  } catch (e) {
    console.log(`SKIP: chromium cannot start here (${e.message.split("\n")[0]})`);
    server.kill();
    return 0;
  }
  const url = `http://127.0.0.1:${port}/`;
  try {
    const page = await browser.newPage();
    const consoleLines = [];
    page.on("console", (m) => consoleLines.push(m.text()));
    page.on("pageerror", (e) => { consoleLines.push("pageerror: " + e.message); });
    const phone = (width) => ({ width, height: HEIGHT, deviceScaleFactor: 2.25, isMobile: true,
                                hasTouch: true, isLandscape: true });
    await page.emulate({
      viewport: phone(640),
      userAgent: "Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) " +
                 "Chrome/120.0 Mobile Safari/537.36",
    });
    const cdp = await page.target().createCDPSession();
    const script = (line) => page.evaluate((l) => Module.loamvaleScript(l), line);
    const output = async (line) => {
      await script(line);
      return (await page.evaluate(() => Module.loamvaleScriptOutput())).trim();
    };
    const scene = () => output("scene");
    // Polls for `what` (an async test) for up to `seconds`.
    const until = async (what, seconds) => {
      for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(100)) {
        if (await what()) return true;
      }
      return false;
    };
    const waitScene = (name, seconds) => until(async () => (await scene()) === name, seconds);
    const rectOf = async (name) => {
      const r = await page.evaluate((n) => Module.loamvaleTapTarget(n), name);
      return r ? r.split(" ").map(Number) : null;
    };
    const tap = async (name) => {
      const r = await rectOf(name);
      if (!r) return false;
      await page.touchscreen.tap(r[0] + r[2] / 2, r[1] + r[3] / 2);
      return true;
    };
    // A full-screen ad goes with a tap on its close button, as a player would close it.
    const closeAds = async () => {
      for (let i = 0; i < 30 && (await rectOf("AdClose")); i++) {
        await tap("AdClose");
        await sleep(300);
      }
    };
    const shot = (name) => page.screenshot({ path: path.join(artefacts, `${name}.png`) });
    const boot = () => page.waitForFunction(
      () => window.Module && Module.loamvaleReady && Module.loamvaleScript("scene") === 0,
      { timeout: 90000, polling: 50 });
    const frameTimes = () => page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let last = performance.now();
      function tick(now) {
        times.push(now - last);
        last = now;
        if (times.length < 60) requestAnimationFrame(tick); else resolve(times);
      }
      requestAnimationFrame(tick);
    }));

    // Every control on screen inside the game's part of the page and clear of the others, at
    // each shape; a screenshot of each.
    let safeAreas = true;
    const checkLayout = async (label) => {
      for (const shape of SHAPES) {
        await page.setViewport(phone(shape.width));
        if (safeAreas) {
          try {
            await cdp.send("Emulation.setSafeAreaInsetsOverride",
                           { insets: { left: shape.inset, right: 0, top: 0, bottom: 0 } });
          } catch (e) {
            safeAreas = false;
            console.log("note: this Chromium cannot emulate safe areas; shapes checked without");
          }
        }
        // The game's window follows the canvas at its next frames.
        await page.waitForFunction(() => {
          const c = document.getElementById("canvas");
          return Math.abs(c.width - Math.round(c.clientWidth * devicePixelRatio)) <= 1 &&
                 Math.abs(c.height - Math.round(c.clientHeight * devicePixelRatio)) <= 1;
        }, { timeout: 20000, polling: 50 }).catch(() => {});
        // Then a few drawn frames, which lay the widgets out for the new size.
        await page.evaluate(() => new Promise((resolve) => {
          let n = 0;
          const tick = () => (++n < 4 ? requestAnimationFrame(tick) : resolve());
          requestAnimationFrame(tick);
        }));
        const box = await page.evaluate(() => {
          const r = document.getElementById("canvas").getBoundingClientRect();
          return { x: r.left, y: r.top, w: r.width, h: r.height };
        });
        const controls = (await page.evaluate(() => Module.loamvaleControls())).trim().split("\n")
          .filter((l) => l).map((l) => {
            const [name, x, y, w, h] = l.split(" ");
            return { name, x: Number(x) + box.x, y: Number(y) + box.y, w: Number(w), h: Number(h) };
          });
        const outside = controls.filter((c) => c.x < box.x - 1 || c.y < box.y - 1 ||
                                               c.x + c.w > box.x + box.w + 1 ||
                                               c.y + c.h > box.y + box.h + 1);
        const clashes = [];
        for (let i = 0; i < controls.length; i++) {
          for (let j = i + 1; j < controls.length; j++) {
            if (overlapping(controls[i], controls[j])) {
              clashes.push(`${controls[i].name}/${controls[j].name}`);
            }
          }
        }
        const where = `${label} at ${shape.name}${shape.inset && safeAreas ? " with a notch" : ""}`;
        check(controls.length > 0 && (!safeAreas || box.x >= shape.inset),
              `${where}: ${controls.length} controls, the game inside the safe area`);
        check(outside.length === 0,
              `${where}: every control on screen${outside.length ? " (not: " + outside.map((c) => c.name).join(", ") + ")" : ""}`);
        check(clashes.length === 0,
              `${where}: no control over another${clashes.length ? " (" + clashes.join(", ") + ")" : ""}`);
        await shot(`layout-${label}-${shape.name}`);
      }
      if (safeAreas) {
        await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: {} }).catch(() => {});
      }
      await page.setViewport(phone(640));
      await sleep(300);
    };

    // 1. The page reaches the main menu.
    const t0 = Date.now();
    await page.goto(url, { waitUntil: "load" });
    await boot();
    figures.firstFrameMs = Date.now() - t0;
    check(await waitScene("Start", 10), "the start scene is up");
    check(await tap("StartButton"), "the start button is on screen");
    check(await waitScene("MainMenu", 20), "a tap reaches the main menu");
    figures.mainMenuMs = Date.now() - t0;
    await shot("1-main-menu");
    await checkLayout("main-menu");

    // 2. Taps reach level 1: play, the level map, level 1, the garage's play.
    check(await tap("PlayButton"), "the play button is on screen");
    check(await waitScene("LevelSelect", 10), "the level map");
    await shot("2-level-map");
    await closeAds();
    check(await tap("1"), "level 1 on the map");
    check(await waitScene("CarSelection", 120), "the garage");
    await shot("3-garage");
    await closeAds();
    check(await tap("PlayButton"), "the garage's play button");
    // Level 1 is the first drone level: its scene has a name of its own.
    const menus = ["CarSelection", "LevelSelect", "MainMenu"];
    let levelScene = "";
    await until(async () => !menus.includes(levelScene = await scene()), 120);
    check(!menus.includes(levelScene) && (await script("expect store:LevelReal == 1")) === 0,
          `level 1 is open (${levelScene})`);
    await shot("4-level-1");

    // 3. Two fingers held at once: the accelerator and the right steering button.
    for (const line of ["store set TutorialPref 2", "store set TutorialPrefdRONE 2",
                        "store set OtherThanAttach 2", "store set car 6", "open 2", "frames 120"]) {
      await script(line);
    }
    await closeAds();
    await tap("ObjectiveClose");
    await sleep(300);
    const [ax, ay, aw, ah] = await rectOf("Accelerate");
    const [sx, sy, sw, sh] = await rectOf("SteerRight");
    const points = [{ x: ax + aw / 2, y: ay + ah / 2, id: 1 }, { x: sx + sw / 2, y: sy + sh / 2, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points });
    const drives = await until(async () => (await script("expect vehicle.speed > 3")) === 0, 10);
    check(drives, "held, the accelerator drives");
    check((await script("expect vehicle.inputSteer > 0.5")) === 0, "and the other finger steers it");
    await shot("5-two-fingers");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    figures.level2FrameMs = await frameTimes();
    console.log(`     ${elapsed()} s  level 2's frames measured`);
    await checkLayout("level-2");

    // 4. Tilt mode: the phone turned like a wheel steers (the sensor as DevTools emulates it).
    // A question the level asks meanwhile (the implement's attaching) is answered first.
    for (const answer of ["NoButton", "ObjectiveClose"]) {
      if (await rectOf(answer)) await tap(answer);
    }
    await script("call GameLogic.ChangeControls tilt");
    await sleep(300);
    const lean = (beta) => cdp.send("DeviceOrientation.setDeviceOrientationOverride",
                                    { alpha: 0, beta, gamma: 0 });
    await lean(20);
    check(await until(async () => (await script("expect vehicle.inputSteer > 0.5")) === 0, 5),
          "tilted right, tilt mode steers right");
    await shot("6-tilt");
    await lean(-25);
    check(await until(async () => (await script("expect vehicle.inputSteer < -0.5")) === 0, 5),
          "tilted left, it steers left");
    await lean(0);
    check(await until(async () => (await script("expect vehicle.inputSteer == 0")) === 0, 5),
          "held level, it goes straight");
    await cdp.send("DeviceOrientation.clearDeviceOrientationOverride");
    await script("call GameLogic.ChangeControls Button Touch");

    // 5. A change the store commits is in the browser's storage at once: a reload straight
    // after it keeps it (from the level map, where no screen holds the coins to write back).
    await script("open LevelSelect");
    await script("store set coins 4321");
    await script("store set clear 2");
    await page.goto(url, { waitUntil: "load" });
    await boot();
    check((await script("expect store:coins == 4321")) === 0, "the coins are kept over a reload at once");
    check((await script("expect store:clear == 2")) === 0, "and the cleared level");
    await shot("7-reloaded");

    // 6. Offline, the page starts from the service worker's cache.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                               { timeout: 20000 });
    await page.setOfflineMode(true);
    await page.goto(url, { waitUntil: "load" });
    await boot();
    const offlineScene = await scene();
    check(["Start", "MainMenu", "Splash"].includes(offlineScene),
          `offline, the game starts from the cache (${offlineScene})`);
    check((await script("expect store:coins == 4321")) === 0, "with the progress kept");
    await shot("8-offline");
    await page.setOfflineMode(false);

    // Level 8's frame time at the page's drawing tier, for the figures.
    await script("store set LevelReal 8");
    await script("open 8");
    await script("frames 60");
    figures.level8FrameMs = await frameTimes();
    console.log(`     ${elapsed()} s  level 8's frames measured`);
    await shot("9-level-8");
    fs.writeFileSync(path.join(artefacts, "console.txt"), consoleLines.join("\n") + "\n");
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
  for (const key of ["level2FrameMs", "level8FrameMs"]) {
    if (figures[key]) figures[key.replace("FrameMs", "FrameMedianMs")] = median(figures[key]);
    delete figures[key];
  }
  fs.writeFileSync(path.join(artefacts, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  console.log(JSON.stringify(figures));
  console.log(failures === 0 ? "ok" : `${failures} failures`);
  return failures === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (e) => { console.log("FAIL", e); process.exit(1); });
