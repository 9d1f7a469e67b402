// End-to-end test of the creation wizard's inputs: starts the program with the
// developer screen "CreatePeople" and checks in the real page that an input
// shows the text the game holds after each event, also where the game's text
// did not change (a refused name emptied a second time).
// Usage: node creation.test.mjs <football-career program> <folder for the screenshots>
import assert from "node:assert/strict";
import { openGame } from "./harness.mjs";
import { actions } from "./road.mjs";

const game = await openGame({ name: "creation", args: ["--dev-screen", "CreatePeople"], viewport: { width: 1280, height: 800 } });
const { page, url, step, node, finish } = game;
const { shown, press, type, textOf } = actions(page, node);
const nameInput = `${node("Identity", "NameInput")} input[type=text]`;
// The input's shown text once the page holds the event's view.
const shownName = async (want) => {
  await page.waitForFunction(([sel, text]) => document.querySelector(sel)?.value === text, [nameInput, want],
                             { timeout: 5000 }).catch(() => {});
  return page.locator(nameInput).inputValue();
};

try {
  await page.goto(url);
  await step("a refused name is emptied, the first time and again", async () => {
    await shown(node("Wizard", "BaseInformation"));
    for (const attempt of [1, 2]) {
      await type("他妈的", "Identity", "NameInput");
      await shown(node("MessagePanel", "Text"));
      assert.equal(await textOf("MessagePanel", "Text"), "包含敏感词", `attempt ${attempt}`);
      assert.equal(await shownName(""), "", `attempt ${attempt}: the input shows the game's empty text`);
      await press("MessagePanel", "CloseBtn");
      await page.waitForSelector(node("MessagePanel"), { state: "detached" });
    }
  });
  await step("an accepted name stays as typed, and a refused one after it empties the input", async () => {
    await type("张伟", "Identity", "NameInput");
    assert.equal(await shownName("张伟"), "张伟");
    await type("他妈的", "Identity", "NameInput");
    await shown(node("MessagePanel", "Text"));
    assert.equal(await shownName(""), "");
    await press("MessagePanel", "CloseBtn");
  });
} finally {
  await finish();
}
