// SPDX-License-Identifier: GPL-3.0-or-later
// The hint cases the window shares (tests/hints/cases.json), run on the page
// at the window's size, with the page's timers on a clock that moves only
// when a case lets time pass.
// Usage: node hint_test.mjs <site folder> <chromium|firefox|webkit> [part of a test's name]
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { runSuite, sleep, test } from "./harness.mjs";
import { design } from "./window_design.mjs";

const table = JSON.parse(await readFile(new URL("../hints/cases.json", import.meta.url), "utf8"));
const timings = { wakeUp: design.hintTimings.wakeUpMs, show: design.hintTimings.showMs };

// A time of the table in milliseconds: "wakeUp", "show" or a number, or two
// of them joined by + - * or /.
function milliseconds(time) {
  const match = time.match(/^(\w+)(?:([-+*/])(\w+))?$/);
  const operand = (word) => {
    const ms = timings[word] ?? (/^\d+$/.test(word) ? Number(word) : NaN);
    if (Number.isNaN(ms)) throw new Error(`not a time: ${time}`);
    return ms;
  };
  if (!match) throw new Error(`not a time: ${time}`);
  const first = operand(match[1]);
  if (!match[2]) return first;
  const second = operand(match[3]);
  return { "+": first + second, "-": first - second, "*": first * second, "/": first / second }[match[2]];
}

// setTimeout and clearTimeout, as the page's hints use them, on a clock that
// moves only by advanceClock(ms), ringing what falls due in turn.
function installClock() {
  const alarms = new Map();
  let now = 0;
  let lastId = 0;
  window.setTimeout = (ring, ms = 0) => {
    alarms.set(++lastId, { ring, due: now + ms });
    return lastId;
  };
  window.clearTimeout = (id) => alarms.delete(id);
  window.advanceClock = (ms) => {
    const until = now + ms;
    for (;;) {
      let next = null;
      for (const [id, alarm] of alarms) {
        if (alarm.due <= until && (next === null || alarm.due < next[1].due)) next = [id, alarm];
      }
      if (next === null) break;
      alarms.delete(next[0]);
      now = next[1].due;
      next[1].ring();
    }
    now = until;
  };
}

// Runs `action` and waits until the page has seen an event of one of `types`,
// at the point `at` if given, or at the root element for a leave: a browser
// may hand it to the page after the action returns.
async function andSeen(page, types, action, at = null) {
  await page.evaluate((types, at) => {
    window.arrival = new Promise((resolve) => {
      const seen = (event) => {
        if (event.type === "pointerleave" && event.target !== document.documentElement) return;
        if (at && (event.clientX !== at[0] || event.clientY !== at[1])) return;
        for (const type of types) removeEventListener(type, seen, true);
        resolve();
      };
      for (const type of types) addEventListener(type, seen, true);
    });
  }, types, at);
  await action();
  const late = sleep(5000).then(() => { throw new Error(`no ${types.join(" or ")} reached the page`); });
  await Promise.race([page.evaluate(() => window.arrival), late]);
}

class Pointer {
  constructor(page, browserName) {
    this.page = page;
    this.browserName = browserName;
    this.at = null;
    // Firefox still has the pointer where the test said it left the page.
    this.leftWhereItIs = false;
  }

  // A control's centre, or a named place of the form, in whole pixels.
  async pointOf(name) {
    const place = table.places[name];
    if (place) {
      const form = await this.page.$eval("#Form1", (element) => element.getBoundingClientRect().toJSON());
      return [Math.round(form.x + place.at[0]), Math.round(form.y + place.at[1])];
    }
    const box = await (await this.page.$(`#${name}`)).boundingBox();
    return [Math.round(box.x + box.width / 2), Math.round(box.y + box.height / 2)];
  }

  async moveTo([x, y]) {
    await andSeen(this.page, ["pointermove", "pointerover"], () => this.page.mouse.move(x, y), [x, y]);
    this.at = [x, y];
    this.leftWhereItIs = false;
  }

  async enter(name) {
    const target = await this.pointOf(name);
    if (!this.leftWhereItIs || String(target) !== String(this.at)) {
      await this.moveTo(target);
      return;
    }
    // Back where it left the page: no move, only the entering.
    await this.page.evaluate(([x, y]) => {
      document.elementFromPoint(x, y).dispatchEvent(
        new PointerEvent("pointerover", { bubbles: true, clientX: x, clientY: y, pointerType: "mouse", isPrimary: true }));
    }, target);
    this.leftWhereItIs = false;
  }

  async nudge(name) {
    const [x, y] = this.at;
    const target = [x + 1, y];
    if (!table.places[name]) {
      const on = await this.page.evaluate(([x, y], id) => document.elementFromPoint(x, y).closest(`#${id}`) !== null,
        target, name);
      assert.ok(on, `a nudge off ${name}`);
    }
    await this.moveTo(target);
  }

  async leave() {
    if (this.browserName === "chromium") {
      await andSeen(this.page, ["pointerleave"], () => this.page.mouse.move(-5, -5));
      this.at = [-5, -5];
    } else {
      // Firefox's WebDriver moves the pointer only within the page; what the
      // browser tells the page as the pointer leaves it comes from the test.
      await this.page.evaluate(([x, y]) => {
        const options = { clientX: x, clientY: y, pointerType: "mouse", isPrimary: true };
        let element = document.elementFromPoint(x, y);
        element.dispatchEvent(new PointerEvent("pointerout", { ...options, bubbles: true }));
        for (; element !== null; element = element.parentElement) {
          element.dispatchEvent(new PointerEvent("pointerleave", options));
        }
      }, this.at);
      this.leftWhereItIs = true;
    }
  }

  async input(kind) {
    const { page } = this;
    if (kind === "key") await andSeen(page, ["keydown"], () => page.keyboard.press("Shift"));
    else if (kind === "click") await andSeen(page, ["pointerdown"], async () => { await page.mouse.down(); await page.mouse.up(); });
    else if (kind === "wheel") await andSeen(page, ["wheel"], () => page.mouse.wheel({ deltaY: 120 }));
    else throw new Error(`no such input: ${kind}`);
  }
}

// The hint showing: the hinted control's name, or null.
const shownHint = (page) => page.evaluate(() => {
  const hint = document.getElementById("Hint");
  if (hint.hidden) return null;
  const owner = Array.from(document.querySelectorAll("[data-hint]")).find((control) => control.dataset.hint === hint.textContent);
  return owner ? owner.id : `a hint that no control has: ${hint.textContent}`;
});

async function take(step, pointer, page) {
  if ("enter" in step) await pointer.enter(step.enter);
  else if ("nudge" in step) await pointer.nudge(step.nudge);
  else if ("leave" in step) await pointer.leave();
  else if ("input" in step) await pointer.input(step.input);
  else if ("focus" in step) await page.$eval(`#${step.focus}`, (element) => element.focus());
  else if ("wait" in step) await page.evaluate((ms) => window.advanceClock(ms), milliseconds(step.wait));
  else throw new Error(`a step that does nothing: ${JSON.stringify(step)}`);
}

// Each case, or each of its runs with the values of `each` written in.
function* expanded(hintCase) {
  const [[variable, values] = [null, [null]]] = Object.entries(hintCase.each ?? {});
  for (const value of values) {
    const write = (text) => (typeof text === "string" && variable ? text.replaceAll(`$${variable}`, value) : text);
    const steps = hintCase.steps.map((step) => Object.fromEntries(Object.entries(step).map(([key, text]) => [key, write(text)])));
    yield { name: variable ? `${hintCase.name}: ${value}` : hintCase.name, steps };
  }
}

for (const hintCase of table.cases) {
  for (const { name, steps } of expanded(hintCase)) {
    test(name, async ({ page, browserName }) => {
      await page.evaluate(installClock);
      const pointer = new Pointer(page, browserName);
      for (const [i, step] of steps.entries()) {
        await take(step, pointer, page);
        if ("hint" in step) {
          assert.equal(await shownHint(page), step.hint, `after step ${i + 1}, ${JSON.stringify(step)}`);
        }
      }
    });
  }
}

await runSuite();
