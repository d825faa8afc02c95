// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition at the window's size, served from 127.0.0.1: the window's
// layout and texts, the commands and their boxes, the keyboard, a hint's
// timing on the browser's timers, the offline reload and axe-core's audit.
// Usage: node browser_test.mjs <site folder> <chromium|firefox|webkit> [part of a test's name]
import assert from "node:assert/strict";
import { cp, mkdtemp, readFile, readdir, rm, utimes, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { startServer } from "./static_server.mjs";
import { registerHostConditions } from "./host_conditions.mjs";
import {
  closeBox, desktopViewport, focused, logLines, logText, openBox, openPage, runSuite, setField, test, value,
} from "./harness.mjs";
import { accessibleTexts, design, layout } from "./window_design.mjs";
import { goldenLines } from "../golden/golden.mjs";

const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const closingLines = await goldenLines("closing_block");
const [initialFormula, reset, afterReset, overflow] = await Promise.all(
  ["initial_formula", "reset", "after_reset", "overflow_multiplier_5"].map(goldenLines));
// A log's lines with the numbers as the page shows them, with `separator`.
const withSeparator = (lines, separator = ",") => lines.map((line) => line.replace(".", separator));


test("the page has the window's controls, places, sizes, captions, texts, fonts and hints", async ({ page }) => {
  const shown = await page.evaluate((names) => {
    const form = document.getElementById("Form1").getBoundingClientRect();
    return Object.fromEntries(names.map((name) => {
      const element = document.getElementById(name);
      const box = element.getBoundingClientRect();
      return [name, {
        left: box.left - form.left, top: box.top - form.top, width: box.width, height: box.height,
        caption: element.textContent, text: element.value, hint: element.dataset.hint ?? null,
        fontPixels: parseFloat(getComputedStyle(element).fontSize),
        fontFamily: getComputedStyle(element).fontFamily,
        // A label shrunk to fit: how wide it would be a pixel larger.
        widthOneLarger: (() => {
          if (!name.startsWith("Label")) return null;
          const fitted = element.style.fontSize;
          element.style.fontSize = `${parseFloat(getComputedStyle(element).fontSize) + 1}px`;
          const width = element.getBoundingClientRect().width;
          element.style.fontSize = fitted;
          return width;
        })(),
      }];
    }));
  }, Object.keys(layout.controls));
  for (const [name, control] of Object.entries(layout.controls)) {
    const { box } = control;
    const on = shown[name];
    assert.deepEqual([on.left, on.top], [box.left, box.top], `${name} position`);
    if (name.startsWith("Label")) {
      assert.equal(on.caption, control.caption, `${name} caption`);
      // Sized to the caption; a stand-in font may only shrink, to keep within
      // the design width, and no more than it must.
      assert.ok(on.fontPixels <= control.fontPixels && on.width <= box.width + 1, `${name} size`);
      if (on.fontPixels < control.fontPixels) assert.ok(on.widthOneLarger > box.width, `${name} shrunk too far`);
      assert.equal(on.fontFamily.startsWith(`"${design.fonts.parenthesis}"`), control.parenthesisFont, `${name} font`);
      continue;
    }
    assert.deepEqual([on.width, on.height], [box.width, box.height], `${name} size`);
    if (name.startsWith("Button")) {
      assert.equal(on.caption, control.caption, `${name} caption`);
      // A stand-in font may only shrink the caption, to keep within the button.
      assert.ok(on.fontPixels <= layout.defaultFontPixels, `${name} font`);
    } else {
      assert.equal(on.text, control.text, `${name} initial text`);
      assert.equal(on.fontPixels, control.fontPixels, `${name} font`);
    }
    assert.equal(on.hint, control.hint ?? null, `${name} hint`);
  }
  const log = await page.evaluate(() => {
    const group = document.getElementById("GroupBox1").getBoundingClientRect();
    const form = document.getElementById("Form1").getBoundingClientRect();
    const memo = document.getElementById("Memo1");
    const box = memo.getBoundingClientRect();
    return {
      group: [group.left - form.left, group.top - form.top, group.width, group.height],
      caption: document.querySelector("#GroupBox1 legend").textContent,
      memo: [box.left - group.left, box.top - group.top, box.width, box.height],
      fontPixels: parseFloat(getComputedStyle(memo).fontSize),
      scrollBar: getComputedStyle(memo).overflowY,
      text: memo.textContent,
    };
  });
  const { groupBox, memo } = layout;
  assert.deepEqual(log.group, [groupBox.box.left, groupBox.box.top, groupBox.box.width, groupBox.box.height]);
  assert.equal(log.caption, groupBox.caption);
  assert.deepEqual(log.memo, [memo.box.left, memo.box.top, memo.box.width, memo.box.height]);
  assert.equal(log.fontPixels, memo.fontPixels);
  assert.equal(log.scrollBar, "scroll");
  assert.equal(log.text, `${memo.firstLine}\n\n`);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "fr");
});

// Where each caption's letters are drawn and where they may go: a button's
// inside its border and padding, a label's within its design width (on a
// narrow screen, within its own box, which the layout keeps on the screen),
// the group box's within the box's frame. Blanks are not drawn: a wrapped
// line's last ones may hang past the edge. A caption is also measured a pixel
// larger, blanks and all as the window sizes a label, where one shrunk should
// no longer fit.
const captionPlaces = (page) => page.evaluate(() => {
  const narrow = matchMedia(document.getElementById("Form1").dataset.narrowScreen).matches;
  const inside = (element) => {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return {
      left: box.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft),
      right: box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight),
    };
  };
  const room = (element) => {
    if (element.matches("legend")) return inside(element.parentElement);
    if (!element.matches(".label") || narrow) return inside(element);
    const { left } = element.getBoundingClientRect();
    return { left, right: left + parseFloat(getComputedStyle(element).getPropertyValue("--width")) };
  };
  const range = document.createRange();
  const letters = (element) => {
    const text = element.firstChild;
    const drawn = Array.from(text.data, (letter, at) => {
      if (/\s/.test(letter)) return null;
      range.setStart(text, at);
      range.setEnd(text, at + 1);
      return range.getBoundingClientRect();
    }).filter(Boolean);
    return { left: Math.min(...drawn.map(({ left }) => left)), right: Math.max(...drawn.map(({ right }) => right)) };
  };
  const width = (element) => {
    range.selectNodeContents(element);
    return range.getBoundingClientRect().width;
  };
  return Array.from(document.querySelectorAll("#Form1 > .label, #Form1 > button, #GroupBox1 legend"), (element) => {
    const fontPixels = parseFloat(getComputedStyle(element).fontSize);
    const [drawn, box] = [letters(element), room(element)];
    const fits = drawn.left >= box.left - 0.5 && drawn.right <= box.right + 0.5 && box.right <= innerWidth;
    const fitted = element.style.fontSize;
    element.style.fontSize = `${fontPixels + 1}px`;
    const fitsOneLarger = width(element) <= box.right - box.left;
    element.style.fontSize = fitted;
    return { id: element.id || "GroupBox1's caption", fontPixels, fits, drawn, box, fitsOneLarger };
  });
});

// A face wider than any the page names, as a device's own may be: the page's
// stand-in with its letters spread, from a style sheet beside the edition's
// (its policy takes styles from its own origin only).
async function widerFacePages(site) {
  const page = (await readFile(join(site, "index.html"), "utf8"))
    .replace('<script type="module"', '<link rel="stylesheet" href="wider_face.css">\n<script type="module"');
  return {
    "/wider_face.html": page,
    "/wider_face.css": '#Form1, #Form1 * { font-family: "DejaVu Sans", sans-serif !important; letter-spacing: 0.12em !important; }',
  };
}

const designPixels = (id) => layout.controls[id]?.fontPixels ?? layout.defaultFontPixels;
const phoneViewport = { width: 320, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
for (const face of ["the design's faces or their stand-ins", "a wider face"]) {
  for (const [width, viewport] of [["the window's width", desktopViewport], ["a phone's width", phoneViewport]]) {
    test(`in ${face} at ${width}, every button's, label's and the group box's caption keeps within its box, shrunk no more than it must`,
      async ({ browser, url, server }) => {
        const wider = face === "a wider face";
        const host = wider ? await startServer(server.site, await widerFacePages(server.site)) : null;
        try {
          const page = await openPage(browser, wider ? `${host.url}wider_face.html` : url, viewport);
          await page.evaluate(() => document.fonts.ready);
          const captions = await captionPlaces(page);
          assert.deepEqual(captions.map(({ id }) => id).sort(),
            [...design.labels, ...design.buttons].map(({ name }) => name).concat("GroupBox1's caption").sort());
          for (const caption of captions) {
            assert.ok(caption.fits, `${caption.id}'s caption runs out of its box: ${JSON.stringify(caption)}`);
            if (caption.fontPixels < designPixels(caption.id)) {
              assert.ok(!caption.fitsOneLarger, `${caption.id} shrunk further than it must: ${JSON.stringify(caption)}`);
            }
          }
          if (wider && viewport === desktopViewport) {
            assert.ok(captions.some(({ id, fontPixels }) => id.startsWith("Button") && fontPixels < designPixels(id)),
              "the wider face makes a button's caption shrink");
          }
          await page.close();
        } finally {
          await host?.stop();
        }
      });
  }
}

test("every field, button and the log has the desktop's accessible name and description", async ({ page }) => {
  for (const [name, expected] of Object.entries(accessibleTexts)) {
    const on = await page.$eval(`#${name}`, (element) => ({
      label: element.getAttribute("aria-label"),
      description: element.getAttribute("aria-description"),
      caption: element.textContent,
    }));
    const control = layout.controls[name];
    if (expected.name === null) {
      assert.equal(on.label, null, `${name} is named by its caption`);
    } else {
      assert.equal(on.label, expected.name, `${name} name`);
    }
    const description = expected.description ?? control.hint.trim().replace(/\s+/g, " ");
    assert.equal(on.description, description, `${name} description`);
  }
});

for (const [language, separator] of [["fr", ","], ["en-US", "."]]) {
  test(`VALIDER on the initial formula writes the ten lines and the result with "${separator}" (${language})`,
    async ({ page }) => {
      const before = await logLines(page);
      await page.click("#Button2");
      const n = (text) => text.replace(".", separator);
      assert.deepEqual((await logLines(page)).slice(before.length - 1), [...withSeparator(initialFormula, separator), ""]);
      assert.equal(await value(page, "Edit9"), n("249.7"));
      assert.deepEqual(await page.$eval("#Announcement", (status) => [status.role ?? status.getAttribute("role"), status.textContent]),
        ["status", `la masse molaire de cette entité si elle existe est: ${n("249.7")} g/mol`]);
      const scrolledToEnd = await page.$eval("#Memo1", (memo) =>
        memo.scrollTop + memo.clientHeight >= memo.scrollHeight - 1);
      assert.ok(scrolledToEnd, "the log shows its last line");
    }, { language });
}

test("Button1 has the focus at load, Tab walks the window's order, Shift+Tab walks back, Edit3 only by a click",
  async ({ page }) => {
    assert.equal(await focused(page), "Button1");
    // Tab passes over Edit3; clicked, it goes on from its place in the order.
    const tabbable = layout.tabOrder.filter((name) => name !== "Edit3");
    const walked = ["Button1"];
    for (let i = 1; i < tabbable.length; ++i) {
      await page.keyboard.press("Tab");
      walked.push(await focused(page));
    }
    assert.deepEqual(walked, tabbable);
    const back = [];
    for (let i = 1; i < tabbable.length; ++i) {
      await page.keyboard.down("Shift");
      await page.keyboard.press("Tab");
      await page.keyboard.up("Shift");
      back.push(await focused(page));
    }
    assert.deepEqual(back, tabbable.slice(0, -1).reverse());
    const place = layout.tabOrder.indexOf("Edit3");
    await page.click("#Edit3");
    assert.equal(await focused(page), "Edit3");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), layout.tabOrder[place + 1]);
    await page.click("#Edit3");
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    assert.equal(await focused(page), layout.tabOrder[place - 1]);
    await page.click("#Edit3");
    // Enter on a field presses no button: there is no default button.
    await page.keyboard.press("Enter");
    assert.equal(await value(page, "Edit9"), "249.7");
  });

test("typed into, the log takes Enter as a new line and Tab as leaving; VALIDER starts its lines on a line of their own",
  async ({ page }) => {
    await page.focus("#Memo1");
    await page.keyboard.down("Control");
    await page.keyboard.press("End");
    await page.keyboard.up("Control");
    await page.keyboard.type("note");
    await page.keyboard.press("Enter");
    await page.keyboard.type("suite");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "Button3");
    await page.click("#Button2");
    assert.deepEqual((await logLines(page)).slice(0, 6), [
      design.memo.firstLine, "", "note", "suite", " calcul partiel de  M {Cu}X 1=63,54",
      " calcul partiel de  M {S}  X 1=32,064",
    ]);
    await page.click("#Button2");
    // The next press's lines follow the last one's, on lines of their own.
    assert.deepEqual((await logLines(page)).slice(13, 15), [closingLines.at(-1), " calcul partiel de  M {Cu}X 1=63,54"]);
  });

test("commencer un calcul empties the formula and restarts the log; VALIDER then writes zeros", async ({ page }) => {
  await page.click("#Button1");
  const fields = await page.evaluate(() =>
    Array.from({ length: 12 }, (_, i) => document.getElementById(`Edit${i + 1}`).value));
  assert.deepEqual(fields, ["", "0", "", "0", "", "0", "", "0", "0", "", "0", "0"]);
  assert.deepEqual(await logLines(page), [...reset, ""]);
  await page.click("#Button2");
  assert.deepEqual((await logLines(page)).slice(reset.length), [...withSeparator(afterReset), ""]);
});

for (const [field, typed] of [["Edit6", "abc"], ["Edit2", ""], ["Edit4", "1\u00002"]]) {
  test(`a count of ${JSON.stringify(typed)} in ${field}: the error report, and nothing else changes`, async ({ page }) => {
    await setField(page, field, typed);
    const logBefore = await logText(page);
    await page.focus("#Button2");
    await page.keyboard.press("Enter");
    assert.deepEqual(await openBox(page), {
      caption: design.applicationTitle, text: `'${typed}' is not a valid integer value.`, buttons: [design.boxes.ok],
      stopIcon: true, modal: true,
    });
    await closeBox(page, "Enter");
    assert.equal(await page.$eval("#Announcement", (status) => status.textContent), "", "no result to announce");
    assert.equal(await logText(page), logBefore);
    assert.equal(await value(page, "Edit9"), "249.7");
    assert.equal(await value(page, field), typed);
    assert.equal(await focused(page), "Button2", "the focus goes back where it was");
  });
}

test("ten million characters in a field, or as many as it keeps: a count's error report names them all, a symbol is passed over, and the page goes on",
  async ({ page }) => {
    const length = 10_000_000;
    // Gives what the field keeps: WebKit keeps the first 524,288 characters of
    // a field's value, the other engines all of it. The page must pass on
    // whatever the field holds, whole.
    const fill = (id, character) => page.$eval(`#${id}`, (field, text, times) => {
      field.value = text.repeat(times);
      return field.value.length;
    }, character, length);
    const kept = await fill("Edit6", "7");
    assert.ok(kept >= 524_288, `the field kept ${kept} characters`);
    await page.click("#Button2");
    await page.waitForSelector("#MessageBox[open]");
    const shown = await page.$eval("#MessageText", (text) => {
      const value = text.textContent;
      const box = document.getElementById("MessageBox").getBoundingClientRect();
      return {
        length: value.length, ends: [value.slice(0, 3), value.slice(-32)],
        sevens: /^'7+'/.test(value), fitsTheScreen: box.bottom <= innerHeight && box.right <= innerWidth,
      };
    });
    assert.deepEqual(shown, {
      length: kept + 32, ends: ["'77", "7' is not a valid integer value."], sevens: true, fitsTheScreen: true,
    });
    await closeBox(page);
    await setField(page, "Edit6", "4");
    const keptSymbol = await fill("Edit1", "C");
    await page.click("#Button2");
    await page.waitForFunction(() => document.getElementById("Edit9").value === "186,1");
    assert.equal((await value(page, "Edit1")).length, keptSymbol);
  });

test("a count times the multiplier beyond 32 bits: \"attention erreur\", shown before the rest of the run",
  async ({ page }) => {
    await setField(page, "Edit8", "2147483647");
    const before = await logLines(page);
    await page.click("#Button2");
    assert.deepEqual(await openBox(page), {
      caption: design.applicationTitle, text: "attention erreur", buttons: [design.boxes.ok], stopIcon: false, modal: true,
    });
    // While the box is up the page shows the run as far as the failed slot,
    // the fourth.
    const failed = 3;
    assert.deepEqual((await logLines(page)).slice(before.length - 1), [...withSeparator(overflow.slice(0, failed)), ""]);
    assert.equal(await value(page, "Edit9"), "249.7");
    // A click that reaches VALIDER while the box is open starts no second run.
    await page.evaluate(() => document.getElementById("Button2").click());
    await closeBox(page);
    assert.deepEqual((await logLines(page)).slice(before.length - 1 + failed), [...withSeparator(overflow.slice(failed)), ""]);
    assert.equal(await value(page, "Edit9"), "239,6");
  });

test("à propos shows the about box, which a screen reader meets as a dialog with its text; Escape closes it and nothing else changes",
  async ({ page, browserName }) => {
  const logBefore = await logText(page);
  await page.click("#Button4");
  const box = await openBox(page);
  const credit = box.text.slice(design.boxes.aboutBefore.length, box.text.length - design.boxes.aboutAfter.length);
  assert.equal(box.text, design.boxes.aboutBefore + credit + design.boxes.aboutAfter);
  const licence = `, ${design.boxes.aboutLicence} (${design.boxes.aboutWhere}la page licences.html de ce site)`;
  assert.ok(credit.endsWith(licence), credit);
  assert.match(credit.slice(0, -licence.length), /^Emscripten \d+\.\d+\.\d+ \(Clang \d+\.\d+\.\d+\)$/);
  assert.deepEqual({ ...box, text: "" }, {
    caption: design.applicationTitle, text: "", buttons: [design.boxes.ok], stopIcon: false, modal: true,
  });
  // Only Chromium hands its accessibility tree to a test.
  if (browserName === "chromium") {
    const dialog = await page.accessibility.snapshot({ root: await page.$("#MessageBox") });
    assert.deepEqual([dialog.role, dialog.name, dialog.description], ["alertdialog", design.applicationTitle, box.text]);
  }
  await closeBox(page, "Escape");
  assert.equal(await logText(page), logBefore);
  assert.equal(await value(page, "Edit9"), "249.7");
});

// On the browser's own timers; when hints come and go otherwise, on a clock
// of the test's: hint_test.mjs.
const { wakeUpMs, showMs } = design.hintTimings;
test(`a hint comes after ${wakeUpMs} ms at rest and goes after ${showMs} ms`,
  async ({ page }) => {
    await page.evaluate(() => {
      window.hintLog = [];
      const hint = document.getElementById("Hint");
      new MutationObserver(() => window.hintLog.push({ at: performance.now(), shown: !hint.hidden, text: hint.textContent }))
        .observe(hint, { attributes: true, attributeFilter: ["hidden"], childList: true });
      document.getElementById("Edit6").addEventListener("pointermove", () => { window.restedFrom = performance.now(); });
    });
    const centre = async (id) => {
      const box = await (await page.$(`#${id}`)).boundingBox();
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    await page.mouse.move(...await centre("Edit6"));
    await page.waitForFunction(() => window.hintLog.some((entry) => !entry.shown), { timeout: 6000 });
    const { restedFrom, hintLog } = await page.evaluate(() => ({ restedFrom: window.restedFrom, hintLog: window.hintLog }));
    const shown = hintLog.find((entry) => entry.shown);
    const hidden = hintLog.find((entry) => !entry.shown);
    assert.equal(shown.text, layout.controls.Edit6.hint);
    const wake = shown.at - restedFrom;
    const stay = hidden.at - shown.at;
    // Timers only ever fire late, and late by much on a busy machine.
    assert.ok(wake >= wakeUpMs - 10 && wake <= wakeUpMs + 1000, `shown after ${wake} ms`);
    assert.ok(stay >= showMs - 10 && stay <= showMs + 1000, `shown for ${stay} ms`);
  });

test("axe-core finds no violation, with and without a box open", async ({ page }) => {
  await page.evaluate(axeSource);
  const audit = async () => (await page.evaluate(() => window.axe.run())).violations
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
  assert.deepEqual(await audit(), []);
  await page.click("#Button4");
  await openBox(page);
  assert.deepEqual(await audit(), []);
  await closeBox(page);
});

test("Quitter closes a window the page was opened in by a script, and ends the program in any other tab",
  async ({ page, url }) => {
    // Watched from its opener, which shares its origin: a page object for the
    // window, taken when the browser announces it, may stand for its first,
    // blank document and miss the page that replaces it (Firefox, loaded).
    // On a timer, not on frames: the opener may now be a tab behind the new
    // window, where a browser draws no frames.
    const watch = { polling: 100, timeout: 60000 };
    await page.evaluate((address) => { window.opened = window.open(address); }, url);
    await page.waitForFunction(() => window.opened.document.documentElement?.hasAttribute("data-ready"), watch);
    await page.evaluate(() => window.opened.document.getElementById("Button3").click());
    await page.waitForFunction(() => window.opened.closed, watch);

    // A tab with a history behind it is one no browser lets a page close.
    await page.goto(`${url}?again`);
    await page.waitForSelector("html[data-ready]");
    await page.click("#Button3");
    assert.match(await page.$eval("body", (body) => body.textContent), /vous pouvez fermer cet onglet/);
  });

test("the page leads to the licences' page, whose links give the licence, the notices, the bill of materials and the source",
  async ({ page }) => {
    await page.click("footer.licences a");
    await page.waitForFunction(() => location.pathname.endsWith("/licences.html") && document.readyState === "complete");
    const links = await page.$$eval("a", (anchors) => anchors.map((anchor) => anchor.href));
    const answers = await page.evaluate((addresses) => Promise.all(addresses.map(async (address) => {
      const answer = await fetch(address);
      return [new URL(address).pathname, answer.status, (await answer.arrayBuffer()).byteLength > 0];
    })), links);
    const names = answers.map(([path]) => path.replace(/^.*\//, "").replace(/^masse-molaire_[\d.]+\.orig\.tar\.xz$/, "source"));
    assert.deepEqual(names.sort(), ["", "LICENCE.txt", "NOTICES.txt", "sbom.cdx.json", "source"].sort());
    assert.ok(answers.every(([, status, filled]) => status === 200 && filled), JSON.stringify(answers));
  });

test("Chromium finds the edition installable: its manifest reads without errors", async ({ page }) => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.createCDPSession();
  const manifest = await session.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  assert.equal(JSON.parse(manifest.data).lang, "fr");
  assert.deepEqual((await session.send("Page.getInstallabilityErrors")).installabilityErrors, []);
}, { browsers: ["chromium"] });

test("home-screen icons at 192 and 512 px, a maskable one, Apple's; the page runs under a policy with no inline code",
  async ({ page }) => {
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
      const images = [...manifest.icons, { src: document.querySelector("link[rel=apple-touch-icon]").getAttribute("href") }];
      return Promise.all(images.map(async ({ src, sizes, purpose }) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return { src, sizes, purpose, drawn: `${image.naturalWidth}x${image.naturalHeight}` };
      }));
    });
    const png = (size, purpose) => icons.some((icon) => icon.src.endsWith(".png") && icon.sizes === `${size}x${size}`
      && icon.drawn === `${size}x${size}` && icon.purpose === purpose);
    assert.ok(png(192, "any") && png(512, "any") && png(512, "maskable"), JSON.stringify(icons));
    assert.equal(icons.at(-1).drawn, "180x180", "Apple's icon");
    const policy = await page.$eval("meta[http-equiv=Content-Security-Policy]", (meta) => meta.content);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.match(policy, /style-src 'self';/);
    assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*/);
  });

test("the page takes input before the calculation has loaded; VALIDER pressed then runs once, when it has",
  async ({ browser, url }) => {
    // A context of its own: no service worker there answers before the test can hold the files.
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setRequestInterception(true);
      const held = [];
      page.on("request", (request) => {
        if (/masse_molaire\.(js|wasm)(\?|$)/.test(request.url())) held.push(request);
        else request.continue();
      });
      // The held files would keep the load event from ever coming.
      await page.goto(url, { waitUntil: "domcontentloaded" });
      await page.waitForSelector("html[data-ready]");
      assert.equal(await page.$eval("html", (html) => html.hasAttribute("data-calculation-loaded")), false);
      await setField(page, "Edit6", "2");
      await page.click("#Button2");
      await page.click("#Button2");
      assert.equal(await value(page, "Edit9"), "249.7");
      for (const request of held) await request.continue();
      await page.waitForFunction(() => document.getElementById("Edit9").value !== "249.7");
      assert.equal(await value(page, "Edit9"), "217,7");
      await page.waitForSelector("html[data-calculation-loaded]");
      const log = await logText(page);
      assert.equal(log.split("on trouve M =").length - 1, 1, "the second press, while the first waited, is dropped");
    } finally {
      await context.close();
    }
  // WebKit's classic WebDriver cannot hold a request.
  }, { browsers: ["chromium", "firefox"] });

// A context of its own: in WebKit, a window closed while its page was
// registering the service worker (as an earlier test's may be) leaves the
// registration installing for good; nothing a page asks of it afterwards
// (update, unregister, register) ends before the browser restarts.
test("after one visit the page opens and computes with the network cut", async ({ browser, url, server }) => {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.stop();
    try {
      await page.reload();
      await page.waitForSelector("html[data-ready]");
      await page.click("#Button2");
      assert.equal(await value(page, "Edit9"), "249,7");
    } finally {
      await server.restart();
    }
  } finally {
    await context.close();
  }
});

// Counted at the server: a browser that did not take up a preload, or a
// service worker filling its copy from the host, would ask for a file again.
// The server's new port is an origin the browser has nothing of; the page is
// opened in a private context (in WebKit, a private window of its own browser).
// WebKit gives a private window's worker no HTTP cache: it must ask again for
// what the page loaded as its document, script or style sheet (the
// calculation's glue among them), which cannot be handed over; the
// WebAssembly, which the page fetches itself and leaves to the worker, only
// once.
test("a first visit in a fresh private profile transfers each file once, the calculation's asked for once, the offline copy included",
  async ({ browser, browserName, server }) => {
    const transfersAllowed = (address) =>
      browserName === "webkit" && !address.startsWith("/masse_molaire.wasm") ? 2 : 1;
    const answered = [];
    const host = await startServer(server.site, {}, 0, undefined,
      { onAnswered: (address, status) => answered.push({ address, status }) });
    const context = await browser.createBrowserContext?.();
    try {
      const page = await openPage(context ?? browser, host.url);
      await page.waitForSelector("html[data-calculation-loaded]");
      const kept = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        // Once the worker runs, its cache is the only one: the copies the page
        // left it are dropped.
        while ((await caches.keys()).length > 1) await new Promise((resolve) => setTimeout(resolve, 50));
        const copies = await Promise.all((await caches.keys()).map((name) => caches.open(name)));
        const requests = (await Promise.all(copies.map((copy) => copy.keys()))).flat();
        return Promise.all(requests.map(async (request) =>
          [new URL(request.url).pathname, (await (await caches.match(request)).arrayBuffer()).byteLength]));
      });
      const calculation = ["/masse_molaire.js", "/masse_molaire.wasm"];
      for (const file of calculation) {
        const asked = answered.filter(({ address }) => address.split("?")[0] === file);
        assert.ok(asked.length >= 1 && asked.length <= transfersAllowed(file) && asked.every(({ status }) => status === 200),
          `${file}: ${JSON.stringify(asked)}`);
        assert.ok(asked[0].address.includes("?v="), `${file} is named with its version`);
        const bytes = (await readFile(join(server.site, file))).length;
        assert.deepEqual(kept.filter(([path]) => path === file), [[file, bytes]], `${file} kept whole offline`);
      }
      for (const { address } of answered) {
        const transfers = answered.filter((other) => other.address === address && other.status === 200);
        assert.ok(transfers.length <= transfersAllowed(address), `${address} transferred ${transfers.length} times`);
      }
      assert.ok(answered.every(({ status }) => status === 200 || status === 304), JSON.stringify(answered));
      await page.close();
    } finally {
      await context?.close();
      await host.stop();
    }
  });

// A copy of the site that the test can turn into a "new build": a changed page,
// a changed script under a new version, and a service worker with a new cache
// name, as the build would write them. The copy is dated a day back,
// so that a browser's cache takes it for fresh for a while, as it would a
// host's files that have not changed for some time.
async function updatableSite(site) {
  const folder = await mkdtemp(join(tmpdir(), "masse-molaire-site-"));
  await cp(site, folder, { recursive: true });
  const dayBefore = new Date(Date.now() - 86_400_000);
  for (const name of await readdir(folder)) await utimes(join(folder, name), dayBefore, dayBefore);
  const publish = async (name, change) => {
    const file = join(folder, name);
    await writeFile(file, change(await readFile(file, "utf8")));
  };
  return {
    folder,
    newBuild: async () => {
      const newVersion = (text) => text.replace(/page\.js\?v=[0-9a-f]+/, "page.js?v=new");
      await publish("page.js", (text) => `${text}\ndocument.documentElement.dataset.newScript = "";\n`);
      await publish("index.html", (text) => newVersion(text.replace("<title>", "<title>(nouvelle version) ")));
      await publish("sw.js", (text) => newVersion(text.replace(/const CACHE = "masse-molaire-[^"]*"/, 'const CACHE = "masse-molaire-new"')));
    },
    remove: () => rm(folder, { recursive: true, force: true }),
  };
}

test("a new build reaches a returning visitor at the first visit, and works offline; an open page is not interrupted",
  async ({ browser, server }) => {
    const copy = await updatableSite(server.site);
    let host = await startServer(copy.folder);
    try {
      const first = await openPage(browser, host.url);
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
      // A calculation in progress: its "attention erreur" box waits for OK.
      await setField(first, "Edit8", "2147483647");
      await first.evaluate(() => { window.sameDocument = true; });
      await first.click("#Button2");
      await openBox(first);

      await copy.newBuild();
      const next = await openPage(browser, host.url);
      assert.match(await next.title(), /^\(nouvelle version\) /);
      assert.ok(await next.$("html[data-new-script]"), "the new build's script runs");
      await next.waitForFunction(async () => (await caches.keys()).includes("masse-molaire-new"));

      // Headless Chromium runs nothing in a tab behind another.
      await first.bringToFront();
      assert.equal(await first.evaluate(() => window.sameDocument), true, "the open page was not reloaded");
      await closeBox(first);
      assert.equal(await value(first, "Edit9"), "239,6");
      await first.close();

      await host.stop();
      await next.reload();
      await next.waitForSelector("html[data-ready]");
      assert.match(await next.title(), /^\(nouvelle version\) /, "offline, the page is the new build");
      assert.ok(await next.$("html[data-new-script]"), "offline, the script is the new build's");
      await next.click("#Button2");
      assert.equal(await value(next, "Edit9"), "249,7");
      await next.close();
    } finally {
      await host.stop();
      await copy.remove();
    }
  });

registerHostConditions("at the window's width", desktopViewport);

await runSuite();
