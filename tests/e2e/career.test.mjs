// End-to-end test of the road a new player takes: accept the consent, start a new
// game, fill the six pages of the creation wizard, store the footballer in an
// empty slot, wait for the career to load, press start, and reach the career
// screen with the tutorial.
// Usage: node career.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node career.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-career-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1"],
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

const page = await browser.newPage({ viewport: { width: 1280, height: 1400 } });
const node = (...names) => names.map((n) => `[data-name="${n}"]`).join(" ");
const shown = (selector) => page.waitForSelector(selector, { state: "visible", timeout: 15000 });
const press = async (...names) => { await shown(node(...names)); await page.click(node(...names)); };
async function type(text, ...names) {
  const input = `${node(...names)} input[type=text]`;
  await shown(input);
  await page.fill(input, text);
  await page.press(input, "Enter");
}
async function choose(index, ...names) {
  const select = `${node(...names)} select`;
  await shown(select);
  await page.selectOption(select, String(index));
}
const textOf = (...names) => page.locator(`${node(...names)} > .text`).first().textContent();

try {
  await page.goto(url);
  await step("the title asks for consent and accepting hides the panel", async () => {
    await press("PrivacyClausePanel", "YesBtn");
    await page.waitForSelector(node("PrivacyClausePanel"), { state: "detached", timeout: 10000 });
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "privacyClause.txt")));
  });
  await step("a new game opens the wizard", async () => {
    await press("Menu", "NewGameBtn");
    await shown(node("Wizard", "BaseInformation"));
  });
  await step("the basic information page", async () => {
    await type("张伟", "Identity", "NameInput");
    await type("180", "Body", "HeightInput");
    await type("72", "Body", "WeightInput");
    await type("100", "Body", "ReachInput");
    await choose(9, "Birthday", "MonthDropdown");
    await page.waitForFunction((sel) => document.querySelectorAll(sel).length > 1,
                               `${node("DayDropdown")} option`, { timeout: 10000 });
    await choose(14, "Birthday", "DayDropdown");
    await press("Country", "CountryBtn");
    await press("SelectCountryPanel", "Country7");
    for (const slot of [1, 2, 3]) {
      await press("Positions", `Position${slot}Btn`);
      await press(`Position${slot}Panel`, `Position${slot - 1}`);
    }
    await press("BaseInformation", "Navigation", "ContinueBtn");
    await shown(node("Wizard", "Family"));
  });
  await step("parents, body points and the questionnaire", async () => {
    await type("张父", "Father", "NameInput");
    await type("李母", "Mother", "NameInput");
    await press("Family", "Navigation", "ContinueBtn");
    await shown(node("Wizard", "Skeleton"));
    for (const part of [0, 1, 2, 3])
      for (let i = 0; i < 5; ++i) await press("Skeleton", `Part${part}`, "AddBtn");
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "0",
                               `${node("Skeleton", "Pool")} > .text`, { timeout: 10000 });
    await press("Skeleton", "Navigation", "ContinueBtn");
    await press("Problem1", "Answer2");
    await press("Life", "Navigation", "ContinueBtn");
    await shown(node("Wizard", "Skill"));
  });
  await step("skill potentials and the summary", async () => {
    for (let round = 0; round < 2; ++round)
      for (let i = 0; i < 29; ++i) {
        if ((await textOf("Skill", "Pool")) === "0") break;
        await press("Skills", `Skill${i}`, "AddBtn");
      }
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "0",
                               `${node("Skill", "Pool")} > .text`, { timeout: 10000 });
    await press("Skill", "Navigation", "ContinueBtn");
    await shown(node("Wizard", "Trait"));
    assert.equal(await textOf("Card", "NameText"), "张伟");
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "creation-summary.png"), fullPage: true });
  });
  await step("storing the footballer in an empty slot loads the career, held until start", async () => {
    await press("Trait", "FinishBtn");
    await press("LoadingFilePanel", "Slots", "Slot0");
    await press("LoadingFilePanel", "Buttons", "SavePlayerBtn");
    await shown(node("LoadingPanel"));
    await press("LoadingPanel", "StartGameBtn");
  });
  await step("the career opens on the tutorial with the footballer", async () => {
    await shown(node("BeginnerPanel", "DialogPanel"));
    assert.equal(await textOf("DialogPanel", "Speakers", "PlayNameText"), "张伟");
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "Loading0", "teams.txt")));
    await page.screenshot({ path: path.join(outDir, "career-tutorial.png"), fullPage: true });
  });
  await step("through the tutorial to the club choice and the main screen", async () => {
    await press("DialogPanel", "OpenTeamsBtn");
    await press("TeamPanel", "Buttons", "ChooseTeamBtn");
    await shown(node("DialogPanel2"));
    await press("BeginnerPanel", "SkipBtn");
    await shown(node("GameMainInterface", "continueBtn"));
    assert.match(await textOf("GameMainInterface", "nameText"), /张伟/);
    await page.screenshot({ path: path.join(outDir, "career-main.png"), fullPage: true });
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
