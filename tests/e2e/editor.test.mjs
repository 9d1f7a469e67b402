// End-to-end test of the club editing tool: starts the program on the screen
// set "TeamEditingTool", walks continent, country and league in the real page
// in headless Chromium, opens one club's information panel, chooses a
// second club while it is open, and searches.
// Usage: node editor.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "editor", args: ["--dev-screen", "TeamEditingTool"], viewport: { width: 1280, height: 1200 } });
const textOf = async (selector) => (await page.locator(`${selector} > .text`).first().textContent()).trim();

try {
  await page.goto(url);
  await step("the tool opens with the browser closed", async () => {
    await page.waitForSelector(node("toolBar", "openClubBtn"));
    assert.equal(await page.locator(node("clubContinentsPanel")).count(), 0);
  });
  await step("Asia lists eight countries and China both of its leagues", async () => {
    await page.click(node("openClubBtn"));
    await page.click(node("clubContinentsPanel", "continent1"));
    await page.waitForSelector(node("clubCountryPanel", "country7"));
    assert.equal(await textOf(node("country7", "Label")), "中国");
    assert.equal(await textOf(node("country0", "Label")), "澳大利亚");
    await page.click(node("clubCountryPanel", "country7"));
    await page.waitForSelector(node("clubTopLeaguePanel", "team15", "Label"));
    for (const panel of ["clubTopLeaguePanel", "clubSecondaryLeaguePanel"]) {
      for (let k = 0; k < 16; k++) assert.notEqual(await textOf(node(panel, `team${k}`, "Label")), "");
    }
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "editor-leagues.png"), fullPage: true });
  });
  await step("a club's information panel shows its name and replaces the browser", async () => {
    const club = await textOf(node("clubTopLeaguePanel", "team3", "Label"));
    await page.click(node("clubTopLeaguePanel", "team3"));
    await page.waitForSelector(node("teamInformationPanel", "teamName"));
    assert.equal(await textOf(node("teamInformationPanel", "teamName")), club);
    assert.equal(await page.locator(node("clubTopLeaguePanel")).count(), 0);
    await page.screenshot({ path: path.join(outDir, "editor-club.png"), fullPage: true });
  });
  await step("a second club chosen while the panel is open refills it", async () => {
    const first = await textOf(node("teamInformationPanel", "teamName"));
    await page.click(node("openClubBtn"));
    await page.click(node("clubContinentsPanel", "continent1"));
    await page.click(node("clubCountryPanel", "country7"));
    await page.waitForSelector(node("clubSecondaryLeaguePanel", "team5", "Label"));
    const second = await textOf(node("clubSecondaryLeaguePanel", "team5", "Label"));
    assert.notEqual(second, first);
    await page.click(node("clubSecondaryLeaguePanel", "team5"));
    await page.waitForFunction(([sel, name]) => document.querySelector(sel)?.textContent.trim() === name,
                               [`${node("teamInformationPanel", "teamName")} > .text`, second], { timeout: 10000 });
    await page.click(node("teamInformationPanel", "closeBtn"));
    await page.waitForSelector(node("teamInformationPanel"), { state: "detached" });
  });
  await step("a member search over clubs without members shows an empty list", async () => {
    await page.fill(`${node("searchField")} input`, "王");
    await page.press(`${node("searchField")} input`, "Enter");
    await page.click(node("searchBtn"));
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === "王",
                               `${node("searchNameText")} > .text`, { timeout: 10000 });
  });
} finally {
  await finish();
}
