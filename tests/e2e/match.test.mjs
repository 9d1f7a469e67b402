// End-to-end test of a league day the user watches: starts the program with
// the developer screen "PreMatch" (a new career's world built directly, the
// round a made-up record of the user's match), walks the pre-match screen to
// the live match panel in the real page in headless Chromium, lets the clock
// run, jumps to the final whistle and opens the statistics.
// Usage: node match.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "match", args: ["--dev-screen", "PreMatch"], viewport: { width: 1600, height: 1200 } });
const textOf = (selector) => page.locator(`${selector} > .text`).first().textContent();
const waitText = (selector, re) => page.waitForFunction(([sel, source]) => {
  const el = document.querySelector(sel + " > .text");
  return el && new RegExp(source).test(el.textContent);
}, [selector, re.source], { timeout: 15000 });

try {
  await page.goto(url);
  await step("the pre-match screen shows the user's fixture", async () => {
    await page.waitForSelector(node("informationPanel", "teamCompetitionContentText"));
    assert.equal(await textOf(node("informationPanel", "teamCompetitionContentText")), "青训营比赛");
    assert.equal(await textOf(node("informationPanel", "teamStadiumNameText")), "训练场");
    assert.match(await textOf(node("informationPanel", "teamCompetitionDateText")), /^2022年8月\d+日$/);
  });
  await step("the strategy page and the start of the match", async () => {
    await page.click(node("informationPanel", "InformationPanelContinueBtn"));
    await page.waitForSelector(node("competitionStrategyPanel", "CompetitionStrategyContinueBtn"));
    await page.click(node("competitionStrategyPanel", "CompetitionStrategyContinueBtn"));
    await page.waitForSelector(node("CompetitionPanel", "competitionTextContet", "competitionText"));
    await waitText(node("CompetitionPanel", "gameCompetitionTimeText"), /^00:0[1-9]$/);
  });
  await step("quick simulation reaches the final whistle", async () => {
    await page.click(node("CompetitionPanel", "btns", "QuickSimulationBtn"));
    await waitText(node("CompetitionPanel", "gameCompetitionTimeText"), /^01:36$/);
    const rows = await page.locator(`${node("competitionTextContet")} > [data-name="competitionText"]`).count();
    assert.ok(rows >= 8, `only ${rows} commentary rows`);
    const last = await page.locator(`${node("competitionTextContet")} > [data-name="competitionText"]`).last()
      .locator(`${node("text")} > .text`).textContent();
    assert.match(last, /^主裁判一声哨响，全场比赛结束/);
  });
  await step("the statistics page", async () => {
    await page.click(node("CompetitionPanel", "btns", "ContinueBtn"));
    await page.waitForSelector(node("statisticsPage", "team1Data", "shoot"));
    assert.match(await textOf(node("team1Data", "ballControlRate", "value")), /^\d+%$/);
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "match-statistics.png"), fullPage: true });
  });
} finally {
  await finish();
}
