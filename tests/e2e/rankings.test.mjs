// End-to-end test of the rankings screen: starts the program with the developer
// screen "Rankings" (a new career's world built directly), reads the youth
// league's table in the real page in headless Chromium, switches to the
// statistics, opens a footballer's information screen from a row and moves through the countries.
// Usage: node rankings.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node rankings.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-rankings-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "Rankings"],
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
  const waitText = (selector, text) => page.waitForFunction(([sel, want]) => document.querySelector(sel)?.textContent === want,
                                                           [`${selector} > .text`, text], { timeout: 10000 });
  await step("the youth league's table with 16 clubs", async () => {
    await page.waitForSelector(node("team16Panel", "r15c0"));
    assert.equal(await textOf(node("leaguePanel", "leagueRankCountryCompetitionText")), "青训营");
    assert.notEqual(await textOf(node("team16Panel", "r0c0")), "");
    assert.equal(await textOf(node("team16Panel", "r0c1")), "0");
  });
  await step("the statistics list and a footballer opened from it", async () => {
    await page.click(node("toolBar", "typeBtn"));
    await page.waitForSelector(node("dataPanel", "dataTable", "name0"));
    assert.equal(await textOf(node("dataPanel", "dataCountryCompetitionText")), "青训营");
    const name = await textOf(node("dataTable", "name0"));
    assert.notEqual(name, "");
    await page.click(node("dataTable", "name0"));
    await page.waitForSelector(node("teamDetailedDataInformationPanel", "cardFields", "playerName"));
    assert.equal(await textOf(node("teamDetailedDataInformationPanel", "cardFields", "playerName")), name);
    await page.waitForSelector(node("teamDetailedDataInformationPanel", "talentPanel", "row0"));
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "rankings-detail.png"), fullPage: true });
    await page.click(node("teamDetailedDataInformationPanel", "tabBar", "backBtn"));
    await page.waitForSelector(node("teamDetailedDataInformationPanel"), { state: "detached" });
  });
  await step("another country has an empty table under its title", async () => {
    await page.click(node("toolBar", "typeBtn"));
    await page.waitForSelector(node("team16Panel", "r0c0"));
    await page.click(node("toolBar", "addCountryBtn"));
    await waitText(node("leaguePanel", "leagueRankCountryCompetitionText"), "澳大利亚顶级联赛");
    assert.equal(await textOf(node("team16Panel", "r0c0")), "");
    await page.screenshot({ path: path.join(outDir, "rankings-country.png"), fullPage: true });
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
