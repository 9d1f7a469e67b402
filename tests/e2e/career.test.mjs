// End-to-end test of the road a new player takes, through the page only:
// accept the consent, fill the creation wizard, store the footballer, go
// through the tutorial's club choice, press continue to the first weekly
// settlement, jump with the calendar to the first league day, watch the match
// to its end, save at the next weekly settlement, go back to the title through
// the settings, load the slot and go on from the saved day.
// Usage: node career.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";
import { acceptAndStartNewGame, fillWizard, joinClub, pageHelpers, shoot, storeAndStart } from "./road.mjs";

const game = await openGame({ name: "career", args: [], viewport: { width: 1280, height: 800 } });
const { page, url, step, node, outDir, dataDir, finish } = game;
const { shown, gone, press, textOf, waitText, settle } = pageHelpers(page, node);
const main = (...names) => ["GameMainInterface", ...names];
const dateOf = () => textOf(...main("gameDateText"));
// Continue on the main screen, a moment for the step's view to arrive, and
// reading through the dialogues it opened.
async function next() {
  await press(...main("topBar", "continueBtn"));
  await page.waitForTimeout(80);
  await settle();
}

try {
  await page.goto(url);
  await step("the title asks for consent and accepting it leads to the wizard", async () => {
    await acceptAndStartNewGame(game);
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "privacyClause.txt")));
  });
  await step("the wizard's six pages and the summary", async () => {
    await fillWizard(game, "张伟");
    assert.equal(await textOf("Card", "NameText"), "张伟");
    await shoot(page, outDir, "creation-summary");
  });
  await step("storing the footballer in an empty slot loads the career, held until start", async () => {
    await storeAndStart(game);
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "Loading0", "teams.txt")));
  });
  await step("after the join the skip button lies beside the head coach's welcome, not over it", async () => {
    await joinClub(game);
    for (const size of [{ width: 1280, height: 800 }, { width: 390, height: 844 }]) {
      await page.setViewportSize(size);
      await page.waitForTimeout(200);
      const seen = await page.evaluate(() => {
        const box = (name) => document.querySelector(`[data-name="${name}"]`).getBoundingClientRect();
        const skip = box("SkipBtn"), talk = box("DialogPanel2");
        const apart = skip.right <= talk.left || talk.right <= skip.left || skip.bottom <= talk.top || talk.bottom <= skip.top;
        // Each of the welcome's parts is what a press at its middle reaches.
        const reached = ["ConTextText", "ContinueBtn"].map((name) => {
          const el = document.querySelector(`[data-name="DialogPanel2"] [data-name="${name}"]`);
          el.scrollIntoView({ block: "center" });
          const b = el.getBoundingClientRect();
          return el.contains(document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2));
        });
        return { apart, reached };
      });
      assert.deepEqual(seen, { apart: true, reached: [true, true] }, `at ${size.width}x${size.height}`);
    }
    await page.setViewportSize({ width: 1280, height: 800 });
  });
  await step("through the tutorial to the club choice and the main screen", async () => {
    await press("BeginnerPanel", "SkipBtn");
    await shown(node("GameMainInterface", "continueBtn"));
    assert.match(await textOf(...main("nameText")), /张伟/);
  });
  await step("the main screen on 1 August with the first league day next", async () => {
    await page.waitForTimeout(300);
    await settle();  // the head coach's welcome
    assert.equal(await dateOf(), "8月1日 周一");
    assert.equal(await textOf(...main("nextMatchDate")), "2022.8.13");
    await shoot(page, outDir, "career-main");
  });
  await step("a week of continue presses: two a day, and Sunday's weekly settlement", async () => {
    for (let day = 1; day <= 6; ++day) {
      await next();
      await next();
      await waitText(new RegExp(`^8月${day + 1}日`), ...main("gameDateText"));
    }
    await next();  // Sunday's day slot
    await next();  // Sunday's night: the settlement opens before the step
    await shown(node("weeklySettlementPanel", "btns", "CloseBtn"));
    await shoot(page, outDir, "weekly-settlement");
    await press("weeklySettlementPanel", "btns", "CloseBtn");
    await gone(node("weeklySettlementPanel"));
    await settle();
    assert.equal(await dateOf(), "8月8日 周一");
  });
  await step("the calendar jumps to the first league day and comes back", async () => {
    await press(...main("buttons", "gameCalendarBtn"));
    await shown(node("calendarMainPanel", "calendarGrid", "cell12"));
    assert.equal(await page.locator(node("GameMainInterface")).count(), 0);
    await shoot(page, outDir, "calendar");
    await press("calendarGrid", "cell12", "calendarBtn");
    await press("actionBar", "jumpBtn");
    await shown(node("calendarMainPanel", "popupPanel", "popupText"));
    assert.equal(await textOf("calendarMainPanel", "popupPanel", "popupText"), "跳转成功");
    await press("calendarMainPanel", "popupPanel", "popupCloseBtn");
    await press("calendarMainPanel", "titleBar", "closeBtn");
    await waitText(/^8月13日 周六$/, ...main("gameDateText"));
  });
  await step("the league day's night opens the pre-match screen over the main screen", async () => {
    await next();  // the travel with the club
    await next();  // the match slot
    await shown(node("competitionPanel", "informationPanel", "teamCompetitionContentText"));
    assert.equal(await page.locator(node("GameMainInterface")).count(), 0);
    assert.equal(await textOf("competitionPanel", "informationPanel", "teamCompetitionDateText"), "2022年8月13日");
    await shoot(page, outDir, "pre-match");
    await press("competitionPanel", "informationPanel", "btns", "InformationPanelContinueBtn");
    await shown(node("competitionStrategyPanel", "btns", "CompetitionStrategyContinueBtn"));
    await shoot(page, outDir, "strategy");
    await press("competitionStrategyPanel", "btns", "CompetitionStrategyContinueBtn");
    await shown(node("CompetitionPanel", "gameCompetitionTimeText"));
  });
  await step("watching the match to the final whistle, its statistics and back", async () => {
    const statistics = node("CompetitionPanel", "btns", "ContinueBtn");
    await page.waitForFunction((sel) => {
      const el = document.querySelector(sel);
      return el && !el.classList.contains("disabled");
    }, statistics, { timeout: 150000 });
    await shoot(page, outDir, "live-match");
    await page.click(statistics);
    await press("CompetitionPanel", "btns", "BackBtn");
    await shown(node(...main("topBar", "continueBtn")));
    await page.waitForTimeout(300);
    await settle();  // the head coach after the first match
    assert.equal(await dateOf(), "8月14日 周日");
    assert.equal(await textOf(...main("nextMatchDate")), "2022.8.20");
    assert.notEqual(await textOf(...main("competitionInfromationText")), "");
  });
  await step("the next weekly settlement saves the game into the running slot", async () => {
    const time = path.join(dataDir, "game_SaveData", "Loading0", "time.txt");
    const before = fs.statSync(time).mtimeMs;
    await next();
    await next();
    await shown(node("weeklySettlementPanel", "btns", "SaveGameBtn"));
    assert.notEqual(await textOf("weeklySettlementPanel", "matches", "math2", "cell0", "value"), "N/A");
    await press("weeklySettlementPanel", "btns", "SaveGameBtn");
    await shown(node("weeklySettlementPanel", "MessagePanel", "CloseBtn"));
    await press("weeklySettlementPanel", "MessagePanel", "CloseBtn");
    assert.ok(fs.statSync(time).mtimeMs > before, "time.txt was not written again");
    await press("weeklySettlementPanel", "btns", "CloseBtn");
    await settle();
    assert.equal(await dateOf(), "8月15日 周一");
  });
  await step("the settings lead back to the title", async () => {
    await press(...main("buttons", "settingsBtn"));
    await shown(node("settingsPanel", "menu", "HomepageBtn"));
    await shoot(page, outDir, "settings");
    await press("settingsPanel", "menu", "HomepageBtn");
    await shown(node("Menu", "LoadBtn"));
  });
  await step("loading the slot goes on from the saved day", async () => {
    await press("Menu", "LoadBtn");
    await press("LoadingFilePanel", "Slots", "Slot0");
    await press("LoadingFilePanel", "Buttons", "LoadBtn");
    await shown(node(...main("topBar", "continueBtn")), 30000);
    await page.waitForTimeout(300);
    await settle();
    assert.equal(await dateOf(), "8月15日 周一");
    assert.match(await textOf(...main("nameText")), /张伟/);
    assert.equal(await textOf(...main("nextMatchDate")), "2022.8.20");
    await next();
    await next();
    await waitText(/^8月16日/, ...main("gameDateText"));
  });
} finally {
  await finish();
}
