// End-to-end test of the calendar screen: starts the program with the developer
// screen "GameCalendar" (a new career's world built directly, today Monday
// 1 August 2022), pages the month, jumps to a chosen day in the real page in
// headless Chromium and opens the weekly schedule from it.
// Usage: node calendar.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "calendar", args: ["--dev-screen", "GameCalendar"], viewport: { width: 1280, height: 1200 } });
// The opacity of a drawn picture: 0 when the game has made it invisible.
const opacityOf = (selector) => page.locator(`${selector} > .sprite`).first()
  .evaluate((el) => Number(getComputedStyle(el).opacity));

try {
  await page.goto(url);
  const textOf = (selector) => page.locator(`${selector} > .text`).first().textContent();
  await step("August 2022 with today marked", async () => {
    await page.waitForSelector(node("calendarGrid", "cell30"));
    assert.equal(await textOf(node("titleBar", "dateText")), "2022年8月");
    assert.equal(await textOf(node("cell0", "calendarBtn", "day")), "1");
    assert.equal(await textOf(node("cell0", "calendarBtn", "slot0", "time1")), "技巧训练");
    assert.equal(await page.locator(node("calendarGrid", "cell31")).count(), 0);
    assert.equal(await opacityOf(node("cell0", "slot0", "selectImage")), 1);
    assert.match(await textOf(node("currentTimeText")), /2022年8月1日白天$/);
  });
  await step("paging to September and back", async () => {
    await page.click(node("titleBar", "nextMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年9月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
    await page.click(node("titleBar", "lastMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年8月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
  });
  // The weekday a day stands under: the head whose column holds the day's cell.
  const weekdayOf = (day) => page.evaluate((wanted) => {
    const cell = [...document.querySelectorAll('[data-name="calendarGrid"] > .node')]
      .find((c) => c.querySelector('[data-name="day"] > .text')?.textContent === wanted);
    if (!cell) return null;
    const box = cell.getBoundingClientRect();
    const middle = box.left + box.width / 2;
    const head = [...document.querySelectorAll('[data-name="weekHead"] > .node')].find((h) => {
      const b = h.getBoundingClientRect();
      return b.left <= middle && middle < b.right;
    });
    return head ? head.textContent : null;
  }, String(day));
  await step("each day stands under its weekday (September 2022 begins on a Thursday)", async () => {
    assert.equal(await weekdayOf(1), "周一");
    assert.equal(await weekdayOf(13), "周六");  // the first league day
    await page.click(node("titleBar", "nextMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年9月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
    assert.equal(await weekdayOf(1), "周四");
    assert.equal(await weekdayOf(3), "周六");
    assert.equal(await weekdayOf(30), "周五");
    await page.click(node("titleBar", "lastMonthBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "2022年8月",
                               `${node("titleBar", "dateText")} > .text`, { timeout: 10000 });
    assert.equal(await weekdayOf(1), "周一");
  });
  await step("jumping to 5 August", async () => {
    await page.click(node("cell4", "calendarBtn"));
    await page.click(node("actionBar", "jumpBtn"));
    await page.waitForSelector(node("popupPanel", "popupText"));
    assert.equal(await textOf(node("popupPanel", "popupText")), "跳转成功");
    assert.match(await textOf(node("currentTimeText")), /2022年8月5日白天$/);
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "calendar-jump.png"), fullPage: true });
    await page.click(node("popupPanel", "popupCloseBtn"));
    await page.waitForSelector(node("popupPanel"), { state: "detached" });
  });
  await step("the weekly schedule opens from the calendar and returns to it", async () => {
    await page.click(node("titleBar", "setScheduleBtn"));
    await page.waitForSelector(node("dayTimeSchedule", "cell13"));
    await page.click(node("schedulePanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("calendarGrid", "cell0"));
  });
} finally {
  await finish();
}
