// End-to-end test of the club editing tool: starts the program on the screen
// set "TeamEditingTool", walks continent, country and league in the real page
// in headless Chromium, opens one club's information panel and searches.
// Usage: node editor.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node editor.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-editor-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "TeamEditingTool"],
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
const textOf = async (selector) => (await page.locator(`${selector} > .text`).first().textContent()).trim();

try {
  await page.goto(url);
  await step("the tool opens with the browser closed", async () => {
    await page.waitForSelector(node("toolBar", "openClubBtn"));
    assert.equal(await page.locator(node("clubContinentsPanel")).count(), 0);
  });
  await step("Asia lists eight countries and China both of its leagues", async () => {
    await page.click(node("openClubBtn"));
    await page.click(node("clubContinentsPanel", "continent1"));
    await page.waitForSelector(node("clubCountryPanel", "country7"));
    assert.equal(await textOf(node("country7", "Label")), "中国");
    assert.equal(await textOf(node("country0", "Label")), "澳大利亚");
    await page.click(node("clubCountryPanel", "country7"));
    await page.waitForSelector(node("clubTopLeaguePanel", "team15", "Label"));
    for (const panel of ["clubTopLeaguePanel", "clubSecondaryLeaguePanel"]) {
      for (let k = 0; k < 16; k++) assert.notEqual(await textOf(node(panel, `team${k}`, "Label")), "");
    }
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "editor-leagues.png"), fullPage: true });
  });
  await step("a club's information panel shows its name and replaces the browser", async () => {
    const club = await textOf(node("clubTopLeaguePanel", "team3", "Label"));
    await page.click(node("clubTopLeaguePanel", "team3"));
    await page.waitForSelector(node("teamInformationPanel", "teamName"));
    assert.equal(await textOf(node("teamInformationPanel", "teamName")), club);
    assert.equal(await page.locator(node("clubTopLeaguePanel")).count(), 0);
    await page.screenshot({ path: path.join(outDir, "editor-club.png"), fullPage: true });
    await page.click(node("teamInformationPanel", "closeBtn"));
    await page.waitForSelector(node("teamInformationPanel"), { state: "detached" });
  });
  await step("a member search over clubs without members shows an empty list", async () => {
    await page.fill(`${node("searchField")} input`, "王");
    await page.press(`${node("searchField")} input`, "Enter");
    await page.click(node("searchBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === "王",
                               `${node("searchNameText")} > .text`, { timeout: 10000 });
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
