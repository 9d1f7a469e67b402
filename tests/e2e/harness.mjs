// Shared start of the end-to-end tests: starts the program on a free port with
// a fresh data folder, opens the page in headless Chromium, and runs named steps.
// A test that lacks what it needs (playwright-core, chromium) is skipped with
// CTest's code 77, unless FC_E2E_REQUIRED=1 (scripts/test) makes that a failure.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const SKIP = 77;

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(process.env.FC_E2E_REQUIRED === "1" ? 1 : SKIP);
}

function findOnPath(names) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of names) {
      const file = path.join(dir, name);
      try { fs.accessSync(file, fs.constants.X_OK); return file; } catch { /* next */ }
    }
  }
  return null;
}

// Starts `football-career` (argv[2]) with `args` and opens a page. Returns
// the page, the game's address, step(name, fn), node(...names) (a selector of nested node names),
// the screenshot folder (argv[3]), the data folder and finish(), which closes
// everything, prints the steps' results and exits (with `exit: false` it
// returns whether every step passed instead). `dataDir` starts the program on
// the data of an earlier run, and `keepData` leaves the data folder behind.
export async function openGame({ name, args = [], viewport = { width: 1280, height: 1200 }, exit = true,
                                 dataDir: keptDir = null, keepData = false }) {
  const [program, outDir] = process.argv.slice(2);
  let chromium;
  try {
    ({ chromium } = await import("playwright-core"));
  } catch {
    skip("playwright-core is not installed (scripts/test runs npm ci in tests/e2e)");
  }
  const browserPath = findOnPath(["chromium", "chromium-browser"]);
  if (!browserPath) skip("no chromium on PATH");
  if (!program || !fs.existsSync(program)) {
    console.error(`usage: node ${name}.test.mjs <program> <out dir>`);
    process.exit(2);
  }

  // A later run of the program may go on with the data of an earlier one.
  const dataDir = keptDir ?? fs.mkdtempSync(path.join(os.tmpdir(), `fc-e2e-${name}-`));
  const game = spawn(program, ["--port", "0", "--data-dir", dataDir, "--seed", "1", ...args],
                     { stdio: ["ignore", "pipe", "pipe"] });
  let stderr = "";
  game.stderr.on("data", (d) => { stderr += d; });

  const url = await new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("the program printed no address:\n" + out + stderr)), 30000);
    game.stdout.on("data", (d) => {
      out += d;
      const m = /http:\/\/\S+/.exec(out);
      if (m) { clearTimeout(timer); resolve(m[0]); }
    });
    game.on("exit", () => reject(new Error("the program ended early:\n" + out + stderr)));
  });

  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync",
           ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
  });

  let failed = false;
  const results = [];
  async function step(stepName, fn) {
    try {
      await fn();
      results.push(`ok: ${stepName}`);
    } catch (e) {
      failed = true;
      results.push(`FAILED: ${stepName}\n${e.stack || e}`);
    }
  }

  async function finish() {
    await browser.close();
    if (game.exitCode === null && game.signalCode === null) {
      // The program may still be writing its files: its folder goes once it has ended.
      const ended = new Promise((resolve) => game.once("exit", resolve));
      game.kill("SIGTERM");
      await Promise.race([ended, new Promise((resolve) => setTimeout(resolve, 5000))]);
    }
    if (!keepData) fs.rmSync(dataDir, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
    for (const line of results) console.log(line);
    const passed = results.filter((r) => r.startsWith("ok")).length;
    console.log(`${passed} passed, ${results.length - passed} failed`);
    if (!exit) return !failed;
    process.exit(failed ? 1 : 0);
  }

  const page = await browser.newPage({ viewport });
  const node = (...names) => names.map((n) => `[data-name="${n}"]`).join(" ");
  return { page, url, step, node, outDir, dataDir, finish };
}
