// SPDX-License-Identifier: GPL-3.0-or-later
// The edition as schools' hosts serve it: from a deep folder, with headers of
// their own, compressed or not; and as they let it down: a file left out of
// the copy or answered with the host's own page, an HTTP error, a first visit
// cut off, a policy that forbids WebAssembly or every script, scripts served
// as text, a browser without WebAssembly or with JavaScript off. Each failure
// gives its message or notice, and each host, once mended, computes 249,7.
// Registered by the browser suite at the window's width and by the phone
// suite on a phone, each host on an origin of its own, which no earlier
// visit's offline copy answers for.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { startServer } from "./static_server.mjs";
import { closeBox, openBox, openPage, test } from "./harness.mjs";
import { design } from "./window_design.mjs";

// Where a Moodle-like host serves a folder's files.
const deepFolder = "/ent/pluginfile.php/42/mod_folder/content/0/";
// What hosts add of their own accord; none of it may stop the page. The
// WebAssembly is not served as application/wasm: the page does not need it.
const ownHeaders = { "X-Content-Type-Options": "nosniff", "X-Frame-Options": "SAMEORIGIN", "Cache-Control": "no-store" };
const ownTypes = { ".wasm": "application/octet-stream" };
const glue = "masse_molaire.js";
const code = "masse_molaire.wasm";
const policy = "Content-Security-Policy";
const hostPage = (response) =>
  response.writeHead(200, { "Content-Type": "text/html" }).end("<!DOCTYPE html><title>Introuvable</title>");
const failureStart = "Le calcul n'a pas pu être chargé : ";
const noticeStart = "Le programme n'a pas pu démarrer dans ce navigateur.";

const resultAt = (page) => page.$eval("#Edit9", (field) => field.value);
const fieldTexts = (page) => page.$eval("#Form1", (form) =>
  form.dataset.fields.split(" ").map((id) => document.getElementById(id).value));

// Presses a button, then waits for its command to show a box or a result.
async function press(page, id) {
  await page.click(`#${id}`);
  await page.waitForFunction(() =>
    document.getElementById("MessageBox").open || document.getElementById("Edit9").value !== "249.7", { timeout: 30_000 });
}

async function computes(page) {
  await press(page, "Button2");
  assert.equal(await resultAt(page), "249,7");
}

// The box a failed load shows: the program's own, with the stop icon, on the
// screen, naming each of `says`.
async function failureBox(page, says) {
  const box = await openBox(page);
  assert.deepEqual([box.caption, box.buttons, box.stopIcon, box.modal], [design.applicationTitle, [design.boxes.ok], true, true]);
  assert.ok(box.text.startsWith(failureStart), box.text);
  for (const part of says) assert.ok(box.text.includes(part), `the box says "${part}": ${box.text}`);
  const onScreen = await page.$eval("#MessageBox", (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return left >= 0 && top >= 0 && right <= innerWidth && bottom <= innerHeight;
  });
  assert.ok(onScreen, "the box is on the screen");
  return box;
}

// A host on an origin of its own, serving the site from the deep folder with
// its own headers; `changes` to what it does come on top, until mended.
async function schoolHost(site, { gzip = true, headers = {}, types = {}, answers = {}, pages = {} } = {}) {
  const host = { folder: deepFolder, headers: { ...ownHeaders, ...headers }, types: { ...ownTypes, ...types }, answers };
  const server = await startServer(site, pages, 0, undefined, { gzip, host });
  return {
    url: `${server.url.slice(0, -1)}${deepFolder}`,
    mend: () => {
      Object.assign(host, { headers: ownHeaders, types: ownTypes, answers: {} });
      for (const path of Object.keys(pages)) delete pages[path];
    },
    stop: server.stop,
  };
}

// The edition's page with a script of the host's before its own that takes
// WebAssembly away, as a browser without it would have none.
async function withoutWebAssembly(site) {
  const page = (await readFile(join(site, "index.html"), "utf8"))
    .replace('<script type="module"', '<script src="no_webassembly.js"></script>\n<script type="module"');
  return { "/": page, "/no_webassembly.js": "delete globalThis.WebAssembly;\n" };
}

const failures = [
  { name: "the WebAssembly left out of the copy", answers: { [code]: 404 }, says: [code, "HTTP 404"] },
  { name: "the calculation's glue left out of the copy", answers: { [glue]: 404 }, says: [glue, "HTTP 404"] },
  { name: "an HTTP error for the WebAssembly", answers: { [code]: 500 }, says: [code, "HTTP 500"] },
  { name: "the host's own page for a missing glue", answers: { [glue]: hostPage }, says: [glue, "text/html"] },
  { name: "the host's own page for a missing WebAssembly", answers: { [code]: hostPage }, says: [code, "incomplet"] },
  { name: "a first visit cut off before the WebAssembly came", answers: { [code]: "cut" }, says: [code, "réseau"] },
  { name: "a first visit cut off before the glue came", answers: { [glue]: "cut" }, says: [glue, "réseau"] },
  {
    name: "a host's policy without 'wasm-unsafe-eval'", headers: { [policy]: "script-src 'self'" },
    says: ["'wasm-unsafe-eval'"], tolerated: /Content.Security.Policy|WebAssembly|wasm/i, reload: true,
  },
  { name: "a browser without WebAssembly", withPages: withoutWebAssembly, says: ["WebAssembly"], reload: true },
];

// Scripts that never run: what the page shows is its notice.
const refusals = [
  {
    name: "scripts served as text/plain with nosniff", types: { ".js": "text/plain" },
    tolerated: /\.js\b|MIME|text\/plain/i,
  },
  {
    name: "a host's policy that allows no script", headers: { [policy]: "script-src 'none'" },
    tolerated: /Content.Security.Policy|\.js\b/i,
  },
  // Only Chromium's protocol turns a page's scripts off. The glue's preload
  // is then dropped.
  {
    name: "JavaScript turned off", before: (page) => page.setJavaScriptEnabled(false), tolerated: /\.js\b/,
    browsers: ["chromium"],
  },
];

// What the browser reports of the files a test makes fail: in Chromium, a
// failed load's console message does not name its file.
const provoked = (files) => new RegExp([...files.map((file) => file.replace(".", "\\.")), "Failed to load"].join("|"));

// Asks the page until `check` holds, from here: a page whose scripts are off
// runs none of the waits puppeteer would place in it.
async function until(page, check, what) {
  for (const started = Date.now(); !(await page.evaluate(check));) {
    if (Date.now() - started > 30_000) throw new Error(`waited 30 s for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// A visit to `host` in a browser context of its own, closed with the host
// whatever happens: in WebKit, a window closed while its page registers the
// service worker leaves that origin's registration stuck for the browser's
// life, and a later host may be given the same port.
async function onHost(browser, host, visit) {
  const context = await browser.createBrowserContext();
  try {
    await visit(context);
  } finally {
    await context.close();
    await host.stop();
  }
}

// where: at which size, in the tests' names; viewport: that size.
export function registerHostConditions(where, viewport) {
  for (const gzip of [true, false]) {
    test(`${where}, from a school's deep folder with its own headers, ${gzip ? "gzip" : "uncompressed"}: the page computes 249,7 and never shows its notice`,
      async ({ browser, browserName, server }) => {
        const host = await schoolHost(server.site, { gzip });
        // Every frame until the script has started, from the document's start:
        // WebKit's page runs a script given for a new document only once it
        // has loaded, too late to see.
        const watchNotice = browserName === "webkit" ? undefined : (page) => page.evaluateOnNewDocument(() => {
          window.noticeShown = false;
          const look = () => {
            const notice = document.getElementById("NotStarted");
            if (notice && getComputedStyle(notice).visibility === "visible" && notice.getClientRects().length > 0) {
              window.noticeShown = true;
            }
            if (!document.documentElement.hasAttribute("data-ready")) requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        });
        await onHost(browser, host, async (context) => {
          const page = await openPage(context, host.url, viewport, { before: watchNotice });
          await computes(page);
          assert.equal(await page.$("#NotStarted"), null, "the started script has removed the notice");
          if (watchNotice) assert.equal(await page.evaluate(() => window.noticeShown), false, "the notice showed");
        });
      });
  }

  for (const failure of failures) {
    const mended = failure.reload ? "mended and the page opened again" : "mended, at the next press without a reload";
    test(`${where}, ${failure.name}: VALIDER, commencer and à propos say why in a box, nothing typed is lost; ${mended}, it computes 249,7`,
      async ({ browser, server, tolerate }) => {
        if (failure.answers) tolerate(provoked(Object.keys(failure.answers)));
        if (failure.tolerated) tolerate(failure.tolerated);
        const pages = failure.withPages ? await failure.withPages(server.site) : {};
        const host = await schoolHost(server.site, { ...failure, pages });
        await onHost(browser, host, async (context) => {
          const page = await openPage(context, host.url, viewport);
          const typed = await fieldTexts(page);
          for (const button of ["Button2", "Button1", "Button4"]) {
            await press(page, button);
            await failureBox(page, failure.says);
            await closeBox(page);
          }
          assert.deepEqual(await fieldTexts(page), typed, "nothing typed is lost");
          host.mend();
          if (failure.reload) {
            await page.reload();
            await page.waitForSelector("html[data-ready]");
          } else {
            await page.evaluate(() => { window.sameVisit = true; });
          }
          await computes(page);
          if (!failure.reload) assert.equal(await page.evaluate(() => window.sameVisit), true, "the page was not reloaded");
        });
      });
  }

  test(`${where}, VALIDER pressed while the WebAssembly is on its way, then missing: the box comes as it fails; Quitter still works`,
    async ({ browser, server, tolerate }) => {
      tolerate(provoked([code]));
      const held = [];
      const host = await schoolHost(server.site, { answers: { [code]: (response) => held.push(response) } });
      await onHost(browser, host, async (context) => {
        const page = await openPage(context, host.url, viewport);
        await page.click("#Button2");
        assert.equal(await page.$eval("#MessageBox", (box) => box.open), false, "no box before the failure");
        while (held.length === 0) await new Promise((resolve) => setTimeout(resolve, 50));
        for (const response of held) response.writeHead(404).end();
        await failureBox(page, [code, "HTTP 404"]);
        await closeBox(page);
        // A page with a history behind it: no browser lets it close itself.
        await page.evaluate(() => history.pushState(null, "", location.href));
        await page.click("#Button3");
        assert.match(await page.$eval("body", (body) => body.textContent), /vous pouvez fermer cet onglet/);
      });
    });

  for (const refusal of refusals) {
    test(`${where}, ${refusal.name}: the page's notice shows in place of the controls; mended and opened again, it computes 249,7`,
      async ({ browser, server, tolerate }) => {
        if (refusal.tolerated) tolerate(refusal.tolerated);
        const host = await schoolHost(server.site, refusal);
        await onHost(browser, host, async (context) => {
          const page = await openPage(context, host.url, viewport, { started: false, before: refusal.before });
          await until(page, () => getComputedStyle(document.getElementById("NotStarted")).visibility === "visible",
            "the notice");
          const shown = await page.evaluate(() => {
            const notice = document.getElementById("NotStarted");
            const { left, top, right, bottom } = notice.getBoundingClientRect();
            return {
              text: notice.innerText,
              covers: left <= 0 && top <= 0 && right >= document.documentElement.clientWidth
                && bottom >= document.documentElement.clientHeight,
              controls: getComputedStyle(document.getElementById("Form1")).visibility,
              started: document.documentElement.hasAttribute("data-ready"),
            };
          });
          assert.ok(shown.text.startsWith(noticeStart), shown.text);
          assert.deepEqual([shown.covers, shown.controls, shown.started], [true, "hidden", false]);
          host.mend();
          if (refusal.before) await page.setJavaScriptEnabled(true);
          await page.reload();
          await page.waitForSelector("html[data-ready]");
          await computes(page);
        });
      }, { browsers: refusal.browsers });
  }
}
