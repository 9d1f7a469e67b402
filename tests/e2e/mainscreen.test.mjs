// End-to-end test of the main screen: starts the program with the developer
// screen "MainScreen" (a new career's world built directly, today Monday
// 1 August 2022, with the news of the club choice), presses continue in the
// real page in headless Chromium, reads the headlines and opens and answers
// one news item.
// Usage: node mainscreen.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "mainscreen", args: ["--dev-screen", "MainScreen"], viewport: { width: 1280, height: 1200 } });
const textOf = async (selector) => (await page.locator(`${selector} > .text`).first().textContent()).trim();
// The sprite of a sized picture, drawn by the picture's one child.
const spriteKey = (selector) => page.locator(`${selector} [data-name="sprite"] > .sprite`).first().getAttribute("data-key");

try {
  await page.goto(url);
  await step("the main screen shows the date, the card and the headlines", async () => {
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.includes("8月1日"),
                               `${node("gameDateText")} > .text`, { timeout: 10000 });
    assert.equal(await textOf(node("gameDateText")), "8月1日 周一");
    assert.ok((await textOf(node("nameText"))).length > 0);
    assert.equal(await page.locator(`${node("characterImage")} svg`).count(), 1);
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === "欢迎新球员",
                               `${node("hotNews", "news0")} > .text`, { timeout: 10000 });
    assert.equal(await textOf(node("nextMatchName")), "青训营比赛");
    assert.ok((await spriteKey(node("time1Image"))).startsWith("icon/"));
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "main-screen.png"), fullPage: true });
  });
  await step("continue moves the clock to the evening slot", async () => {
    await page.click(node("topBar", "continueBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.dataset.key?.startsWith("icon/"),
                               `${node("time2Image", "sprite")} > .sprite`, { timeout: 10000 });
    assert.ok((await spriteKey(node("time1Image"))).startsWith("grade/"));
  });
  await step("the news list opens an item, which can be answered once", async () => {
    await page.click(node("buttons", "hotNewsBtn"));
    await page.waitForSelector(node("hotNewsPanel", "hotNewsContext", "hotNewsRow"));
    assert.equal(await page.locator(node("hotNewsContext", "hotNewsRow")).count(), 3);
    await page.locator(node("hotNewsContext", "hotNewsRow")).first().click();
    await page.waitForSelector(node("detailContextPanel", "titleText"));
    assert.equal(await textOf(node("detailContextPanel", "titleText")), "欢迎新闻");
    assert.equal(await textOf(node("detailContextPanel", "timeText")), "2022年8月1日");
    await page.click(node("answers", "agreeBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.disabled === true ||
                                        document.querySelector(sel)?.classList.contains("disabled"),
                               node("answers", "agreeBtn"), { timeout: 10000 });
    await page.screenshot({ path: path.join(outDir, "news-detail.png"), fullPage: true });
    await page.click(node("detailContextPanel", "closeBtn"));
    await page.click(node("hotNewsPanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
  });
} finally {
  await finish();
}
