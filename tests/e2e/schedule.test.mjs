// End-to-end test of the weekly personal schedule: starts the program with the
// developer screen "WeeklySchedule" (a new career's world built directly, today
// Monday 1 August 2022), sets one cell in the real page in headless Chromium,
// and checks the cell's pictures and the year plan that the calendar lists.
// Usage: node schedule.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node schedule.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-schedule-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "WeeklySchedule"],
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
  await step("the schedule panel shows 14 empty cells, each with its picture", async () => {
    await page.waitForSelector(node("dayTimeSchedule", "cell13"));
    assert.equal(await page.locator(`${node("dayTimeSchedule")} [data-name^="cell"]`).count(), 14);
    assert.equal(await page.locator(`${node("cell8", "activity")} svg`).count(), 1);
    assert.equal(await opacityOf(node("cell8", "place")), 0);
    assert.equal(await page.locator(node("chooseSchedulePanel")).count(), 0);
  });
  await step("setting Tuesday night to rest at home", async () => {
    await page.click(node("cell8"));
    await page.waitForSelector(node("chooseSchedulePanel"));
    assert.equal(await opacityOf(node("cell8", "highlight")), 1);
    await page.click(node("chooseSchedule3", "chooseBtn3", "place2"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.dataset.key?.startsWith("place/home-chosen"),
                               `${node("chooseSchedule3", "place")} > .sprite`, { timeout: 10000 });
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "weekly-schedule-choice.png"), fullPage: true });
    await page.click(node("confirmBtn"));
    await page.waitForSelector(node("chooseSchedulePanel"), { state: "detached" });
    await page.waitForFunction((sel) => Number(getComputedStyle(document.querySelector(sel)).opacity) === 1,
                               `${node("cell8", "place")} > .sprite`, { timeout: 10000 });
    assert.equal(await opacityOf(node("cell8", "highlight")), 0);
  });
  await step("screenshot", async () => {
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "weekly-schedule.png"), fullPage: true });
  });
  await step("the year plan holds the entry on Tuesdays from today on", async () => {
    await page.click(node("titleBar", "closeBtn"));
    await page.waitForSelector(node("calendarMainPanel", "planText"));
    const plan = await page.locator(`${node("planText")} > .text`).textContent();
    assert.match(plan, /2022-08-02 周二 \|\s*\| 家庭休息 \| 休息/);
    assert.match(plan, /2022-08-09 周二 \|\s*\| 家庭休息 \| 休息/);
    assert.match(plan, /2022-08-03 周三 \| 青训营心理训练 \|\s*\| 休息/);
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
