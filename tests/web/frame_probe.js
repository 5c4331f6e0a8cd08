// Measures the frame time of levels in headless Chromium at the page's drawing tiers, with the
// same phone emulated as phone_test.js (landscape, 640x288 CSS pixels at a device scale of 2.25).
// For each tier and level: a fresh page, the level opened, 4 s (15 s where the frame governor
// is left to settle), then 60 animation frames; the median frame and the CPU time of all of
// Chromium's processes per frame, which a busy machine disturbs less than the wall time. Prints
// one line each and writes them to OUT as JSON.
//   node frame_probe.js BUILD_DIR OUT.json [LEVEL ...] (default levels 8 and 2)
// A tier is the page as a player gets it ("page": its own tier, the governor stepping down
// from it) or the page's address overrides, drawn as asked: "fixed=1" (the page's own tier),
// "shadows=0&scale=0.5"... PROBE_TIERS="page|shadows=2048&samples=4&scale=1" picks them.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const net = require("net");
const { spawn, execFileSync } = require("child_process");
const puppeteer = require("puppeteer-core");

const build = path.resolve(process.argv[2] || "../../build/web");
const out = path.resolve(process.argv[3] || "../../build/web-test/frame-probe.json");
const levels = process.argv.slice(4).length ? process.argv.slice(4) : ["8", "2"];
const tiers = (process.env.PROBE_TIERS ||
               ["page", "fixed=1", "shadows=0&samples=0&scale=0.6",
                "shadows=1024&samples=0&scale=0.44", "shadows=1024&samples=0&scale=0.67",
                "shadows=2048&samples=4&scale=1"].join("|")).split("|");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const HEIGHT = 288;

function freePort() {
  return new Promise((resolve) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}

// CPU seconds (user + system) of a process and all of its descendants, from /proc.
function treeCpuSeconds(root) {
  const tick = Number(execFileSync("getconf", ["CLK_TCK"]).toString().trim());
  const children = new Map();
  const cpu = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try { stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8"); } catch (e) { continue; }
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    const parent = Number(fields[1]);
    cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / tick);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(entry));
  }
  let total = 0;
  const stack = [root];
  while (stack.length) {
    const pid = stack.pop();
    total += cpu.get(pid) || 0;
    stack.push(...(children.get(pid) || []));
  }
  return total;
}

async function measure(browser, url, level, settleMs) {
  const page = await browser.newPage();
  try {
    await page.emulate({
      viewport: { width: 640, height: HEIGHT, deviceScaleFactor: 2.25, isMobile: true,
                  hasTouch: true, isLandscape: true },
      userAgent: "Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) " +
                 "Chrome/120.0 Mobile Safari/537.36",
    });
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(
      () => window.Module && Module.loamvaleReady && Module.loamvaleScript("scene") === 0,
      { timeout: 90000, polling: 50 });
    for (const line of ["store set TutorialPref 2", "store set TutorialPrefdRONE 2",
                        "store set OtherThanAttach 2", `store set LevelReal ${level}`,
                        `open ${level}`]) {
      await page.evaluate((l) => Module.loamvaleScript(l), line);
    }
    await sleep(settleMs);
    const pid = browser.process().pid;
    const cpuBefore = treeCpuSeconds(pid);
    const times = await page.evaluate(() => new Promise((resolve) => {
      const t = [];
      let last = performance.now();
      function tick(now) {
        t.push(now - last);
        last = now;
        if (t.length < 60) requestAnimationFrame(tick); else resolve(t);
      }
      requestAnimationFrame(tick);
    }));
    const cpu = treeCpuSeconds(pid) - cpuBefore;
    const quality = await page.evaluate(() => JSON.stringify(Module.loamvaleQuality));
    const sorted = [...times].sort((a, b) => a - b);
    return { medianMs: Math.round(sorted[30]), cpuMsPerFrame: Math.round(cpu * 1000 / 60), quality };
  } finally {
    await page.close();
  }
}

async function main() {
  const port = await freePort();
  const server = spawn("python3", [path.join(__dirname, "../../web/serve.py"), build, String(port)],
                       { stdio: ["ignore", "ignore", "ignore"] });
  await sleep(300);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "loamvale-probe-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                `--user-data-dir=${profile}`, "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(), args, ignoreDefaultArgs: true,
                                           headless: "new", timeout: 30000,
                                           protocolTimeout: 300000 });
  const results = [];
  try {
    for (const tier of tiers) {
      for (const level of levels) {
        const query = tier === "page" ? "" : `?${tier}`;
        const r = await measure(browser, `http://127.0.0.1:${port}/${query}`, level,
                                tier === "page" ? 15000 : 4000);
        results.push({ tier, level, ...r });
        console.log(`level ${level}  ${tier.padEnd(36)}  median ${r.medianMs} ms  ` +
                    `CPU ${r.cpuMsPerFrame} ms a frame  ${r.quality}`);
      }
    }
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out, JSON.stringify({ load: os.loadavg(), results }, null, 2) + "\n");
}

main().then(() => process.exit(0), (e) => { console.log("FAIL", e); process.exit(1); });
