// End-to-end test of a save made on a league day after the trip to the match:
// a new career jumps to the first league day, travels with the club in the day
// slot, saves into 存档2 from the settings and quits; the program starts again,
// both slots are listed as sound, 存档2 is loaded, and continue opens the
// pre-match screen and plays the match.
// Usage: node travel.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import { openGame } from "./harness.mjs";
import { newCareer, pageHelpers, shoot } from "./road.mjs";

const main = (...names) => ["GameMainInterface", ...names];

const first = await openGame({ name: "travel", exit: false, keepData: true, viewport: { width: 1280, height: 800 } });
{
  const { page, url, step, node, outDir } = first;
  const { shown, press, textOf, waitText, settle } = pageHelpers(page, node);
  try {
    await page.goto(url);
    await step("a new career jumps to the first league day", async () => {
      await newCareer(first, "旅行者");
      await page.waitForTimeout(300);
      await settle();  // the head coach's welcome
      await press(...main("buttons", "gameCalendarBtn"));
      await press("calendarGrid", "cell12", "calendarBtn");
      await press("actionBar", "jumpBtn");
      await press("calendarMainPanel", "popupPanel", "popupCloseBtn");
      await press("calendarMainPanel", "titleBar", "closeBtn");
      await waitText(/^8月13日 周六$/, ...main("gameDateText"));
    });
    await step("the day slot travels with the club; the settings save into 存档2", async () => {
      await press(...main("topBar", "continueBtn"));
      await page.waitForTimeout(80);
      await settle();
      await waitText(/^8月13日 周六$/, ...main("gameDateText"));
      await press(...main("buttons", "settingsBtn"));
      await press("settingsPanel", "menu", "SaveGameBtn");
      await press("LoadingFilePanel", "Slots", "Slot1");
      await press("LoadingFilePanel", "Buttons", "SaveBtn");
      await shown(node("LoadingFilePanel", "MessagePanel", "Message"));
      assert.equal(await textOf("LoadingFilePanel", "MessagePanel", "Message"), "存档2保存成功。");
      await shoot(page, outDir, "travel-saved");
      await press("LoadingFilePanel", "MessagePanel", "CloseBtn");
      await press("LoadingFilePanel", "Buttons", "CloseBtn");
      await press("settingsPanel", "menu", "QuitBtn");
    });
  } finally {
    if (!(await first.finish())) process.exitCode = 1;
  }
}

const second = await openGame({ name: "travel", dataDir: first.dataDir, viewport: { width: 1280, height: 800 } });
{
  const { page, url, step, node, outDir } = second;
  const { shown, press, textOf, waitText, settle } = pageHelpers(page, node);
  try {
    await page.goto(url);
    await step("after a restart 存档2 loads on the evening of the league day", async () => {
      await press("Menu", "LoadBtn");
      // 存档1 holds the career as the club choice stored it, never saved since: a sound slot.
      await shown(node("LoadingFilePanel", "Slots", "Slot0", "PlayerName"));
      assert.equal(await textOf("LoadingFilePanel", "Slots", "Slot0", "PlayerName"), "旅行者");
      assert.equal(await textOf("LoadingFilePanel", "Slots", "Slot1", "PlayerName"), "旅行者");
      await press("LoadingFilePanel", "Slots", "Slot1");
      await press("LoadingFilePanel", "Buttons", "LoadBtn");
      await shown(node(...main("topBar", "continueBtn")), 30000);
      await page.waitForTimeout(300);
      await settle();
      assert.equal(await textOf(...main("gameDateText")), "8月13日 周六");
    });
    await step("continue opens the pre-match screen and the match is played", async () => {
      await press(...main("topBar", "continueBtn"));
      await shown(node("competitionPanel", "informationPanel", "teamCompetitionContentText"));
      assert.equal(await textOf("competitionPanel", "informationPanel", "teamCompetitionDateText"), "2022年8月13日");
      await shoot(page, outDir, "travel-pre-match");
      await press("competitionPanel", "informationPanel", "btns", "QuickSimulationBtn");
      // The quick simulation ends on the match's statistics; back to the main screen.
      await press("CompetitionPanel", "btns", "BackBtn");
      await shown(node(...main("topBar", "continueBtn")), 30000);
      await page.waitForTimeout(300);
      await settle();
      await waitText(/^8月14日 周日$/, ...main("gameDateText"));
      assert.notEqual(await textOf(...main("competitionInfromationText")), "");
    });
  } finally {
    await second.finish();
  }
}
