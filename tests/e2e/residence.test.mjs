// End-to-end test of the residence: a new career opens the residence from the
// main screen's map, the purchase screen refuses a house the footballer cannot pay
// for, he re-rolls the apartment until he can pay for it and buys it, saves,
// goes back to the title, loads the slot and finds the house at home.
// Usage: node residence.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { openGame } from "./harness.mjs";
import { actions, newCareer, playDialogue } from "./road.mjs";

const game = await openGame({ name: "residence", viewport: { width: 1280, height: 800 } });
const { page, url, step, node, outDir, dataDir, finish } = game;
const { shown, press, textOf } = actions(page, node);

// Screenshots at the desktop and the phone size.
async function shoot(name) {
  fs.mkdirSync(outDir, { recursive: true });
  for (const [width, height] of [[1280, 800], [390, 844]]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(150);
    await page.screenshot({ path: path.join(outDir, `residence-${name}-${width}x${height}.png`) });
  }
  await page.setViewportSize({ width: 1280, height: 800 });
}

// Money as the page shows it ("1,234,567").
const amount = (text) => Number(text.replace(/,/g, ""));

// Plays the talks that open on the main screen and on the first map visit.
const dismissDialogue = () => playDialogue(game, "gameMainInterfaceDialoguePanel");

async function saveToSlot0AndGoToTitle() {
  await press("GameMainInterface", "settingsBtn");
  await press("settingsPanel", "SaveGameBtn");
  await press("LoadingFilePanel", "Slots", "Slot0");
  await press("LoadingFilePanel", "Buttons", "SaveBtn");
  await press("LoadingFilePanel", "CoverPanel", "ConfirmBtn");
  await shown(node("LoadingFilePanel", "MessagePanel"));
  assert.match(await textOf("LoadingFilePanel", "MessagePanel", "Message"), /保存成功/);
  await press("LoadingFilePanel", "MessagePanel", "CloseBtn");
  await press("LoadingFilePanel", "Buttons", "CloseBtn");
  await press("settingsPanel", "HomepageBtn");
  await shown(node("Menu", "LoadBtn"));
}

async function loadSlot0() {
  await press("Menu", "LoadBtn");
  await press("LoadingFilePanel", "Slots", "Slot0");
  await press("LoadingFilePanel", "Buttons", "LoadBtn");
  await shown(node("GameMainInterface", "continueBtn"));
  await dismissDialogue();
}

// The main screen's map leads to the residence's hub.
async function openResidence() {
  await press("GameMainInterface", "mapBtn");
  await shown(node("mapInterface", "places", "residenceBtn"));
  await playDialogue(game, "characterDialoguePanel");
  await press("mapInterface", "places", "residenceBtn");
  await shown(node("ResidenceMainInterface", "purchaseBtn"));
}

async function openHome() {
  await openResidence();
  await press("ResidenceMainInterface", "enteringResidentialBtn");
  await shown(node("enteringResidentialPanel", "residenceName"));
}

try {
  await page.goto(url);
  await step("a new career reaches the main screen", async () => {
    await newCareer(game, "李明");
    await dismissDialogue();
  });
  let money = 0;
  await step("the map opens the residence; the home is the dormitory", async () => {
    money = amount(await textOf("characterCard", "moneyText"));
    assert.ok(money > 0);
    await openResidence();
    await shoot("hub");
    await press("ResidenceMainInterface", "enteringResidentialBtn");
    await shown(node("enteringResidentialPanel", "residenceName"));
    assert.equal(await textOf("enteringResidentialPanel", "residenceName"), "球队宿舍");
    await press("enteringResidentialPanel", "buttons", "BackBtn");
    await press("ResidenceMainInterface", "menu", "BackBtn");  // back to the map
    await press("mapInterface", "places", "residenceBtn");
  });
  await step("the estate is too dear; re-rolling finds an apartment he can pay for, and buying it makes it the home", async () => {
    await press("ResidenceMainInterface", "purchaseBtn");
    await shown(node("house4", "house4Btn"));
    await shoot("purchase");
    await press("house4", "house4Btn");
    await shown(node("purchasePropertyPanel", "popupPanel"));
    assert.match(await textOf("purchasePropertyPanel", "popupPanel", "popupText"), /对不起，你的金钱无法购买此房产/);
    await press("purchasePropertyPanel", "popupPanel", "popupCloseBtn");
    let price = amount(await textOf("house1", "house1Price"));
    for (let roll = 0; roll < 200 && price > money; ++roll) {
      const before = await textOf("house1", "house1Price");
      await press("house1", "house1RollBtn");
      await page.waitForFunction(([sel, old]) => document.querySelector(sel)?.textContent !== old,
                                 [`${node("house1", "house1Price")} > .text`, before], { timeout: 15000 });
      price = amount(await textOf("house1", "house1Price"));
    }
    assert.ok(price <= money, `an apartment within ${money}`);
    await press("house1", "house1Btn");
    await press("isPurchasePropertyPanel", "yesBtn");
    assert.match(await textOf("purchasePropertyPanel", "popupPanel", "popupText"), /购买住宅成功/);
    await shoot("bought");
    await press("purchasePropertyPanel", "popupPanel", "popupCloseBtn");
    await press("purchasePropertyPanel", "BackBtn");
    await press("ResidenceMainInterface", "enteringResidentialBtn");
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "公寓",
                               `${node("enteringResidentialPanel", "residenceName")} > .text`, { timeout: 10000 });
    await shoot("home");
    await press("enteringResidentialPanel", "BackGameCenterPanel");
    await shown(node("GameMainInterface", "continueBtn"));
    assert.equal(amount(await textOf("characterCard", "moneyText")), money - price);
    money -= price;
  });
  await step("saved, back at the title and loaded, the house is still the home", async () => {
    await saveToSlot0AndGoToTitle();
    assert.ok(fs.existsSync(path.join(dataDir, "game_SaveData", "Loading0", "houses.txt")));
    await loadSlot0();
    assert.equal(amount(await textOf("characterCard", "moneyText")), money);
    await openHome();
    await page.waitForFunction((sel) => document.querySelector(sel)?.textContent === "公寓",
                               `${node("enteringResidentialPanel", "residenceName")} > .text`, { timeout: 10000 });
    await press("enteringResidentialPanel", "rooms", "roomBtn1");
    await shown(node("kitchenPanel", "plans"));
    await shoot("kitchen");
  });
} finally {
  await finish();
}
