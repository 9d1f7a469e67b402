// End-to-end test of the road a new player takes: accept the consent, start a new
// game, fill the six pages of the creation wizard, store the footballer in an
// empty slot, wait for the career to load, press start, and reach the career
// screen with the tutorial.
// Usage: node career.test.mjs <football-career program> <folder for the screenshot>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";
import { acceptAndStartNewGame, actions, chooseClub, fillWizard, storeAndStart } from "./road.mjs";

const game = await openGame({ name: "career", args: [], viewport: { width: 1280, height: 1400 } });
const { page, url, step, node, outDir, dataDir, finish } = game;
const { textOf } = actions(page, node);

try {
  await page.goto(url);
  await step("the title asks for consent and accepting it leads to the wizard", async () => {
    await acceptAndStartNewGame(game);
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "privacyClause.txt")));
  });
  await step("the wizard's six pages and the summary", async () => {
    await fillWizard(game, "张伟");
    assert.equal(await textOf("Card", "NameText"), "张伟");
    fs.mkdirSync(outDir, { recursive: true });
    await page.screenshot({ path: path.join(outDir, "creation-summary.png"), fullPage: true });
  });
  await step("storing the footballer in an empty slot loads the career, held until start", async () => {
    await storeAndStart(game);
  });
  await step("the career opens on the tutorial with the footballer", async () => {
    assert.equal(await textOf("DialogPanel", "Speakers", "PlayNameText"), "张伟");
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "Loading0", "teams.txt")));
    await page.screenshot({ path: path.join(outDir, "career-tutorial.png"), fullPage: true });
  });
  await step("through the tutorial to the club choice and the main screen", async () => {
    await chooseClub(game);
    assert.match(await textOf("GameMainInterface", "nameText"), /张伟/);
    await page.screenshot({ path: path.join(outDir, "career-main.png"), fullPage: true });
  });
} finally {
  await finish();
}
