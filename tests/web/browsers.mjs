// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium and Firefox ESR, headless, and WebKitGTK, started for a
// test that needs no network beyond 127.0.0.1 and leaves nothing behind.
// Puppeteer drives Chromium through its DevTools protocol and Firefox through
// WebDriver BiDi; webkit.mjs drives WebKit through classic WebDriver, with
// selenium-webdriver.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { launchWebKit } from "./webkit.mjs";

export const browserNames = ["chromium", "firefox", "webkit"];

function chromiumOptions(language, profile) {
  const args = [
    `--user-data-dir=${profile}`,
    `--lang=${language}`,
    // Headless Chromium takes the page's preferred languages from here, not from --lang.
    `--accept-lang=${language}`,
    "--disable-gpu",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return { browser: "chrome", executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args };
}

function firefoxOptions(language, profile) {
  return {
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    userDataDir: profile,
    extraPrefsFirefox: {
      "intl.accept_languages": language,
      "intl.locale.requested": language,
      // Nothing but the page's own server: no updates, telemetry or captive-portal probes.
      "network.captive-portal-service.enabled": false,
      "network.connectivity-service.enabled": false,
      "app.update.enabled": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "toolkit.telemetry.enabled": false,
      "browser.safebrowsing.update.enabled": false,
    },
  };
}

// name: one of browserNames.
export async function launchBrowser(name, language) {
  if (name === "webkit") return launchWebKit(language);
  const profile = await mkdtemp(join(tmpdir(), `masse-molaire-${name}-`));
  const options = name === "firefox" ? firefoxOptions(language, profile) : chromiumOptions(language, profile);
  const browser = await puppeteer.launch({ headless: true, ...options });
  const close = async () => {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

export const launchChromium = (language) => launchBrowser("chromium", language);
