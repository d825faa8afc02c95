// SPDX-License-Identifier: GPL-3.0-or-later
// Lighthouse's four scores for the web edition, with its mobile preset (a
// mid-range phone on a slow 4G network, simulated), in Debian's Chromium;
// the site served from 127.0.0.1 compressed, as a host would.
// Usage: node bench/lighthouse/audit.mjs <site folder>
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { startServer } from "../../tests/web/static_server.mjs";

const [site] = process.argv.slice(2);
const server = await startServer(site, {}, 0, () => {}, { gzip: true });
const profile = await mkdtemp(join(tmpdir(), "masse-molaire-lighthouse-"));
const chrome = await chromeLauncher.launch({
  chromePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  userDataDir: profile,
  chromeFlags: [
    "--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--lang=fr", "--accept-lang=fr",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
  ],
});
try {
  const { lhr } = await lighthouse(server.url, { port: chrome.port, logLevel: "error", output: "json" });
  const targets = { performance: 0.95, accessibility: 1, "best-practices": 1, seo: 0.9 };
  console.log(`== Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor} preset, ${lhr.userAgent.match(/Chrome\/[\d.]+/)?.[0]}`);
  for (const [id, target] of Object.entries(targets)) {
    const { title, score } = lhr.categories[id];
    console.log(`${title.padEnd(16)} ${String(Math.round(score * 100)).padStart(3)} (target ≥ ${target * 100}) ${score >= target ? "met" : "NOT MET"}`);
  }
  const metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"];
  console.log(metrics.map((id) => `${id} ${lhr.audits[id].displayValue}`).join(", "));
  const failing = Object.values(lhr.audits).filter((audit) => audit.score !== null && audit.score < 1
    && audit.scoreDisplayMode !== "informative" && audit.scoreDisplayMode !== "manual");
  for (const audit of failing) console.log(`  below full marks: ${audit.id} (${audit.score}) ${audit.displayValue ?? ""}`);
} finally {
  await chrome.kill();
  await server.stop();
  await rm(profile, { recursive: true, force: true });
}
