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
import { Button, By, Key, Origin } from "selenium-webdriver";

// The keys the suites press, by puppeteer's names; any other key is its text.
const keyCodes = {
  Backspace: Key.BACK_SPACE, Tab: Key.TAB, Enter: Key.ENTER, Shift: Key.SHIFT, Control: Key.CONTROL,
  Escape: Key.ESCAPE, End: Key.END,
};
const keyCode = (key) => keyCodes[key] ?? key;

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

  down(key) {
    return this.page.perform((actions) => actions.keyDown(keyCode(key)));
  }

  up(key) {
    return this.page.perform((actions) => actions.keyUp(keyCode(key)));
  }

  press(key) {
    return this.page.perform((actions) => actions.sendKeys(keyCode(key)));
  }

  type(text) {
    return this.page.perform((actions) => actions.sendKeys(text));
  }
}

class Mouse {
  constructor(page) {
    this.page = page;
    this.at = [0, 0];
  }

  move(x, y) {
    this.at = [Math.round(x), Math.round(y)];
    const [atX, atY] = this.at;
    return this.page.perform((actions) => actions.move({ x: atX, y: atY, origin: Origin.VIEWPORT, duration: 0 }));
  }

  down() {
    return this.page.perform((actions) => actions.press(Button.LEFT));
  }

  up() {
    return this.page.perform((actions) => actions.release(Button.LEFT));
  }

  wheel({ deltaX = 0, deltaY = 0 }) {
    const [x, y] = this.at;
    return this.page.perform((actions) => actions.scroll(x, y, deltaX, deltaY, Origin.VIEWPORT));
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

  // Runs `act` with the driver, its commands going to this page's window.
  command(act) {
    return this.browser.command(this.handle, act);
  }

  // Performs the actions that `build` adds to the driver's empty sequence.
  perform(build) {
    return this.command((driver) => build(driver.actions()).perform());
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
    const { defined, value, watched } = await this.command((driver) =>
      driver.executeScript(callAndTakeEvents(source), ...args));
    this.handWatched(watched);
    return defined ? value : undefined;
  }

  async evaluate(code, ...args) {
    if (typeof code === "function") return this.call(code.toString(), args);
    await this.command((driver) => driver.executeScript(code));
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
    await this.browser.driver.wait(() => this.evaluate(pageFunction, ...args), timeout, `waited for ${pageFunction}`, polling);
  }

  waitForSelector(selector, options) {
    return this.waitForFunction((selector) => document.querySelector(selector) !== null, options, selector);
  }

  async evaluateOnNewDocument(pageFunction, ...args) {
    this.newDocumentScripts.push([pageFunction.toString(), args]);
  }

  async navigated(navigate) {
    await this.takeEvents();
    await this.command(navigate);
    for (const [source, args] of this.newDocumentScripts) await this.call(source, args);
  }

  goto(url) {
    return this.navigated((driver) => driver.get(url));
  }

  reload() {
    return this.navigated((driver) => driver.navigate().refresh());
  }

  title() {
    return this.command((driver) => driver.getTitle());
  }

  async setViewport({ width, height }) {
    await this.command((driver) => driver.manage().window().setRect({ width, height }));
    // The display may resize the window after the command has returned.
    await this.waitForFunction((width, height) => innerWidth === width && innerHeight === height,
      { timeout: 5000 }, width, height);
  }

  click(selector) {
    return this.command((driver) => driver.findElement(By.css(selector)).click());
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
    return this.command(() => undefined);
  }

  isClosed() {
    return this.closed;
  }

  async close() {
    await this.takeEvents();
    await this.command((driver) => driver.close());
    this.browser.forget(this.handle);
    this.closed = true;
  }
}
