// End-to-end test of the club screen: on the developer set "ClubMain" (the
// main screen over a new career's world built directly, Monday 1 August
// 2022) it opens the club from the main screen, the head coach's office, asks
// a question, reads the coach's answer and comes back to the main screen with
// the slot used; then the office refuses the next question.
// Usage: node club.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, finish } = await openGame({ name: "club", args: ["--dev-screen", "ClubMain"], viewport: { width: 1280, height: 900 } });
const textOf = async (selector) => (await page.locator(`${selector} > .text`).first().textContent()).trim();
const visible = (selector) => page.locator(selector).first().isVisible();

try {
  await page.goto(url);
  fs.mkdirSync(outDir, { recursive: true });
  await step("the main screen's club button opens the club screen and its office", async () => {
    await page.waitForSelector(node("GameMainInterface", "clubBtn"));
    await page.click(node("GameMainInterface", "clubBtn"));
    await page.waitForSelector(node("ClubMainInterface", "building1"));
    await page.click(node("ClubMainInterface", "building1"));
    await page.waitForSelector(node("MainCoach_OfficeInterface", "AskQuestions"));
    assert.ok((await textOf(node("MainCoach_OfficeInterface", "mainCoachLineup"))).length > 0);
    await page.screenshot({ path: path.join(outDir, "club-office.png") });
  });
  await step("a question gets the coach's answer and its trust popup", async () => {
    await page.click(node("MainCoach_OfficeInterface", "AskQuestions"));
    await page.waitForSelector(node("MainCoach_OfficeDialogue", "dialogueText"));
    assert.ok((await textOf(node("MainCoach_OfficeDialogue", "nameText"))).startsWith("主教练:"));
    assert.ok((await textOf(node("MainCoach_OfficeDialogue", "dialogueText"))).length > 0);
    assert.match(await textOf(node("OfficePopup", "text")), /^主教练信任值/);
    await page.screenshot({ path: path.join(outDir, "club-question.png") });
  });
  await step("the dialogue's last line goes back to the main screen", async () => {
    await page.click(node("MainCoach_OfficeDialogue", "nextBtn"));
    await page.waitForSelector(node("GameMainInterface", "clubBtn"));
    assert.equal(await visible(node("ClubMainInterface")), false);
    await page.click(node("OfficePopup", "closeBtn"));
  });
  await step("the next question within eight days is refused", async () => {
    await page.click(node("GameMainInterface", "clubBtn"));
    await page.click(node("ClubMainInterface", "building1"));
    await page.click(node("MainCoach_OfficeInterface", "AskQuestions"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.includes("请过一段时间再来"),
                               `${node("MainCoach_OfficeDialogue", "dialogueText")} > .text`, { timeout: 10000 });
    await page.click(node("MainCoach_OfficeDialogue", "nextBtn"));
    await page.waitForSelector(node("GameMainInterface", "clubBtn"));
  });
} finally {
  await finish();
}
