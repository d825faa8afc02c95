// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's weight, start and press time: every file a first visit
// fetches, raw and as a gzip-serving host would send it; the time from
// navigation to ready (shown, and taking typing and clicks; a command waits
// for the calculation if it has not loaded yet) against a blank page with one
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

// Milliseconds from the start of navigation to the page marking itself ready
// (wired: it takes clicks), to its first contentful paint or that mark,
// whichever is later (shown and wired: what a pupil can use), and to the
// edition marking its calculation loaded (the blank pages have none).
const readyTimes = (page) => page.waitForFunction(() => window.readyAt !== undefined && window.paintedAt !== undefined)
  .then(() => page.evaluate(() => ({ wired: window.readyAt, shown: Math.max(window.readyAt, window.paintedAt) })));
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
    new PerformanceObserver((entries) => {
      const painted = entries.getEntriesByName("first-contentful-paint")[0];
      if (painted) window.paintedAt = painted.startTime;
    }).observe({ type: "paint", buffered: true });
  });
  await page.goto(url);
  return { ready: await readyTimes(page), page, context };
}

// The pages timed, by turns: the edition, then the two floors.
const pages = [["edition", ""], ["blank page", "blank.html"], ["blank page, script in a file", "blank-under-policy.html"]];

function report(title, times, calculation) {
  const [ours, floor, floorUnderPolicy] = times.map((visits) => ({
    wired: median(visits.map((ready) => ready.wired)),
    shown: median(visits.map((ready) => ready.shown)),
  }));
  console.log(`\n== Navigation to ready, ${title}, median of ${runs} each, by turns`);
  for (const kind of ["shown", "wired"]) {
    const heading = kind === "shown" ? "shown and wired (target ≤ 1.2× the blank page)" : "wired (the page's mark)";
    console.log(`${heading}: edition ${ours[kind].toFixed(1)} ms, blank page ${floor[kind].toFixed(1)} ms, ` +
      `blank page with its script in a file ${floorUnderPolicy[kind].toFixed(1)} ms; ` +
      `edition / blank page ${(ours[kind] / floor[kind]).toFixed(2)}×, ` +
      `edition / script in a file ${(ours[kind] / floorUnderPolicy[kind]).toFixed(2)}×, ` +
      `script in a file / blank page ${(floorUnderPolicy[kind] / floor[kind]).toFixed(2)}×`);
  }
  console.log(`calculation loaded ${calculation.toFixed(1)} ms: ${(calculation / floor.shown).toFixed(2)}× the blank page shown`);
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

  const firstVisits = pages.map(() => []);
  const loaded = [];
  for (let run = 0; run < runs; ++run) {
    for (const [index, [, path]] of pages.entries()) {
      const visit = await firstVisit(`${server.url}${path}`);
      firstVisits[index].push(visit.ready);
      if (index === 0) loaded.push(await loadedTime(visit.page));
      await visit.context.close();
    }
  }
  report("first visits", firstVisits, median(loaded));

  // Later visits: each page reloaded in its own context, the edition through
  // its service worker, the blank pages from the HTTP cache.
  const visited = [];
  for (const [, path] of pages) visited.push(await firstVisit(`${server.url}${path}`));
  await visited[0].page.evaluate(() => navigator.serviceWorker.ready);
  const again = pages.map(() => []);
  const loadedAgain = [];
  for (let run = 0; run < runs; ++run) {
    for (const [index, { page }] of visited.entries()) {
      await page.reload();
      again[index].push(await readyTimes(page));
      if (index === 0) loadedAgain.push(await loadedTime(page));
    }
  }
  for (const { context } of visited) await context.close();
  report("later visits", again, median(loadedAgain));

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
