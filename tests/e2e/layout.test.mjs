// End-to-end layout check: opens every registered screen set (developer sets
// included) at desktop size (1280x800) and phone size (390x844) and fails when
// a visible text is clipped, lies outside the view, overlaps another text, or
// wraps into more lines than its characters would need at a third of the
// screen's width, or when a picture the game names has no drawing; runs
// axe-core's colour-contrast rule on each; saves one
// screenshot per set and size into the build folder (e2e/layout/). The same
// checks run along the career's road from the title (the wizard's pages, the
// slot screen, the tutorial, the club choice, the main screen). It also
// prints the idle main screen's bytes per second on the wire.
// Usage: node layout.test.mjs <football-career program> <out dir> [set names...]
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import assert from "node:assert/strict";
import { openGame } from "./harness.mjs";

const [program, outDir, ...only] = process.argv.slice(2);
const SIZES = [{ name: "desktop", width: 1280, height: 800 }, { name: "phone", width: 390, height: 844 }];
const shotDir = path.join(outDir || ".", "layout");

let axeSource = null;
try {
  axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
} catch { /* the harness skips (or fails when required) below */ }

function screenSets() {
  const names = execFileSync(program, ["--dev-list-screens"], { encoding: "utf8" }).split("\n").filter(Boolean);
  return only.length ? names.filter((n) => only.includes(n)) : names;
}

// Waits until the page shows the screen set's view, no load is in progress
// and the fonts are in.
async function settle(page) {
  await page.waitForFunction(() => document.body.dataset.version && document.getElementById("loading").hidden,
                             null, { timeout: 30000 });
  await page.evaluate(() => document.fonts.ready);
  await page.waitForTimeout(300);
}

// Runs in the page: every problem with the visible texts, as short lines.
function findProblems() {
  const problems = [];
  const vw = window.innerWidth, vh = window.innerHeight;
  const describe = (el) => {
    const names = [];
    for (let n = el.closest(".node"); n && names.length < 3; n = n.parentElement?.closest(".node")) names.unshift(n.dataset.name);
    return `${names.join("/") || el.id} "${el.textContent.slice(0, 30)}"`;
  };
  // With modals open, the texts read are those of the topmost ones (a modal
  // with no open modal inside it); the rest lies under their backdrop.
  const modals = [...document.querySelectorAll("#screen .l-popup, #screen .l-dialog")];
  const topmost = modals.filter((m) => !m.querySelector(".l-popup, .l-dialog"));
  const modalOpen = modals.length > 0;
  const texts = [];
  for (const el of document.querySelectorAll("#screen .text, #status")) {
    if (!el.textContent.trim()) continue;
    const box = el.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) continue;
    let hidden = false;
    for (let a = el; a && !hidden; a = a.parentElement) {
      const s = getComputedStyle(a);
      hidden = Number(s.opacity) < 0.05 || s.visibility === "hidden";
    }
    if (hidden) continue;
    // What shows of it: a scrolling box hides what is scrolled away.
    let shown = { left: box.left, right: box.right, top: box.top, bottom: box.bottom };
    for (let a = el.parentElement.closest(".scroll, .table-scroll"); a; a = a.parentElement.closest(".scroll, .table-scroll")) {
      const r = a.getBoundingClientRect();
      shown = { left: Math.max(shown.left, r.left), right: Math.min(shown.right, r.right),
                top: Math.max(shown.top, r.top), bottom: Math.min(shown.bottom, r.bottom) };
    }
    if (shown.right - shown.left < 2 || shown.bottom - shown.top < 2) continue;
    // A moving text (a ticker) passes through its box by design.
    if (el.closest("[data-moving]")) continue;
    if (modalOpen && el.id !== "status" && !topmost.includes(el.closest(".l-popup, .l-dialog"))) continue;
    texts.push({ el, box, shown, style: getComputedStyle(el) });
  }

  for (const { el, box, shown } of texts) {
    // Clipped: a box that hides its overflow cuts the text (a scrolling box
    // only hides what the player can scroll to).
    let fixed = false;
    let inScroll = false;
    for (let a = el.parentElement; a && a !== document.body; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.position === "fixed") fixed = true;
      if (s.overflowX === "visible" && s.overflowY === "visible") continue;
      if (/(auto|scroll)/.test(s.overflowX + s.overflowY)) { inScroll = true; continue; }
      if (inScroll) continue;
      const r = a.getBoundingClientRect();
      if (box.left < r.left - 1 || box.right > r.right + 1 || box.top < r.top - 1 || box.bottom > r.bottom + 1) {
        problems.push(`clipped: ${describe(el)}`);
        break;
      }
    }
    // Outside the view: nothing sideways; a fixed box (a modal) stays on screen.
    const top = fixed ? shown.top : shown.top + window.scrollY;
    if (shown.left < -1 || shown.right > vw + 1 || top < -1 || (fixed && !inScroll && shown.bottom > vh + 1))
      problems.push(`outside the view: ${describe(el)} at ${Math.round(box.left)},${Math.round(box.top)}`);
  }

  // Overlapping texts: two line boxes of different texts that cross.
  const lines = texts.map(({ el, shown }) => [...el.getClientRects()].map((r) => ({
    left: Math.max(r.left, shown.left), right: Math.min(r.right, shown.right),
    top: Math.max(r.top, shown.top), bottom: Math.min(r.bottom, shown.bottom),
  })).filter((r) => r.right - r.left > 1 && r.bottom - r.top > 1));
  for (let i = 0; i < texts.length; ++i) {
    for (let j = i + 1; j < texts.length; ++j) {
      const hit = lines[i].some((a) => lines[j].some((b) =>
        Math.min(a.right, b.right) - Math.max(a.left, b.left) > 2 &&
        Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 2));
      if (hit) problems.push(`overlapping: ${describe(texts[i].el)} and ${describe(texts[j].el)}`);
    }
  }

  // Wrapping: no more lines than the text needs in a third of the screen.
  const ruler = document.createElement("span");
  ruler.style.cssText = "position:absolute;left:-99999px;top:0;white-space:pre;visibility:hidden";
  document.body.append(ruler);
  // The rows of a box's text: [left, right] per line, from its line boxes.
  const rowsOf = (box) => {
    const range = document.createRange();
    range.selectNodeContents(box);
    const rows = [];
    for (const r of range.getClientRects()) {
      if (r.width < 0.5) continue;
      const row = rows.find((w) => Math.abs(w.mid - (r.top + r.bottom) / 2) < r.height / 2);
      if (row) { row.left = Math.min(row.left, r.left); row.right = Math.max(row.right, r.right); }
      else rows.push({ mid: (r.top + r.bottom) / 2, left: r.left, right: r.right });
    }
    return rows;
  };
  for (const { el, style } of texts) {
    ruler.style.font = style.font;
    ruler.style.letterSpacing = style.letterSpacing;
    ruler.innerHTML = el.innerHTML;
    let needed = 0;
    for (const row of rowsOf(ruler)) needed += Math.max(1, Math.ceil((row.right - row.left - 1) / (vw / 3)));
    const rows = rowsOf(el);
    if (rows.length > needed) problems.push(`wraps into ${rows.length} lines (needs ${needed}): ${describe(el)}`);
  }
  ruler.remove();
  // Every picture the game names has a drawing (a name without a kind is a
  // labelled box by design).
  for (const el of document.querySelectorAll("#screen .sprite.unknown"))
    if (el.textContent.includes("/")) problems.push(`no drawing for the picture "${el.textContent}"`);
  if (document.documentElement.scrollWidth > vw + 1)
    problems.push(`the page scrolls sideways: ${document.documentElement.scrollWidth}px wide`);
  return [...new Set(problems)];
}

async function contrastProblems(page) {
  if (!(await page.evaluate(() => !!window.axe))) await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () => {
    const r = await window.axe.run(document, { runOnly: { type: "rule", values: ["color-contrast"] } });
    return r.violations.flatMap((v) => v.nodes.map((n) =>
      `contrast: ${n.target.join(" ")} ${n.any.map((a) => a.message).join("; ")}`.slice(0, 260)));
  });
}

async function checkSet(name) {
  const game = await openGame({ name: `layout-${name}`, args: ["--dev-screen", name], viewport: SIZES[0], exit: false });
  for (const size of SIZES) {
    await game.step(`${name} at ${size.width}x${size.height}`, async () => {
      await game.page.setViewportSize({ width: size.width, height: size.height });
      await game.page.goto(game.url);
      await settle(game.page);
      fs.mkdirSync(shotDir, { recursive: true });
      await game.page.screenshot({ path: path.join(shotDir, `${name}-${size.name}.png`), fullPage: true });
      const problems = [...await game.page.evaluate(findProblems), ...await contrastProblems(game.page)];
      assert.deepEqual(problems, [], `${name} at ${size.width}x${size.height}`);
    });
  }
  if (name === "MainScreen") await game.step("the idle main screen's bytes per second", () => idleBytes(game));
  return game.finish();
}

// Bytes that the idle main screen (its ticker moving) costs on the wire.
async function idleBytes(game) {
  const page = game.page;
  await page.setViewportSize(SIZES[0]);
  await page.goto(game.url);
  await settle(page);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  const views = new Set();
  let bytes = 0;
  cdp.on("Network.responseReceived", (e) => { if (e.response.url.includes("/api/view")) views.add(e.requestId); });
  cdp.on("Network.loadingFinished", (e) => { if (views.has(e.requestId)) bytes += e.encodedDataLength; });
  const bodies = [];
  const onResponse = async (r) => { if (r.url().includes("/api/view")) bodies.push(await r.text().catch(() => "")); };
  page.on("response", onResponse);
  const seconds = 5;
  await page.waitForTimeout(seconds * 1000);
  page.off("response", onResponse);
  await cdp.detach();
  console.log(`idle main screen: ${Math.round(bytes / seconds)} bytes/s on the wire (${views.size} views in ${seconds} s)`);
  assert.ok(bodies.length > 0, "the moving ticker sends views");
  assert.deepEqual(bodies.filter((b) => b && !b.includes("\"since\":")), [], "an idle screen gets change views only");
}

// The career's own road from the title, checked at each stop at both sizes:
// the consent, the wizard's pages, the slot screen, the tutorial's dialogue,
// the club choice, the main screen and its save-slot screen.
async function checkCareerRoad() {
  const game = await openGame({ name: "layout-career", viewport: SIZES[0], exit: false });
  const { page, node } = game;
  const press = async (...names) => {
    await page.waitForSelector(node(...names), { state: "visible", timeout: 15000 });
    await page.click(node(...names));
  };
  const type = async (text, ...names) => {
    const input = `${node(...names)} input[type=text]`;
    await page.fill(input, text);
    await page.press(input, "Enter");
  };
  const textOf = (...names) => page.locator(`${node(...names)} > .text`).first().textContent();
  const stop = async (name) => {
    for (const size of [SIZES[1], SIZES[0]]) {
      await page.setViewportSize({ width: size.width, height: size.height });
      await page.waitForTimeout(200);
      await page.screenshot({ path: path.join(shotDir, `road-${name}-${size.name}.png`), fullPage: true });
      const problems = [...await page.evaluate(findProblems), ...await contrastProblems(page)];
      assert.deepEqual(problems, [], `${name} at ${size.width}x${size.height}`);
    }
  };
  await game.step("the career's road from the title", async () => {
    await page.goto(game.url);
    await settle(page);
    await press("PrivacyClausePanel", "YesBtn");
    await press("Menu", "NewGameBtn");
    await page.waitForSelector(node("Wizard", "BaseInformation"), { timeout: 15000 });
    await settle(page);
    await stop("wizard-basics");
    // A help popup of the wizard, then closed with its own button.
    await page.locator("#screen .button").filter({ hasText: "位置?" }).first().click();
    await page.waitForSelector("#screen .l-popup, #screen .l-dialog", { timeout: 10000 });
    await stop("wizard-help");
    await page.locator("#screen :is(.l-popup, .l-dialog) .button").last().click();
    await page.waitForSelector("#screen .l-popup, #screen .l-dialog", { state: "detached", timeout: 10000 });
    await type("张伟", "Identity", "NameInput");
    await type("180", "Body", "HeightInput");
    await type("72", "Body", "WeightInput");
    await type("100", "Body", "ReachInput");
    await page.selectOption(`${node("Birthday", "MonthDropdown")} select`, "9");
    await page.waitForFunction((sel) => document.querySelectorAll(sel).length > 1, `${node("DayDropdown")} option`);
    await page.selectOption(`${node("Birthday", "DayDropdown")} select`, "14");
    await press("Country", "CountryBtn");
    await stop("wizard-countries");
    await press("SelectCountryPanel", "Country7");
    for (const slot of [1, 2, 3]) {
      await press("Positions", `Position${slot}Btn`);
      if (slot === 1) await stop("wizard-positions");
      await press(`Position${slot}Panel`, `Position${slot - 1}`);
    }
    await press("BaseInformation", "Navigation", "ContinueBtn");
    await type("张父", "Father", "NameInput");
    await type("李母", "Mother", "NameInput");
    await stop("wizard-family");
    await press("Family", "Navigation", "ContinueBtn");
    for (const part of [0, 1, 2, 3]) for (let i = 0; i < 5; ++i) await press("Skeleton", `Part${part}`, "AddBtn");
    await stop("wizard-body");
    await press("Skeleton", "Navigation", "ContinueBtn");
    await press("Problem1", "Answer2");
    await stop("wizard-questions");
    await press("Life", "Navigation", "ContinueBtn");
    for (let round = 0; round < 2; ++round)
      for (let i = 0; i < 29 && (await textOf("Skill", "Pool")) !== "0"; ++i) await press("Skills", `Skill${i}`, "AddBtn");
    await stop("wizard-skills");
    await press("Skill", "Navigation", "ContinueBtn");
    await page.waitForSelector(node("Wizard", "Trait"), { timeout: 15000 });
    await stop("wizard-summary");
    await press("Trait", "FinishBtn");
    await stop("slots");
    await press("LoadingFilePanel", "Slots", "Slot0");
    // Choosing a slot changes nothing else on the screen: the slot is marked.
    await page.waitForSelector(`${node("LoadingFilePanel", "Slots", "Slot0")}.chosen[aria-pressed=true]`, { timeout: 10000 });
    await press("LoadingFilePanel", "Buttons", "SavePlayerBtn");
    await page.waitForSelector(node("LoadingPanel", "StartGameBtn"), { timeout: 30000 });
    await stop("loaded");
    await press("LoadingPanel", "StartGameBtn");
    await page.waitForSelector(node("BeginnerPanel", "DialogPanel"), { timeout: 30000 });
    await settle(page);
    await stop("tutorial");
    await press("DialogPanel", "OpenTeamsBtn");
    await page.waitForSelector(node("TeamPanel"), { timeout: 15000 });
    await stop("club-choice");
    await press("TeamPanel", "Buttons", "ChooseTeamBtn");
    await press("BeginnerPanel", "SkipBtn");
    await page.waitForSelector(node("GameMainInterface", "continueBtn"), { timeout: 15000 });
    await settle(page);
    await stop("main");
    // The coach's welcome: its dialogue goes on until it closes.
    for (let i = 0; i < 20 && await page.isVisible("#backdrop"); ++i) {
      await page.locator("#screen .l-popup .button, #screen .l-dialog .button").filter({ hasText: "继续" }).first()
        .click({ timeout: 5000 }).catch(() => {});
      await page.waitForTimeout(300);
    }
    await stop("main-welcomed");
    await press("GameMainInterface", "settingsBtn");
    await press("settingsPanel", "menu", "SaveGameBtn");
    await page.waitForSelector(`${node("LoadingFilePanel")}.l-dialog`, { timeout: 10000 });
    await stop("save-slots");
    await press("LoadingFilePanel", "Slots", "Slot1");
    await page.waitForSelector(`${node("LoadingFilePanel", "Slots", "Slot1")}.chosen`, { timeout: 10000 });
    await press("LoadingFilePanel", "Buttons", "SaveBtn");
    await page.waitForTimeout(500);
    await stop("saved");
  });
  return game.finish();
}

if (!axeSource || !program || !fs.existsSync(program)) {
  // The harness skips (or fails under FC_E2E_REQUIRED) for what is missing.
  const game = await openGame({ name: "layout" });
  await game.step("axe-core is installed (npm ci in tests/e2e)", () => assert.ok(axeSource));
  await game.finish();
}
const queue = screenSets();
const count = queue.length;
let failed = false;
async function worker() {
  for (let name; (name = queue.shift()); ) failed = !(await checkSet(name)) || failed;
}
await Promise.all([worker(), worker(), (async () => { failed = !(await checkCareerRoad()) || failed; await worker(); })()]);
console.log(failed ? "the layout check FAILED" : `the layout check passed for ${count} screen sets at both sizes`);
process.exit(failed ? 1 : 0);
