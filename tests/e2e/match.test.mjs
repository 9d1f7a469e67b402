// End-to-end test of a league day the user watches: starts the program with
// the developer screen "PreMatch" (a new career's world built directly, the
// round a made-up record of the user's match), walks the pre-match screen to
// the live match panel in the real page in headless Chromium, lets the clock
// run, jumps to the final whistle and opens the statistics.
// Usage: node match.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node match.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-match-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "PreMatch"],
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

const page = await browser.newPage({ viewport: { width: 1600, height: 1200 } });
const node = (...names) => names.map((n) => `[data-name="${n}"]`).join(" ");
const textOf = (selector) => page.locator(`${selector} > .text`).first().textContent();
const waitText = (selector, re) => page.waitForFunction(([sel, source]) => {
  const el = document.querySelector(sel + " > .text");
  return el && new RegExp(source).test(el.textContent);
}, [selector, re.source], { timeout: 15000 });

try {
  await page.goto(url);
  await step("the pre-match screen shows the user's fixture", async () => {
    await page.waitForSelector(node("informationPanel", "teamCompetitionContentText"));
    assert.equal(await textOf(node("informationPanel", "teamCompetitionContentText")), "青训营比赛");
    assert.equal(await textOf(node("informationPanel", "teamStadiumNameText")), "训练场");
    assert.match(await textOf(node("informationPanel", "teamCompetitionDateText")), /^2022年8月\d+日$/);
  });
  await step("the strategy page and the start of the match", async () => {
    await page.click(node("informationPanel", "InformationPanelContinueBtn"));
    await page.waitForSelector(node("competitionStrategyPanel", "CompetitionStrategyContinueBtn"));
    await page.click(node("competitionStrategyPanel", "CompetitionStrategyContinueBtn"));
    await page.waitForSelector(node("CompetitionPanel", "competitionTextContet", "competitionText"));
    await waitText(node("CompetitionPanel", "gameCompetitionTimeText"), /^00:0[1-9]$/);
  });
  await step("quick simulation reaches the final whistle", async () => {
    await page.click(node("CompetitionPanel", "btns", "QuickSimulationBtn"));
    await waitText(node("CompetitionPanel", "gameCompetitionTimeText"), /^01:36$/);
    const rows = await page.locator(`${node("competitionTextContet")} > [data-name="competitionText"]`).count();
    assert.ok(rows >= 8, `only ${rows} commentary rows`);
    const last = await page.locator(`${node("competitionTextContet")} > [data-name="competitionText"]`).last()
      .locator(`${node("text")} > .text`).textContent();
    assert.match(last, /^主裁判一声哨响，全场比赛结束/);
  });
  await step("the statistics page", async () => {
    await page.click(node("CompetitionPanel", "btns", "ContinueBtn"));
    await page.waitForSelector(node("statisticsPage", "team1Data", "shoot"));
    assert.match(await textOf(node("team1Data", "ballControlRate", "value")), /^\d+%$/);
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "match-statistics.png"), fullPage: true });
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
