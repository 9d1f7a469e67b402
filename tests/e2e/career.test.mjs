// End-to-end test of the road a new player takes: accept the consent, start a new
// game, fill the six pages of the creation wizard, store the footballer in an
// empty slot, wait for the career to load, press start, and reach the career
// screen with the tutorial.
// Usage: node career.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "career", args: [], viewport: { width: 1280, height: 1400 } });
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
  await finish();
}
