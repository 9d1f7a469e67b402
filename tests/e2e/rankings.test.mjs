// End-to-end test of the rankings screen: starts the program with the developer
// screen "Rankings" (a new career's world built directly), reads the youth
// league's table in the real page in headless Chromium, switches to the
// statistics, opens a footballer's information screen from a row and moves through the countries.
// Usage: node rankings.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";

const { page, url, step, node, outDir, dataDir, finish } = await openGame({ name: "rankings", args: ["--dev-screen", "Rankings"], viewport: { width: 1280, height: 1200 } });
// The opacity of a drawn picture: 0 when the game has made it invisible.
const opacityOf = (selector) => page.locator(`${selector} > .sprite`).first()
  .evaluate((el) => Number(getComputedStyle(el).opacity));

try {
  await page.goto(url);
  const textOf = (selector) => page.locator(`${selector} > .text`).first().textContent();
  const waitText = (selector, text) => page.waitForFunction(([sel, want]) => document.querySelector(sel)?.textContent === want,
                                                           [`${selector} > .text`, text], { timeout: 10000 });
  await step("the youth league's table with 16 clubs", async () => {
    await page.waitForSelector(node("team16Panel", "r15c0"));
    assert.equal(await textOf(node("leaguePanel", "leagueRankCountryCompetitionText")), "青训营");
    assert.notEqual(await textOf(node("team16Panel", "r0c0")), "");
    assert.equal(await textOf(node("team16Panel", "r0c1")), "0");
  });
  await step("the statistics list and a footballer opened from it", async () => {
    await page.click(node("toolBar", "typeBtn"));
    await page.waitForSelector(node("dataPanel", "dataTable", "name0"));
    assert.equal(await textOf(node("dataPanel", "dataCountryCompetitionText")), "青训营");
    const name = await textOf(node("dataTable", "name0"));
    assert.notEqual(name, "");
    await page.click(node("dataTable", "name0"));
    await page.waitForSelector(node("teamDetailedDataInformationPanel", "cardFields", "playerName"));
    assert.equal(await textOf(node("teamDetailedDataInformationPanel", "cardFields", "playerName")), name);
    await page.waitForSelector(node("teamDetailedDataInformationPanel", "talentPanel", "row0"));
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "rankings-detail.png"), fullPage: true });
    await page.click(node("teamDetailedDataInformationPanel", "tabBar", "backBtn"));
    await page.waitForSelector(node("teamDetailedDataInformationPanel"), { state: "detached" });
  });
  await step("another country has an empty table under its title", async () => {
    await page.click(node("toolBar", "typeBtn"));
    await page.waitForSelector(node("team16Panel", "r0c0"));
    await page.click(node("toolBar", "addCountryBtn"));
    await waitText(node("leaguePanel", "leagueRankCountryCompetitionText"), "澳大利亚顶级联赛");
    assert.equal(await textOf(node("team16Panel", "r0c0")), "");
    await page.screenshot({ path: path.join(outDir, "rankings-country.png"), fullPage: true });
  });
} finally {
  await finish();
}
