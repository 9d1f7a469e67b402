// End-to-end test of mail and the story: starts the program with the
// developer screen "Story" (a new career's world on Monday 1 August 2022 with
// two mails), opens and deletes a mail, then goes to the map, which starts
// the first story plot, and plays it to its end in the real page; then opens
// the manager's office. Screenshots at the viewport given by FC_E2E_SIZE
// ("1280x800" unless set).
// Usage: node story.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const [width, height] = (process.env.FC_E2E_SIZE || "1280x800").split("x").map(Number);
const { page, url, step, node, outDir, finish } = await openGame({ name: "story", args: ["--dev-screen", "Story"], viewport: { width, height } });
const textOf = async (selector) => (await page.locator(`${selector} > .text`).first().textContent()).trim();
const shot = async (name) => {
  fs.mkdirSync(outDir, { recursive: true });
  await page.screenshot({ path: path.join(outDir, `story-${name}-${width}x${height}.png`), fullPage: true });
};
const visible = (selector) => page.locator(selector).first().isVisible();

try {
  await page.goto(url);
  // The main screen's mail badge as a player sees it.
  const badgeSeen = () => page.locator(`${node("mailIamge")} .sprite`).first().isVisible();
  await step("the mail list shows both mails, newest first", async () => {
    await page.waitForSelector(node("buttons", "mailBtn"));
    assert.equal(await badgeSeen(), true, "two unread mails: the badge is seen");
    await page.click(node("buttons", "mailBtn"));
    await page.waitForSelector(node("mailContext", "mailRow"));
    assert.equal(await page.locator(node("mailContext", "mailRow")).count(), 2);
    assert.equal(await textOf(`${node("mailContext", "mailRow")} >> nth=0 >> [data-name="titleText"]`), "伤病邮件");
    assert.equal(await textOf(`${node("mailContext", "mailRow")} >> nth=0 >> [data-name="timeText"]`), "2022年8月2日");
    await shot("mail-list");
  });
  await step("a mail opens, is answered once, and its delete button deletes it", async () => {
    await page.locator(`${node("mailContext", "mailRow")} >> nth=1 >> [data-name="openBtn"]`).click();
    await page.waitForSelector(node("detailContextPanel", "contextText"));
    assert.ok((await textOf(node("detailContextPanel", "contextText"))).startsWith("欢迎加入青训营"));
    await page.click(node("answers", "acceptBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.disabled === true ||
                                        document.querySelector(sel)?.classList.contains("disabled"),
                               node("answers", "agreeBtn"), { timeout: 20000 });
    await shot("mail-detail");
    await page.click(node("detailContextPanel", "buttons", "deleteBtn"));
    await page.waitForFunction((sel) => document.querySelectorAll(sel).length === 1, node("mailContext", "mailRow"),
                               { timeout: 20000 });
    assert.equal(await textOf(`${node("mailContext", "mailRow")} >> nth=0 >> [data-name="titleText"]`), "伤病邮件");
    assert.equal(await visible(node("detailContextPanel")), false);
    await page.click(node("mailPanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
  });
  await step("with every mail read the badge is transparent and not seen", async () => {
    await page.click(node("buttons", "mailBtn"));
    await page.locator(`${node("mailContext", "mailRow")} >> nth=0 >> [data-name="openBtn"]`).click();
    await page.waitForSelector(node("detailContextPanel", "contextText"));
    await page.click(node("detailContextPanel", "buttons", "closeBtn"));
    await page.click(node("mailPanel", "titleBar", "closeBtn"));
    await page.waitForSelector(node("GameMainInterface", "gameDateText"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "", `${node("mailText")} > .text`,
                               { timeout: 10000 });
    assert.equal(await badgeSeen(), false);
  });
  await step("the map starts the first plot, which plays to its end", async () => {
    await page.click(node("buttons", "mapBtn"));
    await page.waitForSelector(node("characterDialoguePanel", "conTextText"));
    await shot("map-story");
    // The dialogue's state as the page shows it: gone, a choice, the line
    // waiting for continue, or a fade in progress.
    const state = () => page.evaluate(() => {
      const panel = document.querySelector('[data-name="characterDialoguePanel"]');
      if (!panel || panel.getClientRects().length === 0) return "gone";
      if (panel.querySelector('[data-name="chooseBtn"]')) return "choice";
      const cont = panel.querySelector('[data-name="continueBtn"]');
      const text = panel.querySelector('[data-name="conTextText"] > .text')?.textContent || "";
      return cont && cont.offsetParent !== null ? "continue:" + text : "wait";
    });
    // A press through the page's own click handler, on whatever element the
    // page draws for the node at that moment.
    const press = (selector) => page.locator(selector).first().evaluate((el) => el.click());
    let answered = 0;
    for (let turn = 0; turn < 200; ++turn) {
      const now = await state();
      if (now === "gone") break;
      if (now === "wait") { await page.waitForTimeout(100); continue; }
      if (now === "choice") {
        if (answered === 0) await shot("map-story-answers");
        await press(node("choosePanel", "chooseBtn"));
        ++answered;
      } else {
        await press(node("characterDialoguePanel", "continueBtn"));
      }
      // Wait for the press to show before the next one.
      for (let i = 0; i < 200 && (await state()) === now; ++i) await page.waitForTimeout(50);
    }
    assert.equal(answered, 1);
    await shot("map");
  });
  await step("a closed place says so; the club place leads to the manager's office and back", async () => {
    await page.click(node("places", "hotelBtn"));
    await page.waitForSelector(node("temporarilyClosedPanel", "text"));
    await page.click(node("temporarilyClosedPanel", "closeBtn"));
    await page.click(node("places", "clubBtn"));
    await page.waitForSelector(node("managerOfficePanel", "pages"));
    await page.click(node("pages", "renewalPanelBtn"));
    await page.click(node("renewalPanel", "chooseBtn1"));
    await page.click(node("renewalPanel", "openBtn"));
    await page.waitForSelector(node("renewalPanel", "entry1", "text"));
    await shot("office");
    await page.click(node("renewalPanel", "closeBtn"));
    await page.click(node("managerOfficePanel", "titleBar", "closeBtn"));
  });
} finally {
  await finish();
}
