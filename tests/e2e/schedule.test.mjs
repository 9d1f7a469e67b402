// End-to-end test of the weekly personal schedule: starts the program with the
// developer screen "WeeklySchedule" (a new career's world built directly, today
// Monday 1 August 2022), sets one cell in the real page in headless Chromium,
// and checks the cell's pictures and the year plan that the calendar lists.
// Usage: node schedule.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "schedule", args: ["--dev-screen", "WeeklySchedule"], viewport: { width: 1280, height: 1200 } });
// The opacity of a drawn picture: 0 when the game has made it invisible.
const opacityOf = (selector) => page.locator(`${selector} > .sprite`).first()
  .evaluate((el) => Number(getComputedStyle(el).opacity));

try {
  await page.goto(url);
  await step("the schedule panel shows 14 empty cells, each with its picture", async () => {
    await page.waitForSelector(node("dayTimeSchedule", "cell13"));
    assert.equal(await page.locator(`${node("dayTimeSchedule")} [data-name^="cell"]`).count(), 14);
    assert.equal(await page.locator(`${node("cell8", "activity")} svg`).count(), 1);
    assert.equal(await opacityOf(node("cell8", "place")), 0);
    assert.equal(await page.locator(node("chooseSchedulePanel")).count(), 0);
  });
  await step("setting Tuesday night to rest at home", async () => {
    await page.click(node("cell8"));
    await page.waitForSelector(node("chooseSchedulePanel"));
    assert.equal(await opacityOf(node("cell8", "highlight")), 1);
    await page.click(node("chooseSchedule3", "chooseBtn3", "place2"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.dataset.key?.startsWith("place/home-chosen"),
                               `${node("chooseSchedule3", "place")} > .sprite`, { timeout: 10000 });
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "weekly-schedule-choice.png"), fullPage: true });
    await page.click(node("confirmBtn"));
    await page.waitForSelector(node("chooseSchedulePanel"), { state: "detached" });
    await page.waitForFunction((sel) => Number(getComputedStyle(document.querySelector(sel)).opacity) === 1,
                               `${node("cell8", "place")} > .sprite`, { timeout: 10000 });
    assert.equal(await opacityOf(node("cell8", "highlight")), 0);
  });
  await step("screenshot", async () => {
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "weekly-schedule.png"), fullPage: true });
  });
  await step("the year plan holds the entry on Tuesdays from today on", async () => {
    await page.click(node("titleBar", "closeBtn"));
    await page.waitForSelector(node("calendarMainPanel", "planText"));
    const plan = await page.locator(`${node("planText")} > .text`).textContent();
    assert.match(plan, /2022-08-02 周二 \|\s*\| 家庭休息 \| 休息/);
    assert.match(plan, /2022-08-09 周二 \|\s*\| 家庭休息 \| 休息/);
    assert.match(plan, /2022-08-03 周三 \| 青训营心理训练 \|\s*\| 休息/);
  });
} finally {
  await finish();
}
