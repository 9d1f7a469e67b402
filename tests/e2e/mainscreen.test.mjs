// End-to-end test of the main screen: starts the program with the developer
// screen "MainScreen" (a new career's world built directly, today Monday
// 1 August 2022, with the news of the club choice), presses continue in the
// real page in headless Chromium, reads the headlines and opens and answers
// one news item.
// Usage: node mainscreen.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node mainscreen.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-mainscreen-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "MainScreen"],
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
// The sprite of a sized picture, drawn by the picture's one child.
const spriteKey = (selector) => page.locator(`${selector} [data-name="sprite"] > .sprite`).first().getAttribute("data-key");

try {
  await page.goto(url);
  await step("the main screen shows the date, the card and the headlines", async () => {
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.includes("8月1日"),
                               `${node("gameDateText")} > .text`, { timeout: 10000 });
    assert.equal(await textOf(node("gameDateText")), "8月1日 周一");
    assert.ok((await textOf(node("nameText"))).length > 0);
    assert.equal(await page.locator(`${node("characterImage")} svg`).count(), 1);
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === "欢迎新球员",
                               `${node("hotNews", "news0")} > .text`, { timeout: 10000 });
    assert.equal(await textOf(node("nextMatchName")), "青训营比赛");
    assert.ok((await spriteKey(node("time1Image"))).startsWith("icon/"));
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "main-screen.png"), fullPage: true });
  });
  await step("continue moves the clock to the evening slot", async () => {
    await page.click(node("topBar", "continueBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.dataset.key?.startsWith("icon/"),
                               `${node("time2Image", "sprite")} > .sprite`, { timeout: 10000 });
    assert.ok((await spriteKey(node("time1Image"))).startsWith("grade/"));
  });
  await step("the news list opens an item, which can be answered once", async () => {
    await page.click(node("buttons", "hotNewsBtn"));
    await page.waitForSelector(node("hotNewsPanel", "hotNewsContext", "hotNewsRow"));
    assert.equal(await page.locator(node("hotNewsContext", "hotNewsRow")).count(), 3);
    await page.locator(node("hotNewsContext", "hotNewsRow")).first().click();
    await page.waitForSelector(node("detailContextPanel", "titleText"));
    assert.equal(await textOf(node("detailContextPanel", "titleText")), "欢迎新闻");
    assert.equal(await textOf(node("detailContextPanel", "timeText")), "2022年8月1日");
    await page.click(node("answers", "agreeBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.disabled === true ||
                                        document.querySelector(sel)?.classList.contains("disabled"),
                               node("answers", "agreeBtn"), { timeout: 10000 });
    await page.screenshot({ path: path.join(outDir, "news-detail.png"), fullPage: true });
    await page.click(node("detailContextPanel", "closeBtn"));
    await page.click(node("hotNewsPanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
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
