// The web build in a real browser: headless Chromium (Debian's, WebGL 2 in software through
// SwiftShader) loads the page at 540 x 960 with a touch screen, plays the first level by touch as
// the red light bot plays it (hold to run while the lamp is green, lift at the warning or the red
// lamp, reacting after 0.15 to 0.35 s), checks the page's screenshot, reloads the page and checks
// that the level number stored in IndexedDB rose and the next level is the one that starts.
//   node web/test/browser-test.js <folder of the web build's index.html> [<output folder>]
// Writes level1.png (the page during play) and the frame times to the output folder, prints a
// closing line "N passed, N failed".
"use strict";
const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const zlib = require("node:zlib");
const { execFileSync } = require("node:child_process");

const modules = process.env.GAMENIGHT_WEB_NODE_MODULES ||
  path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "gamenight/web/node/node_modules");
const { chromium } = require(path.join(modules, "playwright-core"));

const site = path.resolve(process.argv[2] || "build/web/app");
const out = path.resolve(process.argv[3] || site);
const W = 540, H = 960;
// In 1080 x 1920 units of the red light overlay, scaled to the page: the lamp's centre (top
// right) and the row of the red warning sign under the top.
const scale = W / 1080;
const lamp = { x: Math.round(W - 150 * scale), y: Math.round(355 * scale) };
const warningRow = Math.round(560 * scale);
// Where the bot holds its finger: the middle, a third of the way up.
const finger = { x: W / 2, y: Math.round(H * 0.65) };

let passed = 0, failed = 0;
function check(ok, what) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
}

// A static server for the build's folder, on a free loopback port.
function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
  const server = http.createServer((req, res) => {
    const file = path.join(folder, decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/$/, "/index.html"));
    if (!file.startsWith(folder) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The pixels of a PNG screenshot (8-bit RGB or RGBA, not interlaced, as Chromium writes them).
function decodePng(buf) {
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), type = buf.toString("ascii", at + 4, at + 8);
    const data = buf.subarray(at + 8, at + 8 + len);
    if (type === "IHDR") { width = data.readUInt32BE(0); height = data.readUInt32BE(4); channels = data[9] === 6 ? 4 : 3; }
    if (type === "IDAT") idat.push(data);
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels, px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? px[y * stride + x - channels] : 0, b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (f === 1) v += a; else if (f === 2) v += b; else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, at: (x, y) => { const i = y * stride + x * channels; return [px[i], px[i + 1], px[i + 2]]; } };
}

const isRed = ([r, g, b]) => r > 180 && g < 90 && b < 90;
const isGreen = ([r, g, b]) => g > 180 && r < 120 && b < 160;

// What the player sees, read from the frame the game has just drawn (before the browser shows it):
// the lamp's colour and whether the warning sign is up.
async function look(page) {
  return page.evaluate(({ lamp, warningRow, W, H }) => new Promise((resolve) => {
    const before = Module.postMainLoop;
    Module.postMainLoop = () => {
      before();
      Module.postMainLoop = before;
      const gl = GLctx, w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
      const sx = w / W, sy = h / H, one = new Uint8Array(4), row = new Uint8Array(w * 4);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      gl.readPixels(Math.round(lamp.x * sx), h - 1 - Math.round(lamp.y * sy), 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, one);
      gl.readPixels(0, h - 1 - Math.round(warningRow * sy), w, 1, gl.RGBA, gl.UNSIGNED_BYTE, row);
      let red = 0;
      for (let i = 0; i < w; i++) if (row[i * 4] > 180 && row[i * 4 + 1] < 90 && row[i * 4 + 2] < 90) red++;
      resolve({ lamp: [one[0], one[1], one[2]], warning: red > 3 });
    };
  }), { lamp, warningRow, W, H });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: process.env.GAMENIGHT_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--autoplay-policy=no-user-gesture-required"],
  });
  const context = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const consoleLines = [];
  page.on("console", (m) => consoleLines.push(m.text()));
  page.on("pageerror", (e) => consoleLines.push("page error: " + e.message));
  const cdp = await context.newCDPSession(page);
  const touch = (type, at) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: type === "touchEnd" ? [] : [{ x: at.x, y: at.y, id: 1 }],
  });

  try {
    await page.goto(url);
    await page.waitForFunction(() => window.gamenightFrames && window.gamenightFrames.count > 30, null, { timeout: 120000 });
    check(true, "the page loads and the game draws frames");
    // Level 1 shows its overlay: the lamp is lit.
    let seen = null;
    for (let i = 0; i < 100 && !(seen && (isGreen(seen.lamp) || isRed(seen.lamp))); i++) { seen = await look(page); await sleep(100); }
    check(seen && isGreen(seen.lamp), `level 1 shows the green lamp at the top right (saw rgb ${seen && seen.lamp})`);
    const shot = await page.screenshot({ path: path.join(out, "level1.png") });
    const png = decodePng(shot);
    const colours = new Set();
    for (let y = 0; y < png.height; y += 40) for (let x = 0; x < png.width; x += 40) colours.add(png.at(x, y).map((v) => v >> 4).join());
    check(png.width === W && png.height === H, `the screenshot is ${png.width} x ${png.height}`);
    check(isGreen(png.at(lamp.x, lamp.y)) && colours.size > 12,
          `the screenshot shows the scene (${colours.size} colours) and the lamp (rgb ${png.at(lamp.x, lamp.y)})`);

    // Play as the bot does: hold while it is safe, lift soon after the warning or the red lamp.
    // Reaction times of 0.15 to 0.35 s from a seeded generator, so that runs repeat.
    let seed = 1;
    const reaction = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return 150 + (seed / 2147483648) * 200; };
    let holding = false, outcome = null;
    const deadline = Date.now() + 180000;
    while (!outcome && Date.now() < deadline) {
      const s = await look(page);
      const danger = s.warning || isRed(s.lamp);
      if (danger && holding) { await sleep(reaction() / 3); await touch("touchEnd", finger); holding = false; }
      else if (!danger && !holding && isGreen(s.lamp)) { await sleep(reaction()); await touch("touchStart", finger); holding = true; }
      else if (holding) await touch("touchMove", finger);
      outcome = consoleLines.find((l) => /^level 1 RedLight\/Level_1: (won|lost)/.test(l));
      await sleep(30);
    }
    if (holding) await touch("touchEnd", finger);
    check(outcome && outcome.includes("won"), `level 1 is played by touch: ${outcome || "no outcome within 3 minutes"}`);

    // The won level's transaction is saved to IndexedDB, then the page is opened again.
    const saves = await page.evaluate(() => window.gamenightSaves);
    await page.waitForFunction((n) => window.gamenightSaves > n, saves, { timeout: 20000 }).catch(() => {});
    await sleep(1000);
    await page.reload();
    await page.waitForFunction(() => window.gamenightFrames && window.gamenightFrames.count > 30, null, { timeout: 120000 });
    // The store and its write-ahead log, as the reloaded page read them from IndexedDB.
    const stored = await page.evaluate(() => ["", "-wal"].map((side) =>
      FS.analyzePath("/profile/prefs.sqlite3" + side).exists ? Array.from(FS.readFile("/profile/prefs.sqlite3" + side)) : null));
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "gamenight-web-")), "prefs.sqlite3");
    fs.writeFileSync(file, Buffer.from(stored[0] || []));
    if (stored[1]) fs.writeFileSync(file + "-wal", Buffer.from(stored[1]));
    const level = execFileSync("sqlite3", [file, "SELECT value FROM prefs WHERE key = 'LevelNum'"]).toString().trim();
    fs.rmSync(path.dirname(file), { recursive: true });
    check(level === "2", `after the reload the stored level number is ${level || "missing"} (was 1)`);
    const records = await page.evaluate(() => new TextDecoder().decode(FS.readFile("/profile/analytics.jsonl")));
    const starts = records.split("\n").filter((l) => l.includes('"progression"') && l.includes('"Start"'));
    const last = starts.length ? JSON.parse(starts[starts.length - 1]) : {};
    check(last.p3 === "2", `after the reload level ${last.p3 || "?"} starts`);

    // Frame times of the running level, as the page reports them.
    await page.evaluate(() => { window.gamenightFrames.reported = 0; window.gamenightFrames.times.length = 0; });
    await page.waitForFunction(() => window.gamenightFrames.fps > 0 && window.gamenightFrames.reported > 0 &&
                               window.gamenightFrames.times.length === 0, null, { timeout: 30000 }).catch(() => {});
    const frames = await page.evaluate(() => ({ fps: window.gamenightFrames.fps, meanMs: window.gamenightFrames.meanMs, p99Ms: window.gamenightFrames.p99Ms }));
    fs.writeFileSync(path.join(out, "frame-times.json"), JSON.stringify(frames) + "\n");
    console.log(`frame times at ${W} x ${H}: ${frames.fps.toFixed(1)} fps, mean ${frames.meanMs.toFixed(2)} ms, p99 ${frames.p99Ms.toFixed(2)} ms`);
    check(frames.fps > 0, "the page reports its frame times");
  } catch (e) {
    check(false, "the browser test ran to its end: " + e.message);
  } finally {
    const errors = consoleLines.filter((l) => /page error|Aborted|exception/i.test(l));
    check(errors.length === 0, "the page reported no error" + (errors.length ? ": " + errors.join(" | ") : ""));
    if (failed) console.log("console of the page:\n  " + consoleLines.slice(-60).join("\n  "));
    await browser.close();
    server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
