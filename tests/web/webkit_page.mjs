// SPDX-License-Identifier: GPL-3.0-or-later
// The part of puppeteer's Page the suites use, for a window of a classic
// WebDriver session (webkit.mjs). What classic WebDriver has not is emulated:
// - Events ("console", "pageerror", "requestfailed", "request", "response"):
//   webkit_watch.mjs records them in the document from its start; they come
//   back with the result of every script the page runs, and before it
//   navigates or closes. A request or a response is known only by its URL,
//   once loaded: it cannot be held, and a response's status is null.
// - evaluateOnNewDocument: the script runs once the page has loaded, not
//   before the page's own (webkit_watch.mjs alone runs before them).
// - setViewport: the window takes the size, the view being all of it; the
//   scale factor, touch and a phone's viewport rules are not emulated, and
//   tap() is a click of the mouse: WebKitGTK's WebDriver has no touch input.
// - evaluate(string): the text runs as a function's body, its value unreturned.

const elementKey = "element-6066-11e4-a52e-4f735466cecf";
// WebDriver's codes for the keys the suites press; any other key is its text.
const keyCodes = {
  Backspace: "\uE003", Tab: "\uE004", Enter: "\uE007", Shift: "\uE008", Control: "\uE009", Escape: "\uE00C",
  End: "\uE010",
};
const keyCode = (key) => keyCodes[key] ?? key;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The body of a WebDriver script that calls `source`, a function's text, with
// the script's arguments and returns its awaited value, as JSON would carry
// it, with the events webkit_watch.mjs has recorded since they were last taken.
const callAndTakeEvents = (source) => `return (async (args) => {
  const value = await (${source})(...args);
  const watched = window.takeWatchedEvents?.() ?? { events: [], loads: [] };
  return { defined: value !== undefined, value: value === undefined ? null : JSON.parse(JSON.stringify(value)), watched };
})(Array.from(arguments));`;

class Keyboard {
  constructor(page) {
    this.page = page;
  }

  keys(actions) {
    return this.page.command("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
  }

  down(key) {
    return this.keys([{ type: "keyDown", value: keyCode(key) }]);
  }

  up(key) {
    return this.keys([{ type: "keyUp", value: keyCode(key) }]);
  }

  press(key) {
    return this.keys([{ type: "keyDown", value: keyCode(key) }, { type: "keyUp", value: keyCode(key) }]);
  }

  type(text) {
    return this.keys(Array.from(text).flatMap((character) =>
      [{ type: "keyDown", value: character }, { type: "keyUp", value: character }]));
  }
}

class Mouse {
  constructor(page) {
    this.page = page;
    this.at = [0, 0];
  }

  pointer(actions) {
    return this.page.command("POST", "/actions", {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions }],
    });
  }

  move(x, y) {
    this.at = [Math.round(x), Math.round(y)];
    return this.pointer([{ type: "pointerMove", x: this.at[0], y: this.at[1], origin: "viewport", duration: 0 }]);
  }

  down() {
    return this.pointer([{ type: "pointerDown", button: 0 }]);
  }

  up() {
    return this.pointer([{ type: "pointerUp", button: 0 }]);
  }

  wheel({ deltaX = 0, deltaY = 0 }) {
    const [x, y] = this.at;
    return this.page.command("POST", "/actions", {
      actions: [{ type: "wheel", id: "wheel", actions: [{ type: "scroll", x, y, deltaX, deltaY, origin: "viewport" }] }],
    });
  }
}

export class WebKitPage {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.listeners = {};
    this.newDocumentScripts = [];
    this.closed = false;
    this.keyboard = new Keyboard(this);
    this.mouse = new Mouse(this);
  }

  command(method, path, body) {
    return this.browser.command(this.handle, method, path, body);
  }

  on(type, listener) {
    (this.listeners[type] ??= []).push(listener);
  }

  hand(type, item) {
    for (const listener of this.listeners[type] ?? []) listener(item);
  }

  handWatched({ events, loads }) {
    for (const url of loads) {
      this.hand("request", { url: () => url });
      this.hand("response", { url: () => url, status: () => null });
    }
    for (const event of events) {
      if (event.type === "console") this.hand("console", { type: () => "error", text: () => event.text });
      else if (event.type === "pageerror") this.hand("pageerror", new Error(event.message));
      else this.hand("requestfailed", { url: () => event.url });
    }
  }

  // Calls `source`, a function's text, in the page with `args`.
  async call(source, args) {
    const { defined, value, watched } = await this.command("POST", "/execute/sync", { script: callAndTakeEvents(source), args });
    this.handWatched(watched);
    return defined ? value : undefined;
  }

  async evaluate(code, ...args) {
    if (typeof code === "function") return this.call(code.toString(), args);
    await this.command("POST", "/execute/sync", { script: code, args: [] });
    return undefined;
  }

  // What webkit_watch.mjs has recorded and not yet handed over.
  takeEvents() {
    return this.call("() => undefined", []);
  }

  $eval(selector, pageFunction, ...args) {
    return this.call(`(selector, ...args) => {
      const element = document.querySelector(selector);
      if (element === null) throw new Error("no element matches " + selector);
      return (${pageFunction})(element, ...args);
    }`, [selector, ...args]);
  }

  $$eval(selector, pageFunction, ...args) {
    return this.call(`(selector, ...args) => (${pageFunction})(Array.from(document.querySelectorAll(selector)), ...args)`,
      [selector, ...args]);
  }

  // An element handle offering only its box, or null.
  async $(selector) {
    const box = () => this.$eval(selector, (element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    });
    return await this.evaluate((selector) => document.querySelector(selector) !== null, selector)
      ? { boundingBox: box } : null;
  }

  async waitForFunction(pageFunction, { polling = 100, timeout = 30_000 } = {}, ...args) {
    const until = Date.now() + timeout;
    while (!await this.evaluate(pageFunction, ...args)) {
      if (Date.now() > until) throw new Error(`waited ${timeout} ms for ${pageFunction}`);
      await sleep(polling);
    }
  }

  waitForSelector(selector, options) {
    return this.waitForFunction((selector) => document.querySelector(selector) !== null, options, selector);
  }

  async evaluateOnNewDocument(pageFunction, ...args) {
    this.newDocumentScripts.push([pageFunction.toString(), args]);
  }

  async navigated(path, body) {
    await this.takeEvents();
    await this.command("POST", path, body);
    for (const [source, args] of this.newDocumentScripts) await this.call(source, args);
  }

  goto(url) {
    return this.navigated("/url", { url });
  }

  reload() {
    return this.navigated("/refresh", {});
  }

  title() {
    return this.command("GET", "/title");
  }

  async setViewport({ width, height }) {
    await this.command("POST", "/window/rect", { width, height });
    // The display may resize the window after the command has returned.
    await this.waitForFunction((width, height) => innerWidth === width && innerHeight === height,
      { timeout: 5000 }, width, height);
  }

  async click(selector) {
    const element = await this.command("POST", "/element", { using: "css selector", value: selector });
    await this.command("POST", `/element/${element[elementKey]}/click`, {});
  }

  tap(selector) {
    return this.click(selector);
  }

  focus(selector) {
    return this.$eval(selector, (element) => element.focus());
  }

  // Every window draws and runs its timers, in front or not: only the
  // commands' window changes.
  bringToFront() {
    return this.command("GET", "/window");
  }

  isClosed() {
    return this.closed;
  }

  async close() {
    await this.takeEvents();
    await this.command("DELETE", "/window");
    this.browser.forget(this.handle);
    this.closed = true;
  }
}
