// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's weight, start and press time: every file a first visit
// fetches, raw and as a gzip-serving host would send it; the time from
// navigation to ready (the page takes typing and clicks; a command waits for
// the calculation if it has not loaded yet) against a blank page with one
// button, all in fresh browser contexts of the same Chromium, by turns, and
// to the calculation loaded; the blank page twice, with its script inside it
// and, as the edition's policy asks, in a file of its own;
// and VALIDER pressed 1,000 times, the last 100 presses against the first 100.
// Usage: node bench/web_bench.mjs <site folder> [runs]
import { gzipSync } from "node:zlib";
import { launchChromium } from "../tests/web/browsers.mjs";
import { startServer } from "../tests/web/static_server.mjs";

const [site, runsText = "15"] = process.argv.slice(2);
const runs = Number(runsText);
const blankPage = `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8"><title>bouton</title></head>
<body><button type="button">VALIDER</button>
<script type="module">document.documentElement.dataset.ready = "";</script></body></html>`;
// The least a page can do under the edition's Content-Security-Policy, which
// lets no script run from inside the page.
const blankPageUnderPolicy = `<!DOCTYPE html>
<html lang="fr"><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'self'">
<title>bouton</title><script type="module" src="blank.js"></script></head>
<body><button type="button">VALIDER</button></body></html>`;
const blankScript = `document.documentElement.dataset.ready = "";`;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

const served = [];
const floors = { "/blank.html": blankPage, "/blank-under-policy.html": blankPageUnderPolicy, "/blank.js": blankScript };
const server = await startServer(site, floors, 0, (path, bytes) => served.push({ path, bytes }));
const { browser, close } = await launchChromium("fr");

// Milliseconds from the start of navigation to the page marking itself ready,
// and to the edition marking its calculation loaded (the blank page has none).
const readyTime = (page) => page.waitForFunction(() => window.readyAt !== undefined).then(
  () => page.evaluate(() => window.readyAt));
const loadedTime = (page) => page.waitForFunction(() => window.loadedAt !== undefined).then(
  () => page.evaluate(() => window.loadedAt));

async function firstVisit(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    const marks = { "data-ready": "readyAt", "data-calculation-loaded": "loadedAt" };
    new MutationObserver(() => {
      for (const [attribute, mark] of Object.entries(marks)) {
        if (window[mark] === undefined && document.documentElement?.hasAttribute(attribute)) {
          window[mark] = performance.now();
        }
      }
    }).observe(document, { attributes: true, subtree: true, attributeFilter: Object.keys(marks) });
  });
  await page.goto(url);
  return { readyAt: await readyTime(page), page, context };
}

try {
  // One first visit, with its service worker given time to fill its cache.
  const { page, context } = await firstVisit(server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.click("#Button2");
  const result = await page.$eval("#Edit9", (field) => field.value);
  await context.close();
  const files = new Map();
  for (const { path, bytes } of served.filter(({ path }) => !(path in floors))) {
    const entry = files.get(path) ?? { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length, fetches: 0 };
    entry.fetches += 1;
    files.set(path, entry);
  }
  console.log(`== First visit (VALIDER gave ${result}): files fetched, raw and gzip -9`);
  let raw = 0;
  let gzip = 0;
  let allFetches = 0;
  for (const [path, entry] of [...files].sort((a, b) => b[1].raw - a[1].raw)) {
    console.log(`${path.padEnd(24)} ${String(entry.raw).padStart(7)} ${String(entry.gzip).padStart(7)}  fetched ${entry.fetches}×`);
    raw += entry.raw;
    gzip += entry.gzip;
    allFetches += entry.fetches * entry.gzip;
  }
  console.log(`total, each file once: ${kb(raw)} raw, ${kb(gzip)} gzip (target ≤ 40 KB gzip)`);
  console.log(`total with every fetch counted: ${kb(allFetches)} gzip`);

  const edition = [];
  const loaded = [];
  const blank = [];
  const blankUnderPolicy = [];
  for (let run = 0; run < runs; ++run) {
    const visit = await firstVisit(server.url);
    edition.push(visit.readyAt);
    loaded.push(await loadedTime(visit.page));
    await visit.context.close();
    for (const [page, times] of [["blank.html", blank], ["blank-under-policy.html", blankUnderPolicy]]) {
      const floor = await firstVisit(`${server.url}${page}`);
      times.push(floor.readyAt);
      await floor.context.close();
    }
  }
  const report = (title, ours, calculation, floor, floorUnderPolicy) => {
    console.log(`\n== Navigation to ready, ${title}, median of ${runs} each, by turns`);
    console.log(`edition ${ours.toFixed(1)} ms, blank page with one button ${floor.toFixed(1)} ms: ` +
      `${(ours / floor).toFixed(2)}× (target ≤ 1.2×)`);
    console.log(`blank page with its script in its own file ${floorUnderPolicy.toFixed(1)} ms: ` +
      `${(floorUnderPolicy / floor).toFixed(2)}× the blank page; the edition ${(ours / floorUnderPolicy).toFixed(2)}× it`);
    console.log(`calculation loaded ${calculation.toFixed(1)} ms: ${(calculation / floor).toFixed(2)}× the blank page`);
  };
  report("first visits", median(edition), median(loaded), median(blank), median(blankUnderPolicy));

  // Later visits: each page reloaded in its own context, the edition from its
  // service worker's cache, the blank pages from the HTTP cache.
  const visited = [await firstVisit(server.url), await firstVisit(`${server.url}blank.html`),
    await firstVisit(`${server.url}blank-under-policy.html`)];
  await visited[0].page.evaluate(() => navigator.serviceWorker.ready);
  const again = [[], [], [], []];
  for (let run = 0; run < runs; ++run) {
    for (const [index, { page }] of visited.entries()) {
      await page.reload();
      again[index].push(await readyTime(page));
      if (index === 0) again[3].push(await loadedTime(page));
    }
  }
  for (const { context } of visited) await context.close();
  report("later visits", median(again[0]), median(again[3]), median(again[1]), median(again[2]));

  // Each press from the click to the next frame drawn, so that laying out and
  // painting the log count too.
  const { page: pressed, context: pressing } = await firstVisit(server.url);
  const presses = await pressed.evaluate(async (count) => {
    const button = document.getElementById("Button2");
    const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    const times = [];
    for (let press = 0; press < count; ++press) {
      const start = performance.now();
      button.click();
      await nextFrame();
      times.push(performance.now() - start);
    }
    return times;
  }, 1000);
  const lines = await pressed.$eval("#Memo1", (log) => log.textContent.split("\n").length);
  await pressing.close();
  const first = median(presses.slice(0, 100));
  const last = median(presses.slice(-100));
  console.log(`\n== VALIDER pressed 1,000 times (the log ends with ${lines} lines), median press`);
  console.log(`presses 1-100 ${first.toFixed(2)} ms, presses 901-1000 ${last.toFixed(2)} ms: ` +
    `${(last / first).toFixed(2)}× (target ≤ 1.2×)`);
} finally {
  await close();
  await server.stop();
}
