// End-to-end test of the information screen's level bars: starts the program
// with the developer screen "Information" and checks in the real page that
// each read-only level slider is drawn as a bar filled to its value, in the
// colour the game gives the row, not as a range control.
// Usage: node information.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import { openGame } from "./harness.mjs";
import { shoot } from "./road.mjs";

const { page, url, step, node, outDir, finish } = await openGame({ name: "information", args: ["--dev-screen", "Information"], viewport: { width: 1280, height: 800 } });

try {
  await page.goto(url);
  await step("the talent sheet's level bars are filled to their levels in the row's colour", async () => {
    await page.waitForSelector(node("levelSlider"));
    await page.waitForTimeout(300);
    const rows = await page.evaluate(() => [...document.querySelectorAll('[data-name="levelSlider"]')].map((slider) => {
      const row = slider.parentElement;
      const fill = slider.querySelector('[data-name="fill"]');
      // The track: what the fill lies in (the slider's own box where it is drawn beside it).
      const track = fill && fill.parentElement !== slider ? fill.parentElement : slider;
      const bar = track.getBoundingClientRect();
      return {
        ranges: slider.querySelectorAll("input[type=range]").length,
        level: Number(row.querySelector('[data-name="level"] > .text')?.textContent || NaN),
        levelColour: getComputedStyle(row.querySelector('[data-name="level"] > .text')).color,
        share: fill ? fill.getBoundingClientRect().width / bar.width : -1,
        fillColour: fill ? getComputedStyle(fill).backgroundColor : "",
        below: fill ? fill.getBoundingClientRect().top >= bar.bottom - 1 : true,
      };
    }));
    const levelled = rows.filter((r) => Number.isInteger(r.level));
    assert.ok(levelled.length >= 10, `rows with a level: ${levelled.length}`);
    for (const [i, r] of levelled.entries()) {
      assert.equal(r.ranges, 0, `row ${i}: no range control`);
      assert.ok(!r.below, `row ${i}: the fill lies inside the bar`);
      assert.ok(Math.abs(r.share - r.level / 15) < 0.03, `row ${i}: filled ${r.share.toFixed(3)} for level ${r.level}`);
      assert.equal(r.fillColour, r.levelColour, `row ${i}: the fill takes the row's colour`);
    }
    await shoot(page, outDir, "information-bars");
  });
} finally {
  await finish();
}
