// End-to-end test of the calendar screen: starts the program with the developer
// screen "GameCalendar" (a new career's world built directly, today Monday
// 1 August 2022), pages the month, jumps to a chosen day in the real page in
// headless Chromium and opens the weekly schedule from it.
// Usage: node calendar.test.mjs <football-career program> <folder for the screenshot>
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import assert from "node:assert/strict";

const SKIP = 77;  // CTest's "skipped": what this test needs is not installed
const [program, outDir] = process.argv.slice(2);
const required = process.env.FC_E2E_REQUIRED === "1";

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(required ? 1 : SKIP);
}

function findOnPath(names) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try { fs.accessSync(file, fs.constants.X_OK); return file; } catch { /* next */ }
    }
  }
  return null;
}

let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch {
  skip("playwright-core is not installed (scripts/test runs npm ci in tests/e2e)");
}
const browserPath = findOnPath(["chromium", "chromium-browser"]);
if (!browserPath) skip("no chromium on PATH");
if (!program || !fs.existsSync(program)) { console.error("usage: node calendar.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-calendar-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "GameCalendar"],
                   { stdio: ["ignore", "pipe", "pipe"] });
let stderr = "";
game.stderr.on("data", (d) => { stderr += d; });

const url = await new Promise((resolve, reject) => {
  let out = "";
  const timer = setTimeout(() => reject(new Error("the program printed no address:\n" + out + stderr)), 30000);
  game.stdout.on("data", (d) => {
    out += d;
    const m = /http:\/\/\S+/.exec(out);
    if (m) { clearTimeout(timer); resolve(m[0]); }
  });
  game.on("exit", () => reject(new Error("the program ended early:\n" + out + stderr)));
});

const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync",
         ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
});

let failed = false;
const results = [];
async function step(name, fn) {
  try {
    await fn();
    results.push(`ok: ${name}`);
  } catch (e) {
    failed = true;
    results.push(`FAILED: ${name}\n${e.stack || e}`);
  }
}

const page = await browser.newPage({ viewport: { width: 1280, height: 1200 } });
const node = (...names) => names.map((n) => `[data-name="${n}"]`).join(" ");
// The opacity of a drawn picture: 0 when the game has made it invisible.
const opacityOf = (selector) => page.locator(`${selector} > .sprite`).first()
  .evaluate((el) => Number(getComputedStyle(el).opacity));

try {
  await page.goto(url);
  const textOf = (selector) => page.locator(`${selector} > .text`).first().textContent();
  await step("August 2022 with today marked", async () => {
    await page.waitForSelector(node("calendarGrid", "cell30"));
    assert.equal(await textOf(node("titleBar", "dateText")), "2022年8月");
    assert.equal(await textOf(node("cell0", "calendarBtn", "day")), "1");
    assert.equal(await textOf(node("cell0", "calendarBtn", "slot0", "time1")), "技巧训练");
    assert.equal(await page.locator(node("calendarGrid", "cell31")).count(), 0);
    assert.equal(await opacityOf(node("cell0", "slot0", "selectImage")), 1);
    assert.match(await textOf(node("currentTimeText")), /2022年8月1日白天$/);
  });
  await step("paging to September and back", async () => {
    await page.click(node("titleBar", "nextMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年9月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
    await page.click(node("titleBar", "lastMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年8月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
  });
  await step("jumping to 5 August", async () => {
    await page.click(node("cell4", "calendarBtn"));
    await page.click(node("actionBar", "jumpBtn"));
    await page.waitForSelector(node("popupPanel", "popupText"));
    assert.equal(await textOf(node("popupPanel", "popupText")), "跳转成功");
    assert.match(await textOf(node("currentTimeText")), /2022年8月5日白天$/);
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "calendar-jump.png"), fullPage: true });
    await page.click(node("popupPanel", "popupCloseBtn"));
    await page.waitForSelector(node("popupPanel"), { state: "detached" });
  });
  await step("the weekly schedule opens from the calendar and returns to it", async () => {
    await page.click(node("titleBar", "setScheduleBtn"));
    await page.waitForSelector(node("dayTimeSchedule", "cell13"));
    await page.click(node("schedulePanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("calendarGrid", "cell0"));
  });
} finally {
  await browser.close();
  if (game.exitCode === null) game.kill("SIGTERM");
  fs.rmSync(dataDir, { recursive: true, force: true });
}

for (const line of results) console.log(line);
const passed = results.filter((r) => r.startsWith("ok")).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(failed ? 1 : 0);
