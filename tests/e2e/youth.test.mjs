// End-to-end test of a whole youth stage in the page: a new career begun in
// 2022 jumps with the calendar through two seasons to the contract offers of
// February 2025, signs one, and goes on to the end of the youth stage on
// 13 May 2025, whose button leads back to the title.
// Usage: node youth.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import { openGame } from "./harness.mjs";
import { newCareer, pageHelpers, shoot } from "./road.mjs";

const game = await openGame({ name: "youth", args: [], viewport: { width: 1280, height: 800 } });
const { page, url, step, node, outDir, finish } = game;
const { shown, gone, press, textOf, settle } = pageHelpers(page, node);
const calendar = (...names) => ["calendarMainPanel", ...names];
const long = 600000;  // a jump through a season plays its league days

// Pages the calendar to a month ("2025年2月") and jumps to a day of it.
async function jumpTo(month, day) {
  const shownMonth = `${node(...calendar("titleBar", "dateText"))} > .text`;
  for (let i = 0; i < 12 && (await textOf(...calendar("titleBar", "dateText"))) !== month; ++i) {
    const before = await textOf(...calendar("titleBar", "dateText"));
    await press(...calendar("titleBar", "nextMonthBtn"));
    await page.waitForFunction(([sel, text]) => document.querySelector(sel)?.textContent !== text,
                               [shownMonth, before], { timeout: 15000 });
  }
  assert.equal(await textOf(...calendar("titleBar", "dateText")), month);
  const cell = await page.evaluate(([grid, wanted]) => {
    for (const el of document.querySelectorAll(`${grid} > [data-name^="cell"]`)) {
      const label = el.querySelector('[data-name="calendarBtn"] [data-name="day"] > .text');
      if (label && label.textContent === wanted) return el.dataset.name;
    }
    return null;
  }, [`${node(...calendar("calendarGrid"))}`, String(day)]);
  assert.ok(cell, `no cell for day ${day}`);
  await press(...calendar("calendarGrid", cell, "calendarBtn"));
  await press(...calendar("actionBar", "jumpBtn"));
  await shown(node(...calendar("popupPanel", "popupText")), long);
  await settle();
  assert.equal(await textOf(...calendar("popupPanel", "popupText")), "跳转成功");
  await press(...calendar("popupPanel", "popupCloseBtn"));
}
const now = () => textOf(...calendar("currentTimeText"));
// Continue on the calendar: waits for the clock on the screen to move, then
// reads through what the step opened.
const continueOnCalendar = async () => {
  const before = await now();
  await press(...calendar("actionBar", "continueBtn"));
  await page.waitForFunction(([sel, text]) => document.querySelector(sel)?.textContent !== text,
                             [`${node(...calendar("currentTimeText"))} > .text`, before], { timeout: long });
  await settle();
};

try {
  await page.goto(url);
  await step("a new career through the wizard and the club choice", () => newCareer(game, "李明"));
  await step("the calendar opens from the main screen", async () => {
    await page.waitForTimeout(300);
    await settle();
    await press("GameMainInterface", "buttons", "gameCalendarBtn");
    await shown(node(...calendar("calendarGrid", "cell0")));
  });
  for (const [season, next] of [["2022-2023", 2023], ["2023-2024", 2024]])
    await step(`the ${season} season in one jump and the new season on 1 August ${next}`, async () => {
      // The grid of a month that starts late in the week holds no 31st: the
      // jump goes to the 30th, continue does the rest.
      await jumpTo(`${next}年7月`, 30);
      assert.match(await now(), new RegExp(`${next}年7月30日白天$`));
      for (let i = 0; i < 6 && !new RegExp(`${next}年8月1日白天$`).test(await now()); ++i) await continueOnCalendar();
      assert.match(await now(), new RegExp(`${next}年8月1日白天$`));
    });
  await step("6 February 2025: the offers open over the calendar", async () => {
    await jumpTo("2025年2月", 6);
    await continueOnCalendar();
    await shown(node("endPanel", "mainInterfacePanel", "buttons", "acceptRecommendBtn"), long);
    await shoot(page, outDir, "offer-invitation");
    await press("endPanel", "mainInterfacePanel", "buttons", "acceptRecommendBtn");
    await shown(node("recommendPanel", "team1Card", "buttons", "acceptContractBtn"));
    await shoot(page, outDir, "offers");
  });
  await step("signing the first offer closes the offer phase", async () => {
    await press("recommendPanel", "team1Card", "buttons", "acceptContractBtn");
    await shown(node("endPanel", "SuccessPanel", "closeBtn"));
    await press("endPanel", "SuccessPanel", "closeBtn");
    await gone(node("endPanel"));
    await settle();  // the head coach's words on the signing
    await shown(node(...calendar("actionBar", "continueBtn")));
  });
  await step("13 May 2025: the end of the youth stage and back to the title", async () => {
    await jumpTo("2025年5月", 13);
    await continueOnCalendar();
    await shown(node("BeginnerEndPanel", "HomepageBtn"), long);
    await shoot(page, outDir, "youth-end");
    await press("BeginnerEndPanel", "HomepageBtn");
    await shown(node("Menu", "NewGameBtn"));
  });
} finally {
  await finish();
}
