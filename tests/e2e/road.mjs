// The page actions of the end-to-end tests, and the road of a new player from
// the title to the career's main screen, shared by the tests that need a career.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

// Waiting, pressing, typing and choosing by nested node names.
export function actions(page, node) {
  const shown = (selector, timeout = 15000) => page.waitForSelector(selector, { state: "visible", timeout });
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
  return { shown, press, type, choose, textOf };
}

// The consent on the title, then a new game opening the creation wizard.
export async function acceptAndStartNewGame({ page, node }) {
  const { shown, press } = actions(page, node);
  await press("PrivacyClausePanel", "YesBtn");
  await page.waitForSelector(node("PrivacyClausePanel"), { state: "detached", timeout: 10000 });
  await press("Menu", "NewGameBtn");
  await shown(node("Wizard", "BaseInformation"));
}

// The wizard's pages for the footballer `name`, up to its last page (the traits).
export async function fillWizard({ page, node }, name) {
  const { shown, press, type, choose, textOf } = actions(page, node);
  await type(name, "Identity", "NameInput");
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
  for (let round = 0; round < 2; ++round)
    for (let i = 0; i < 29; ++i) {
      if ((await textOf("Skill", "Pool")) === "0") break;
      await press("Skills", `Skill${i}`, "AddBtn");
    }
  await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "0",
                             `${node("Skill", "Pool")} > .text`, { timeout: 10000 });
  await press("Skill", "Navigation", "ContinueBtn");
  await shown(node("Wizard", "Trait"));
}

// Stores the finished footballer in slot 0 and starts the career on its tutorial.
export async function storeAndStart({ page, node }) {
  const { shown, press } = actions(page, node);
  await press("Trait", "FinishBtn");
  await press("LoadingFilePanel", "Slots", "Slot0");
  await press("LoadingFilePanel", "Buttons", "SavePlayerBtn");
  await shown(node("LoadingPanel"));
  await press("LoadingPanel", "StartGameBtn");
  await shown(node("BeginnerPanel", "DialogPanel"));
}

// Through the tutorial's first dialogue and the club choice to the head
// coach's welcome.
export async function joinClub({ page, node }) {
  const { shown, press } = actions(page, node);
  await press("DialogPanel", "OpenTeamsBtn");
  await press("TeamPanel", "Buttons", "ChooseTeamBtn");
  await shown(node("DialogPanel2"));
}

// Through the tutorial and the club choice to the main screen.
export async function chooseClub(game) {
  const { page, node } = game;
  const { shown, press } = actions(page, node);
  await joinClub(game);
  await press("BeginnerPanel", "SkipBtn");
  await shown(node("GameMainInterface", "continueBtn"));
}

// The whole road of a new footballer `name` to the career's main screen.
export async function newCareer(game, name) {
  await acceptAndStartNewGame(game);
  await fillWizard(game, name);
  await storeAndStart(game);
  await chooseClub(game);
  assert.match(await actions(game.page, game.node).textOf("GameMainInterface", "nameText"), new RegExp(name));
}

// Plays a dialogue panel (the head coach's talk, a story scene) to its end:
// presses continue, and the first answer where the scene asks.
export async function playDialogue({ page, node }, panelName) {
  const panel = node(panelName);
  const next = node(panelName, "continueBtn");
  const answer = node(panelName, "choosePanel", "chooseBtn");
  for (let i = 0; i < 60 && (await page.locator(panel).isVisible()); ++i) {
    await page.waitForFunction(([a, b]) => document.querySelector(a)?.offsetParent || document.querySelector(b),
                               [next, answer], { timeout: 5000 }).catch(() => {});
    // The panel may close or change between the look and the press: a press
    // that finds nothing is left and the panel looked at again.
    if (await page.locator(answer).count()) await page.locator(answer).first().click({ timeout: 3000 }).catch(() => {});
    else if (await page.locator(next).isVisible()) await page.click(next, { timeout: 3000 }).catch(() => {});
  }
}

// Helpers on a page opened by openGame: waiting for, pressing and reading
// nodes by their nested names, and typing or choosing in their inputs.
export function pageHelpers(page, node) {
  const { shown, press, type, choose, textOf } = actions(page, node);
  const gone = (selector, timeout = 15000) => page.waitForSelector(selector, { state: "detached", timeout });
  const waitText = (re, ...names) => page.waitForFunction(([sel, source]) => {
    const el = document.querySelector(sel + " > .text");
    return el && new RegExp(source).test(el.textContent);
  }, [node(...names), re.source], { timeout: 15000 });
  // Reads through what a step opened over the screen, as a player would: the
  // main screen's and the story's dialogues to their end (a story answer: the
  // first), the footballer's monologue and the loop's message popup.
  async function settle() {
    const visible = async (selector) => {
      const el = page.locator(selector).first();
      return (await el.count()) > 0 && (await el.isVisible());
    };
    // The view of a step can come a moment after the press: only a few quiet
    // looks in a row end the reading.
    for (let i = 0, quiet = 0; i < 300 && quiet < 4; ++i) {
      let acted = false;
      for (const panel of ["gameMainInterfaceDialoguePanel", "characterDialoguePanel"]) {
        const answer = `${node(panel, "choosePanel")} > .button`;
        const more = node(panel, "dialogBox", "continueBtn");
        if (await visible(answer)) { await page.click(answer); acted = true; }
        else if (await visible(more)) { await page.click(more); acted = true; }
        else if (await visible(node(panel))) acted = true;  // fading in or out
      }
      for (const close of [node("plotDialoguePanel", "closeBtn"), node("playerPopupPanel", "popupCloseBtn")])
        if (await visible(close)) { await page.click(close); acted = true; }
      quiet = acted ? 0 : quiet + 1;
      await page.waitForTimeout(120);
    }
  }
  return { shown, gone, press, textOf, waitText, type, choose, settle };
}

// Screenshots of what is shown, at the desktop size and at a phone's.
export async function shoot(page, outDir, name) {
  fs.mkdirSync(outDir, { recursive: true });
  const size = page.viewportSize();
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.screenshot({ path: path.join(outDir, `${name}-1280.png`), fullPage: true });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.screenshot({ path: path.join(outDir, `${name}-390.png`), fullPage: true });
  await page.setViewportSize(size);
}
