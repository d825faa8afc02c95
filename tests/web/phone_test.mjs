// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition on screens narrower than the window: phones held upright and
// a desktop page zoomed in to 200 % and 400 %. Targets big enough for a
// finger, text big enough to read and never smaller than unzoomed, no
// sideways scrolling, the formula still written as one, a calculation by
// touch, the keyboard a phone shows and its Enter key, dark and high-contrast
// colours, and axe-core's audit in every state.
// Usage: node phone_test.mjs <site folder> <chromium|firefox|webkit> [part of a test's name]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import {
  closeBox, desktopViewport, focused, logLines, openBox, openPage, runSuite, setField, test, value,
} from "./harness.mjs";
import { design } from "./window_design.mjs";
import { registerHostConditions } from "./host_conditions.mjs";

const axeSource = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const phones = [
  { name: "a phone 320 px wide", viewport: { width: 320, height: 640, ...touch } },
  { name: "a phone 360 px wide", viewport: { width: 360, height: 740, ...touch } },
];
// Browser zoom on a 1280 × 720 screen: fewer CSS pixels, each drawn bigger.
const screen = { width: 1280, height: 720 };
const zoomed = (zoom) => ({
  name: `${zoom * 100} % zoom`,
  viewport: { width: screen.width / zoom, height: screen.height / zoom, deviceScaleFactor: zoom },
});
const narrowSizes = [...phones, zoomed(2), zoomed(4)];

// The formula's shape as the core states it, in the design's control names.
const formula = JSON.parse(execFileSync(fileURLToPath(new URL("../../design/window_design.py", import.meta.url)),
  ["formula"], { encoding: "utf8" }));
const { readingOrder } = formula;
const symbolFields = formula.slots.map((slot) => slot.symbol);
const countFields = [...formula.slots.map((slot) => slot.count), formula.multiplier];

// The controls and labels by their names in the design, the log among the
// controls: a selector by element type would miss one whose element changes,
// and its checks with it.
const controlIds = [...design.buttons, ...design.edits, design.memo].map((control) => control.name);
const labelIds = design.labels.map((label) => label.name);
const selector = (ids) => ids.map((id) => `#${id}`).join(", ");
const logId = design.memo.name;

// Every control's box and every text's size, in CSS pixels.
const measure = (page) => page.evaluate((controlIds, labelIds) => {
  const rect = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const byId = (id) => {
    const element = document.getElementById(id);
    if (!element) throw new Error(`the page has no #${id}`);
    return element;
  };
  const controls = controlIds.map(byId);
  const labels = [...labelIds.map(byId), document.querySelector("#GroupBox1 legend")];
  return {
    controls: Object.fromEntries(controls.map((element) => [element.id, rect(element)])),
    labels: Object.fromEntries(labels.map((element) => [element.id || "legend", rect(element)])),
    fontPixels: Object.fromEntries([...controls, ...labels].map((element) =>
      [element.id || "legend", parseFloat(getComputedStyle(element).fontSize)])),
    scrollWidth: document.documentElement.scrollWidth,
    width: document.documentElement.clientWidth,
  };
}, controlIds, labelIds);

// The labels are fitted to the window once the fonts are in.
async function openSettled(browser, url, viewport) {
  const page = await openPage(browser, url, viewport);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const { name, viewport } of narrowSizes) {
  test(`on ${name}: every control at least 44 × 44 px, inside the screen and clear of the others; text at least 16 px and no smaller than unzoomed; nothing to scroll sideways`,
    async ({ browser, url }) => {
      const unzoomed = await openSettled(browser, url, { ...screen, deviceScaleFactor: 1 });
      const before = await measure(unzoomed);
      await unzoomed.close();
      const page = await openSettled(browser, url, viewport);
      const on = await measure(page);
      assert.ok(on.scrollWidth <= on.width, `the page is ${on.scrollWidth} px wide on a ${on.width} px screen`);
      for (const [id, box] of Object.entries(on.controls)) {
        assert.ok(box.width >= 44 && box.height >= 44, `${id} is ${box.width} × ${box.height} px`);
        assert.ok(box.left >= 0 && box.right <= on.width, `${id} spans ${box.left} to ${box.right} px`);
      }
      const boxes = Object.entries({ ...on.controls, ...on.labels });
      for (const [i, [id, box]] of boxes.entries()) {
        for (const [otherId, other] of boxes.slice(i + 1)) {
          assert.ok(!overlap(box, other), `${id} and ${otherId} overlap`);
        }
      }
      for (const [id, pixels] of Object.entries(on.fontPixels)) {
        assert.ok(pixels >= 16, `${id}'s text is ${pixels} px`);
        assert.ok(pixels >= before.fontPixels[id], `${id}'s text is ${pixels} px, ${before.fontPixels[id]} px unzoomed`);
      }
      await page.close();
    });

  test(`on ${name} the formula still reads as one: counts lower right of their symbols, the group in its parentheses, the multiplier after them`,
    async ({ browser, url }) => {
      const page = await openSettled(browser, url, viewport);
      const { controls: c, labels: l } = await measure(page);
      const lowerRight = (count, symbol) =>
        c[count].left > c[symbol].left + c[symbol].width / 2 && c[count].top >= c[symbol].top + c[symbol].height / 2;
      for (const { symbol, count } of formula.slots) {
        assert.ok(lowerRight(count, symbol), `${count} is a subscript of ${symbol}`);
      }
      const leftToRight = (...boxes) => boxes.every((box, i) => i === 0 || boxes[i - 1].right <= box.left);
      const [before, group] = [formula.slots.slice(0, formula.firstGroupSlot), formula.slots.slice(formula.firstGroupSlot)];
      const [opening, closing, multiplier] = [l[formula.groupStart], l[formula.groupEnd], c[formula.multiplier]];
      assert.ok(leftToRight(...before.map((slot) => c[slot.symbol])), "the slots before the group in a row");
      assert.ok(leftToRight(opening, ...group.map((slot) => c[slot.symbol]), closing, multiplier), "( the group's slots ) multiplier");
      assert.ok(group.every((slot, i) => leftToRight(c[slot.count], group[i + 1] ? c[group[i + 1].symbol] : closing)),
        "the group's counts inside it");
      for (const parenthesis of [opening, closing]) {
        assert.ok(parenthesis.top <= c[group[0].symbol].top && parenthesis.bottom >= c[group[0].count].bottom, "a parenthesis spans the group");
      }
      assert.ok(multiplier.top >= closing.top + closing.height / 2, "the multiplier is a subscript");
      await page.close();
    });
}

for (const { name, viewport } of phones) {
  test(`on ${name} a whole calculation by touch: fields tapped and typed in, VALIDER tapped, the result and the log`,
    async ({ browser, url }) => {
      const page = await openSettled(browser, url, viewport);
      await page.tap("#Button1");
      // Cu S O4 (H2 O)5, in reading order.
      const written = [["Cu", "1"], ["S", "1"], ["O", "4"], ["H", "2"], ["O", "1"]];
      const texts = Object.fromEntries([
        ...formula.slots.flatMap(({ symbol, count }, i) => [[symbol, written[i][0]], [count, written[i][1]]]),
        [formula.multiplier, "5"],
      ]);
      for (const [id, typed] of Object.entries(texts)) {
        await page.tap(`#${id}`);
        assert.equal(await focused(page), id, `a tap on ${id} gives it the focus`);
        // A count starts at "0": the pupil rubs it out first.
        if (countFields.includes(id)) await page.keyboard.press("Backspace");
        await page.keyboard.type(typed);
      }
      for (const [id, typed] of Object.entries(texts)) assert.equal(await value(page, id), typed, id);
      await page.tap("#Button2");
      await page.waitForFunction(() => document.getElementById("Edit9").value === "249,7");
      assert.equal((await logLines(page)).at(-3), "on trouve M =249,7 g/mol");
      const log = await page.$eval(`#${logId}`, (memo) => ({
        atEnd: memo.scrollTop + memo.clientHeight >= memo.scrollHeight - 1,
        wraps: memo.scrollWidth <= memo.clientWidth,
        lines: memo.clientHeight / (1.2 * parseFloat(getComputedStyle(memo).fontSize)),
      }));
      assert.ok(log.atEnd, "the log shows its last line");
      assert.ok(log.wraps, "the log's lines wrap at its width");
      assert.ok(log.lines >= 8, `the log shows ${log.lines} lines`);
      await page.close();
    });
}

test("the count fields and the multiplier ask for the digit keyboard yet take a minus sign and a \"$\" count; symbols are not corrected; the result keeps the plain keyboard",
  async ({ browser, url }) => {
    const page = await openSettled(browser, url, phones[1].viewport);
    const attributes = await page.evaluate(() => Object.fromEntries(
      Array.from(document.querySelectorAll("#Form1 input"), (field) => [field.id, {
        inputMode: field.getAttribute("inputmode"),
        autocapitalize: field.getAttribute("autocapitalize"),
        autocorrect: field.getAttribute("autocorrect"),
        spellcheck: field.spellcheck,
      }])));
    for (const id of countFields) assert.equal(attributes[id].inputMode, "numeric", id);
    for (const id of symbolFields) {
      assert.deepEqual(attributes[id], { inputMode: null, autocapitalize: "sentences", autocorrect: "off", spellcheck: false }, id);
    }
    assert.deepEqual(attributes[formula.result], { inputMode: null, autocapitalize: null, autocorrect: null, spellcheck: false });
    for (const [id, typed] of [[formula.slots[0].count, "-1"], [formula.multiplier, "$1"]]) {
      await page.tap(`#${id}`);
      await page.$eval(`#${id}`, (field) => field.select());
      await page.keyboard.type(typed);
    }
    await page.tap("#Button2");
    // -Cu + S + O4 + (H2 O)1
    await page.waitForFunction(() => document.getElementById("Edit9").value === "50,5");
    await page.close();
  });

const enterKeyHints = (page) => page.evaluate(() => Object.fromEntries(
  Array.from(document.querySelectorAll("#Form1 input"), (field) => [field.id, field.getAttribute("enterkeyhint")])));

test("on a phone Enter walks the formula in reading order, Edit3 included, and on the multiplier presses VALIDER",
  async ({ browser, url }) => {
    const page = await openSettled(browser, url, phones[1].viewport);
    const hints = await enterKeyHints(page);
    assert.deepEqual(hints, {
      ...Object.fromEntries(readingOrder.map((id) => [id, "next"])), [formula.multiplier]: "go", [formula.result]: null,
    });
    await page.tap(`#${readingOrder[0]}`);
    const walked = [readingOrder[0]];
    for (let i = 1; i < readingOrder.length; ++i) {
      await page.keyboard.press("Enter");
      walked.push(await focused(page));
    }
    assert.deepEqual(walked, readingOrder);
    assert.equal(await value(page, "Edit9"), "249.7", "nothing computed on the way");
    // Typing over the next field replaces its text, as after Tab on the desktop.
    await page.tap(`#${readingOrder.at(-2)}`);
    await page.keyboard.press("Enter");
    await page.keyboard.type("1");
    assert.equal(await value(page, formula.multiplier), "1");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.getElementById("Edit9").value === "177,6");
    assert.equal(await focused(page), "Button2", "the keyboard goes away");
    for (const id of [formula.result, "Button2"]) {
      await page.focus(`#${id}`);
      await page.keyboard.press("Enter");
    }
    assert.deepEqual((await logLines(page)).filter((line) => line.startsWith("on trouve")),
      ["on trouve M =177,6 g/mol", "on trouve M =177,6 g/mol"], "Enter on Edit9 computes nothing, on VALIDER it presses it");
    await page.close();
  });

test("widened to the window's width, the page goes back to the window's Enter and label sizes", async ({ browser, url, page: desktop }) => {
  const page = await openSettled(browser, url, { width: 360, height: 740 });
  await page.setViewport(desktopViewport);
  // A change of width is told to the page before the next frame is drawn.
  await page.evaluate(() => new Promise(requestAnimationFrame));
  const fitted = async (on) => (await measure(on)).fontPixels;
  assert.deepEqual(await fitted(page), await fitted(desktop));
  assert.deepEqual(Object.values(await enterKeyHints(page)).filter((hint) => hint !== null), []);
  for (const id of [readingOrder[0], readingOrder.at(-1)]) {
    await page.focus(`#${id}`);
    await page.keyboard.press("Enter");
    assert.equal(await focused(page), id, `Enter on ${id} moves nothing`);
  }
  assert.equal((await logLines(page)).length, 3, "and computes nothing");
  await page.close();
});

test("on a phone the boxes fit the screen, their text wraps at 16 px and OK is a finger's size", async ({ browser, url }) => {
  const page = await openSettled(browser, url, phones[0].viewport);
  const boxOnScreen = () => page.$eval("#MessageBox", (box) => {
    const { left, right, top, bottom } = box.getBoundingClientRect();
    const ok = box.querySelector("button").getBoundingClientRect();
    return {
      inside: left >= 0 && top >= 0 && right <= innerWidth && bottom <= innerHeight,
      scrolls: box.scrollWidth > box.clientWidth,
      ok: [ok.width >= 44, ok.height >= 44],
      fontPixels: ["#MessageText", ".caption", "button"].map((part) => parseFloat(getComputedStyle(box.querySelector(part)).fontSize)),
    };
  });
  await setField(page, "Edit6", "7".repeat(60) + "x");
  for (const open of ["#Button4", "#Button2"]) {
    await page.tap(open);
    await openBox(page);
    const shown = await boxOnScreen();
    assert.deepEqual({ ...shown, fontPixels: shown.fontPixels.every((pixels) => pixels >= 16) },
      { inside: true, scrolls: false, ok: [true, true], fontPixels: true }, `the box ${open} opens: ${JSON.stringify(shown)}`);
    await page.tap("#MessageBox button");
    await page.waitForSelector("#MessageBox:not([open])");
  }
  await page.close();
});

// The contrast ratio between two colours, as WCAG computes it.
const colourChecks = ({ controls, labels }) => {
  const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
  const luminance = (colour) => {
    const [r, g, b] = channels(colour).slice(0, 3).map((c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const contrast = (a, b) => {
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
  };
  const opaque = (colour) => !/^rgba\(.*,\s*0\)$/.test(colour) && colour !== "transparent";
  const behind = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const colour = getComputedStyle(at).backgroundColor;
      if (opaque(colour)) return colour;
    }
    return getComputedStyle(document.documentElement).backgroundColor;
  };
  const style = (element, pseudo) => getComputedStyle(element, pseudo);
  // A control shows its edge by its border or by its own background. A native
  // button draws its own edge, which its computed border does not tell,
  // except in forced colours: its face must stand out.
  const edge = (element) => {
    const page = behind(element.parentElement);
    const face = opaque(style(element).backgroundColor) ? contrast(style(element).backgroundColor, page) : 0;
    if (element.matches("button") && !matchMedia("(forced-colors: active)").matches) return face;
    const border = style(element).borderTopWidth !== "0px" ? contrast(style(element).borderTopColor, page) : 0;
    return Math.max(border, face);
  };
  const text = (element, pseudo) => contrast(style(element, pseudo).color, behind(element));
  const box = document.getElementById("MessageBox");
  const icon = box.querySelector(".stop-icon");
  return {
    texts: Object.fromEntries(Array.from(
      document.querySelectorAll(`${labels}, ${controls}, #GroupBox1 legend, #Hint, #MessageBox .caption, #MessageText, #MessageBox button`),
      (element) => [element.id || element.className || element.tagName, text(element)])),
    edges: Object.fromEntries(Array.from(document.querySelectorAll(`${controls}, #GroupBox1, #MessageBox button`),
      (element) => [element.id || "OK", edge(element)])),
    stopIcon: Math.max(text(icon, "::before"), edge(icon)),
  };
};

// Read in every browser, whose own themes give the system colours: white in
// some, where the frames would vanish.
test("in the light scheme the log's border and the group box's groove are drawn in one grey that stands out from the page",
  async ({ page }) => {
    const frames = ["Memo1", "GroupBox1"];
    const colours = await page.evaluate((ids) => ids.flatMap((id) => ["Top", "Right", "Bottom", "Left"]
      .map((side) => getComputedStyle(document.getElementById(id))[`border${side}Color`])), frames);
    assert.equal(new Set(colours).size, 1, `the frames' colours: ${colours}`);
    const seen = await page.evaluate(colourChecks, { controls: selector(controlIds), labels: selector(labelIds) });
    for (const id of frames) assert.ok(seen.edges[id] >= 3, `${id}'s edge (${colours[0]}): contrast ${seen.edges[id]}`);
  });

const schemes = [
  { name: "dark mode", features: [{ name: "prefers-color-scheme", value: "dark" }] },
  { name: "high contrast (forced colours)", features: [{ name: "forced-colors", value: "active" }] },
  { name: "high contrast on a dark theme", features: [{ name: "forced-colors", value: "active" }, { name: "prefers-color-scheme", value: "dark" }] },
];

// Puppeteer knows no forced-colors, the DevTools protocol does; Firefox's
// WebDriver BiDi emulates neither.
async function emulate(page, features) {
  const session = await page.createCDPSession();
  await session.send("Emulation.setEmulatedMedia", { features });
}

for (const { name, features } of schemes) {
  for (const { name: size, viewport } of [{ name: "the window's size", viewport: desktopViewport }, phones[0]]) {
    test(`in ${name} at ${size} every text, control edge, the hint and the error box with its stop icon stay visible`,
      async ({ browser, url }) => {
        const page = await openSettled(browser, url, viewport);
        await emulate(page, features);
        await page.$eval("#Hint", (hint, text) => { hint.textContent = text; hint.hidden = false; }, design.edits[0].hint);
        await setField(page, "Edit2", "x");
        await page.click("#Button2");
        await openBox(page);
        const seen = await page.evaluate(colourChecks, { controls: selector(controlIds), labels: selector(labelIds) });
        for (const id of [...controlIds, ...labelIds]) assert.ok(id in seen.texts, `${id}'s text is checked`);
        for (const id of controlIds) assert.ok(id in seen.edges, `${id}'s edge is checked`);
        for (const [part, ratio] of Object.entries(seen.texts)) assert.ok(ratio >= 4.5, `${part}'s text: contrast ${ratio}`);
        for (const [part, ratio] of Object.entries(seen.edges)) assert.ok(ratio >= 3, `${part}'s edge: contrast ${ratio}`);
        assert.ok(seen.stopIcon >= 3, `the stop icon: contrast ${seen.stopIcon}`);
        await closeBox(page);
        await page.close();
      }, { browsers: ["chromium"] });
  }
}

// Every rule of WCAG 2.0 to 2.2, A and AA, with axe's best practices: its
// default leaves out the target size that matters most on a phone.
const auditedTags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];
async function audit(page) {
  if (!await page.evaluate(() => "axe" in window)) await page.evaluate(axeSource);
  return (await page.evaluate((tags) => window.axe.run({ runOnly: { type: "tag", values: tags } }), auditedTags)).violations
    .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(" ")).join(", ")}`);
}

const auditSizes = [{ name: "the window's size", viewport: desktopViewport }, ...phones];
const auditSchemes = [{ name: "light", features: [] }, ...schemes.slice(0, 2)];
for (const { name: size, viewport } of auditSizes) {
  for (const { name: scheme, features } of auditSchemes) {
    test(`axe-core finds no violation at ${size} in ${scheme}: at load, after VALIDER, with the error box and the about box open`,
      async ({ browser, url }) => {
        const page = await openSettled(browser, url, viewport);
        if (features.length > 0) await emulate(page, features);
        assert.deepEqual(await audit(page), [], "at load");
        await page.click("#Button2");
        await page.waitForFunction(() => document.getElementById("Edit9").value === "249,7");
        assert.deepEqual(await audit(page), [], "after VALIDER");
        await setField(page, "Edit4", "$");
        for (const button of ["#Button2", "#Button4"]) {
          await page.click(button);
          await openBox(page);
          assert.deepEqual(await audit(page), [], `with the box of ${button} open`);
          await closeBox(page);
        }
        await page.close();
      }, features.length > 0 ? { browsers: ["chromium"] } : {});
  }
}

registerHostConditions(`on ${phones[0].name}`, phones[0].viewport);

await runSuite();
