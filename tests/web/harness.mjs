// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser suites share: a page opened on the edition and
// watched for errors, the fields and boxes read back, and a runner that gives
// each test a fresh page in one browser. No page may log an error to the
// console or see a request fail.
// A suite file registers its tests with `test` and ends with `await runSuite()`;
// it is run as: node <suite> <site folder> <chromium|firefox|webkit> [part of a test's name]
import { startServer } from "./static_server.mjs";
import { launchBrowser } from "./browsers.mjs";

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const problems = [];
export function watch(page) {
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`failed request: ${request.url()}`));
  page.on("response", (response) => {
    if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
  });
}

export const desktopViewport = { width: 800, height: 650 };

// started: whether to wait for the page's script to have started; before, if
// given, is called with the page before it goes to url.
export async function openPage(browser, url, viewport = desktopViewport, { started = true, before } = {}) {
  const page = await browser.newPage();
  watch(page);
  // What the page's Content-Security-Policy refuses is an error, in any browser.
  await page.evaluateOnNewDocument(() => {
    addEventListener("securitypolicyviolation", (event) =>
      console.error(`refused by the Content-Security-Policy: ${event.violatedDirective} ${event.blockedURI}`));
  });
  await page.setViewport(viewport);
  await before?.(page);
  await page.goto(url);
  if (started) await page.waitForSelector("html[data-ready]");
  return page;
}

export const value = (page, id) => page.$eval(`#${id}`, (element) => element.value);
export const logText = (page) => page.$eval("#Memo1", (log) => log.textContent);
export const logLines = async (page) => (await logText(page)).split("\n");
export const setField = (page, id, text) =>
  page.$eval(`#${id}`, (element, typed) => { element.value = typed; }, text);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");

// The open box's caption, text, buttons and whether it carries the stop icon.
export async function openBox(page) {
  await page.waitForSelector("#MessageBox[open]");
  return page.$eval("#MessageBox", (box) => ({
    caption: box.querySelector(".caption").textContent,
    text: box.querySelector("#MessageText").textContent,
    buttons: Array.from(box.querySelectorAll("button"), (button) => button.textContent),
    stopIcon: getComputedStyle(box.querySelector(".stop-icon")).display !== "none",
    modal: box.matches(":modal"),
  }));
}

// Returns once the page has taken the box's close event: what a command did
// after the box is shown by then, not merely the box gone.
export async function closeBox(page, key) {
  await page.evaluate(() => {
    window.boxClosedForTest = new Promise((resolve) =>
      document.getElementById("MessageBox").addEventListener("close", resolve, { once: true }));
  });
  if (key) await page.keyboard.press(key);
  else await page.click("#MessageBox button");
  await page.evaluate(() => window.boxClosedForTest.then(() => undefined));
}

const tests = [];
// options.language: the browser's preferred language (default "fr");
// options.browsers: the browsers the test runs in, where one lacks what it needs.
export const test = (name, run, options = {}) => tests.push({ name, run, ...options });

// Runs the registered tests; each gets { browser, browserName, page, url,
// server, tolerate }: tolerate(pattern) lets through, for the rest of the
// test, each problem whose text matches pattern, as one the test provokes.
export async function runSuite() {
  const [site, browserName, only = ""] = process.argv.slice(2);
  let failures = 0;
  const browsers = {};
  let server = await startServer(site);
  const { port, url } = server;
  const serverControl = {
    site,
    stop: () => server.stop(),
    restart: async () => { server = await startServer(site, {}, port); },
  };
  try {
    for (const { name, run, language = "fr", browsers: runsIn } of tests) {
      if (!name.includes(only)) continue;
      if (runsIn && !runsIn.includes(browserName)) {
        console.log(`skip ${name} (not in ${browserName})`);
        continue;
      }
      browsers[language] ??= await launchBrowser(browserName, language);
      const { browser } = browsers[language];
      const page = await openPage(browser, url);
      const before = problems.length;
      const tolerated = [];
      const tolerate = (pattern) => tolerated.push(pattern);
      try {
        await run({ browser, browserName, page, url, server: serverControl, tolerate });
        // WebKit's page hands its events over with its scripts' results: the last of them now.
        await page.takeEvents?.();
        const unexpected = problems.slice(before).filter((problem) => !tolerated.some((pattern) => pattern.test(problem)));
        if (unexpected.length > 0) throw new Error(unexpected.join("\n"));
        console.log(`ok   ${name}`);
      } catch (error) {
        ++failures;
        console.log(`FAIL ${name}\n${error.stack ?? error}`);
      } finally {
        if (!page.isClosed()) await page.close();
      }
    }
  } finally {
    for (const { close } of Object.values(browsers)) await close();
    await server.stop();
  }
  console.log(failures === 0 ? `all passed in ${browserName}` : `${failures} failed in ${browserName}`);
  process.exitCode = failures === 0 ? 0 : 1;
}
