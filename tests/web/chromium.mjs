// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, started for a test that needs no network beyond
// 127.0.0.1 and leaves nothing behind.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export async function launchChromium(language) {
  const profile = await mkdtemp(join(tmpdir(), "masse-molaire-chromium-"));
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
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args,
  });
  const close = async () => {
    await browser.close();
    await rm(profile, { recursive: true, force: true });
  };
  return { browser, close };
}
