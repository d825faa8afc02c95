// SPDX-License-Identifier: GPL-3.0-or-later
// WebKitGTK, the engine of every iPhone and iPad browser, driven through
// Debian's WebKitWebDriver (classic WebDriver, spoken with plain fetch) in
// webkit_host.py's bare window on the X display the test runs on. Puppeteer
// cannot drive WebKit: webkit_page.mjs offers the part of its Page that the
// suites use.
import { spawn } from "node:child_process";
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { WebKitPage } from "./webkit_page.mjs";
import { watchDocument } from "./webkit_watch.mjs";

const driverPath = process.env.WEBKIT_WEBDRIVER ?? "/usr/bin/WebKitWebDriver";
const here = (name) => fileURLToPath(new URL(name, import.meta.url));

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// One classic WebDriver command; what the server answers, or its error thrown.
async function send(base, method, path, body) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: { "Content-Type": "application/json; charset=utf-8" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const { value } = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
  return value;
}

async function startDriver() {
  const port = await freePort();
  const driver = spawn(driverPath, ["--host=127.0.0.1", `--port=${port}`], { stdio: ["ignore", "ignore", "inherit"] });
  const exited = new Promise((resolve) => driver.once("exit", resolve));
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 200; ++tries) {
    const ready = await send(base, "GET", "/status").then((status) => status.ready, () => false);
    if (ready) return { base, stop: async () => { driver.kill(); await exited; } };
    if (driver.exitCode !== null) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  driver.kill();
  throw new Error(`${driverPath} did not start`);
}

// One WebDriver session: one browser process, its windows and their pages.
// The session's first window stays open, blank, as a browser's first tab
// does: closing its last window would end the session.
class WebKitBrowser {
  constructor(language, base, firstWindow) {
    this.language = language;
    this.base = base;
    this.firstWindow = firstWindow;
    this.window = firstWindow;
    this.queue = Promise.resolve();
  }

  // A command to the window `handle`: the session has one current window,
  // which the commands of two pages must not change under each other.
  command(handle, method, path, body) {
    const run = async () => {
      if (handle !== this.window) {
        await send(this.base, "POST", "/window", { handle });
        this.window = handle;
      }
      return send(this.base, method, path, body);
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
    const { handle } = await this.command(this.firstWindow, "POST", "/window/new", { type: "window" });
    // A page's mouse starts afresh, as in puppeteer: the session's keeps its
    // place, and a move to that place would reach the new page as no move.
    await this.command(handle, "DELETE", "/actions");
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
  const driver = await startDriver();
  try {
    const { sessionId } = await send(driver.base, "POST", "/session", {
      capabilities: {
        alwaysMatch: {
          "webkitgtk:browserOptions": {
            binary: here("webkit_host.py"),
            args: ["--automation", `--language=${language}`, `--profile=${profile}`,
              `--start-script=${startScript}`, ...(inPrivate ? ["--private"] : [])],
          },
          // A script waits as long as the test does, as in puppeteer.
          timeouts: { script: 120_000 },
        },
      },
    });
    const base = `${driver.base}/session/${sessionId}`;
    const close = async () => {
      await send(base, "DELETE", "").catch(() => undefined);
      await driver.stop();
      await rm(profile, { recursive: true, force: true });
    };
    return { browser: new WebKitBrowser(language, base, await send(base, "GET", "/window")), close };
  } catch (error) {
    await driver.stop();
    await rm(profile, { recursive: true, force: true });
    throw error;
  }
}
