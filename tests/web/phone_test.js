// Plays the browser build in headless Chromium with a phone emulated (landscape, device scale
// 2.625, touch): the main menu, taps to level 1, two fingers held at once to drive and steer,
// progress kept over a reload, and an offline start from the service worker's cache. A
// screenshot of each step goes to the artefacts folder; the figures go to figures.json there.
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

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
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
  await sleep(500);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "loamvale-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profile}`, "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium, args, ignoreDefaultArgs: true,
                                       headless: "new", timeout: 30000 });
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
    await page.emulate({
      viewport: { width: 640, height: 288, deviceScaleFactor: 2.25, isMobile: true,
                  hasTouch: true, isLandscape: true },
      userAgent: "Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) " +
                 "Chrome/120.0 Mobile Safari/537.36",
    });
    const script = (line) => page.evaluate((l) => Module.loamvaleScript(l), line);
    const output = async (line) => {
      await script(line);
      return (await page.evaluate(() => Module.loamvaleScriptOutput())).trim();
    };
    const scene = () => output("scene");
    const waitScene = async (name, seconds) => {
      const end = Date.now() + seconds * 1000;
      while (Date.now() < end) {
        if ((await scene()) === name) return true;
        await sleep(100);
      }
      return false;
    };
    const tap = async (name) => {
      const rect = await page.evaluate((n) => Module.loamvaleTapTarget(n), name);
      if (!rect) return false;
      const [x, y, w, h] = rect.split(" ").map(Number);
      await page.touchscreen.tap(x + w / 2, y + h / 2);
      return true;
    };
    // A full-screen ad goes with a tap on its close button, as a player would close it.
    const closeAds = async () => {
      for (let i = 0; i < 30; i++) {
        if (!(await page.evaluate(() => Module.loamvaleTapTarget("AdClose")))) return;
        await tap("AdClose");
        await sleep(500);
      }
    };
    const shot = (name) => page.screenshot({ path: path.join(artefacts, `${name}.png`) });
    const boot = async () => {
      await page.waitForFunction(
        () => window.Module && Module.loamvaleReady && Module.loamvaleScript("scene") === 0,
        { timeout: 60000, polling: 50 });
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
    await sleep(300);
    await shot("1-main-menu");

    // 2. Taps reach level 1: play, the level map, level 1, the garage's play.
    check(await tap("PlayButton"), "the play button is on screen");
    check(await waitScene("LevelSelect", 10), "the level map");
    await shot("2-level-map");
    await closeAds();
    check(await tap("1"), "level 1 on the map");
    check(await waitScene("CarSelection", 180), "the garage");
    await sleep(500);
    await shot("3-garage");
    await closeAds();
    check(await tap("PlayButton"), "the garage's play button");
    // Level 1 is the first drone level: its scene has a name of its own.
    let levelScene = "";
    for (const end = Date.now() + 180000; Date.now() < end; await sleep(200)) {
      levelScene = await scene();
      if (!["CarSelection", "LevelSelect", "MainMenu"].includes(levelScene)) break;
    }
    check(!["CarSelection", "LevelSelect", "MainMenu"].includes(levelScene) &&
          (await script("expect store:LevelReal == 1")) === 0, `level 1 is open (${levelScene})`);
    await sleep(1000);
    await shot("4-level-1");

    // 3. Two fingers held at once: the accelerator and the right steering button.
    for (const line of ["store set TutorialPref 2", "store set TutorialPrefdRONE 2",
                        "store set OtherThanAttach 2", "store set car 6", "open 2", "frames 120"]) {
      await script(line);
    }
    await closeAds();
    await tap("ObjectiveClose");
    await sleep(500);
    const heading = () => output("get vehicle.rotation");
    const startHeading = await heading();
    const rect = async (n) => (await page.evaluate((m) => Module.loamvaleTapTarget(m), n))
      .split(" ").map(Number);
    const [ax, ay, aw, ah] = await rect("Accelerate");
    const [sx, sy, sw, sh] = await rect("SteerRight");
    const cdp = await page.target().createCDPSession();
    const points = [{ x: ax + aw / 2, y: ay + ah / 2, id: 1 }, { x: sx + sw / 2, y: sy + sh / 2, id: 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points });
    await sleep(2500);
    check((await script("expect vehicle.speed > 3")) === 0, "held, the accelerator drives");
    check((await script("expect VehicleService.steer > 0.5")) === 0 ||
          (await heading()) !== startHeading, "and the other finger turns it");
    await shot("5-two-fingers");
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    figures.level2Frame = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let last = performance.now();
      function tick(now) {
        times.push(now - last);
        last = now;
        if (times.length < 120) requestAnimationFrame(tick); else resolve(times);
      }
      requestAnimationFrame(tick);
    }));

    // 4. A reload keeps the coins and the cleared level (written from the level map, where no
    // screen holds the coins to write them back).
    await script("open LevelSelect");
    await sleep(500);
    await script("store set coins 4321");
    await script("store set clear 2");
    await sleep(1500);  // written back within half a second
    await page.reload({ waitUntil: "load" });
    await boot();
    check((await script("expect store:coins == 4321")) === 0, "the coins are kept over a reload");
    check((await script("expect store:clear == 2")) === 0, "and the cleared level");
    await shot("6-reloaded");

    // 5. Offline, the page starts from the service worker's cache.
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller,
                               { timeout: 20000 });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: "load" });
    await boot();
    const offlineScene = await scene();
    check(offlineScene === "Start" || offlineScene === "MainMenu" || offlineScene === "Splash",
          `offline, the game starts from the cache (${offlineScene})`);
    check((await script("expect store:coins == 4321")) === 0, "with the progress kept");
    await shot("7-offline");
    await page.setOfflineMode(false);

    // Level 8's frame time, for the figures.
    await script("store set LevelReal 8");
    await script("open 8");
    await sleep(2000);
    figures.level8FrameMs = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let last = performance.now();
      function tick(now) {
        times.push(now - last);
        last = now;
        if (times.length < 120) requestAnimationFrame(tick); else resolve(times);
      }
      requestAnimationFrame(tick);
    }));
    await shot("8-level-8");
    fs.writeFileSync(path.join(artefacts, "console.txt"), consoleLines.join("\n") + "\n");
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const median = (a) => { const s = [...a].sort((x, y) => x - y); return s[Math.floor(s.length / 2)]; };
  if (figures.level8FrameMs) figures.level8FrameMedianMs = median(figures.level8FrameMs);
  if (figures.level2Frame) figures.level2FrameMedianMs = median(figures.level2Frame);
  delete figures.level8FrameMs;
  delete figures.level2Frame;
  fs.writeFileSync(path.join(artefacts, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  console.log(JSON.stringify(figures));
  console.log(failures === 0 ? "ok" : `${failures} failures`);
  return failures === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (e) => { console.log("FAIL", e); process.exit(1); });
