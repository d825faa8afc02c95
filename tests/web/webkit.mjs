// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, the engine of every iPhone and iPad browser, driven through
// Debian's WebKitWebDriver (classic WebDriver, spoken by selenium-webdriver)
// in webkit_host.py's bare window on the X display the test runs on.
// Puppeteer cannot drive WebKit: webkit_page.mjs offers the part of its Page
// that the suites use.
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { WebDriver } from "selenium-webdriver";
import { Executor, HttpClient } from "selenium-webdriver/http/index.js";
import { DriverService } from "selenium-webdriver/remote/index.js";
import { WebKitPage } from "./webkit_page.mjs";
import { watchDocument } from "./webkit_watch.mjs";

const driverPath = process.env.WEBKIT_WEBDRIVER ?? "/usr/bin/WebKitWebDriver";
const here = (name) => fileURLToPath(new URL(name, import.meta.url));

// A session of a WebKitWebDriver of its own, on a free port of 127.0.0.1
// only; quitting the session stops the driver.
function startSession(capabilities) {
  const service = new DriverService.Builder(driverPath)
    .setHostname("127.0.0.1").addArguments("--host=127.0.0.1")
    .setStdio(["ignore", "ignore", "inherit"])
    .build();
  const executor = new Executor(service.start().then((url) => new HttpClient(url)));
  return WebDriver.createSession(executor, capabilities, () => service.kill());
}

// One WebDriver session: one browser process, its windows and their pages.
// The session's first window stays open, blank, as a browser's first tab
// does: closing its last window would end the session.
class WebKitBrowser {
  constructor(language, driver, firstWindow) {
    this.language = language;
    this.driver = driver;
    this.firstWindow = firstWindow;
    this.window = firstWindow;
    this.queue = Promise.resolve();
  }

  // Runs `act` with the driver once its commands go to the window `handle`:
  // the session has one current window, which the commands of two pages must
  // not change under each other.
  command(handle, act) {
    const run = async () => {
      if (handle !== this.window) {
        await this.driver.switchTo().window(handle);
        this.window = handle;
      }
      return act(this.driver);
    };
    const result = this.queue.then(run);
    this.queue = result.catch(() => undefined);
    return result;
  }

  forget(handle) {
    if (this.window === handle) this.window = null;
  }

  // A private window, of a browser of its own: a session has only one profile.
  async createBrowserContext() {
    const { browser, close } = await launchWebKit(this.language, { private: true });
    return { newPage: () => browser.newPage(), close };
  }

  async newPage() {
    // Opened from a window that is sure to be open.
    const handle = await this.command(this.firstWindow, async (driver) => {
      await driver.switchTo().newWindow("window");
      this.window = await driver.getWindowHandle();
      // A page's mouse starts afresh, as in puppeteer: the session's keeps its
      // place, and a move to that place would reach the new page as no move.
      await driver.actions().clear();
      return this.window;
    });
    return new WebKitPage(this, handle);
  }
}

// Like launchBrowser in browsers.mjs: { browser, close }. The page's preferred
// language is `language`; the display is $DISPLAY's. A private browser keeps
// nothing on disk.
export async function launchWebKit(language, { private: inPrivate = false } = {}) {
  if (!process.env.DISPLAY) throw new Error("WebKitGTK draws on an X display: run under scripts/with-xvfb");
  const profile = await mkdtemp(join(tmpdir(), "masse-molaire-webkit-"));
  const startScript = join(profile, "watch.js");
  await writeFile(startScript, `(${watchDocument})();\n`);
  const driver = startSession({
    "webkitgtk:browserOptions": {
      binary: here("webkit_host.py"),
      args: ["--automation", `--language=${language}`, `--profile=${profile}`,
        `--start-script=${startScript}`, ...(inPrivate ? ["--private"] : [])],
    },
    // A script waits as long as the test does, as in puppeteer.
    timeouts: { script: 120_000 },
  });
  const close = async () => {
    await driver.quit().catch(() => undefined);
    await rm(profile, { recursive: true, force: true });
  };
  try {
    return { browser: new WebKitBrowser(language, driver, await driver.getWindowHandle()), close };
  } catch (error) {
    await close();
    throw error;
  }
}
