// End-to-end test: starts the program with the widget test screen on a free
// port and a temporary data folder, drives the real page in headless
// Chromium, and checks what the page shows after each step.
// Usage: node page.test.mjs <football-career program> <folder for the screenshot>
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
if (!program || !fs.existsSync(program)) { console.error("usage: node page.test.mjs <program> <out dir>"); process.exit(2); }

const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "fc-e2e-"));
const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", "--dev-screen", "WidgetTest"],
                   { stdio: ["ignore", "pipe", "pipe"] });
let stderr = "";
game.stderr.on("data", (d) => { stderr += d; });
const exited = new Promise((resolve) => game.on("exit", (code, signal) => resolve({ code, signal })));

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

const page = await browser.newPage({ viewport: { width: 1280, height: 1500 } });
const node = (name) => `[data-name="${name}"]`;
const textOf = (name) => page.locator(`${node(name)} > .text`).first();
async function expectText(name, text) {
  await page.waitForFunction(([sel, want]) => document.querySelector(sel)?.textContent === want,
                             [`${node(name)} > .text`, text], { timeout: 10000 })
    .catch(async () => assert.equal(await textOf(name).textContent(), text, `text of ${name}`));
}

// Every request the page makes is answered: a missing icon or file shows as a 404.
const missing = [];
page.on("response", (response) => { if (response.status() === 404) missing.push(response.url()); });

try {
  await page.goto(url);
  await step("the page has its icon and asks for nothing that is missing", async () => {
    assert.match(await page.locator("link[rel=icon]").getAttribute("href"), /^data:image\/svg\+xml,/);
    await page.waitForTimeout(500);
    assert.deepEqual(missing, []);
  });
  await step("the page shows the test screen", async () => {
    await expectText("PressCount", "按下次数：0");
    const red = await page.locator(`${node("Title")} .text span[style*="red"]`).textContent();
    assert.equal(red, "红色");
    assert.equal(await page.locator(`${node("no-such-picture")} .sprite.unknown`).textContent(), "no-such-picture");
    assert.equal(await page.locator(`${node("portrait/1")} svg`).count(), 1);
  });
  await step("pressing a button", async () => {
    await page.click(node("PressButton"));
    await expectText("PressCount", "按下次数：1");
    assert.equal(await page.locator(node("DisabledButton")).getAttribute("class"), "node button disabled");
    await page.click(node("DisabledButton"), { force: true });  // marked disabled: pressed anyway
    await page.click(node("PressButton"));
    await expectText("PressCount", "按下次数：2");
  });
  await step("typing into an input", async () => {
    const input = page.locator(`${node("NameInput")} input`);
    await input.fill("张三");
    await input.press("Enter");
    await expectText("Greeting", "你好，张三");
  });
  await step("picking a drop-down entry", async () => {
    await page.selectOption(`${node("MonthDropdown")} select`, "2");
    await expectText("MonthText", "选择：三月 (2)");
  });
  await step("moving a slider", async () => {
    await page.locator(`${node("VolumeSlider")} input`).evaluate((r) => {
      r.value = "-40";
      r.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await expectText("VolumeText", "音量：-40 dB");
    await page.waitForFunction(() => document.getElementById("status-music").textContent === "♪ -40 dB");
  });
  await step("a popup is modal and closes", async () => {
    await page.click(node("PopupButton"));
    await page.waitForSelector(node("Popup"));
    assert.equal(await page.isVisible("#backdrop"), true);
    await page.click(node("CloseButton"));
    await page.waitForSelector(node("Popup"), { state: "detached" });
    assert.equal(await page.isVisible("#backdrop"), false);
  });
  await step("a popup holds the keyboard: what lies under it is inert and focus moves into it", async () => {
    const focused = () => page.evaluate(() => {
      const el = document.activeElement;
      return { name: el?.closest("[data-name]")?.dataset.name || el?.tagName, inPopup: !!el?.closest('[data-name="Popup"]') };
    });
    await page.focus(node("PopupButton"));
    await page.keyboard.press("Enter");
    await page.waitForSelector(node("Popup"));
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="Popup"]'), null, { timeout: 5000 });
    assert.equal(await page.locator(node("PressButton")).evaluate((el) => !!el.closest("[inert]")), true);
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press("Tab");
      const at = await focused();
      assert.ok(at.inPopup || at.name === "BODY", `Tab ${i + 1} reached ${at.name} under the popup`);
    }
    // A button under the popup takes neither focus nor keys.
    await page.evaluate(() => document.activeElement?.blur());
    await page.locator(node("PressButton")).evaluate((el) => el.focus());
    assert.notEqual((await focused()).name, "PressButton");
    await page.keyboard.press("Enter");
    await page.keyboard.press(" ");
    await page.waitForTimeout(300);
    assert.equal(await textOf("PressCount").textContent(), "按下次数：2");
    await page.focus(node("CloseButton"));
    await page.keyboard.press("Enter");
    await page.waitForSelector(node("Popup"), { state: "detached" });
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="PopupButton"]'), null, { timeout: 5000 });
    assert.equal(await page.locator(node("PressButton")).evaluate((el) => !!el.closest("[inert]")), false);
  });
  await step("screenshot", async () => {
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "widget-test.png"), fullPage: true });
  });
  await step("a fade covers the screen and goes", async () => {
    await page.click(node("FadeButton"));
    await page.waitForSelector(`${node("Cover")}.l-overlay`);
    await page.waitForSelector(node("Cover"), { state: "detached", timeout: 10000 });
  });
  await step("a held load shows its progress until start is pressed", async () => {
    await page.click(node("LoadButton"));
    await page.waitForFunction(() => document.getElementById("loading-text").textContent === "加载完毕");
    await page.waitForSelector(node("StartButton"));
    await page.waitForTimeout(300);
    assert.equal(await page.isVisible("#loading"), true, "the load stays held");
    await page.click(node("StartButton"));
    await expectText("Title", "第二个场景");
    assert.equal(await page.isVisible("#loading"), false);
    await page.click(node("BackButton"));
    await expectText("PressCount", "按下次数：0");
  });
  await step("quitting shows that the game has quit and ends the program", async () => {
    await page.click(node("QuitButton"));
    await page.waitForFunction(() => document.getElementById("message-title").textContent === "游戏已退出",
                               null, { timeout: 10000 });
    const { code } = await Promise.race([exited, new Promise((r) => setTimeout(() => r({ code: "timeout" }), 15000))]);
    assert.equal(code, 0, "exit code of the program\n" + stderr);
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
