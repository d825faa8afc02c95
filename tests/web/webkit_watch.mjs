// SPDX-License-Identifier: GPL-3.0-or-later
// Run by webkit_host.py at the start of every document, before the page's own
// scripts (webkit.mjs hands it over): what puppeteer hears from Chromium and
// Firefox as events, recorded in the document for webkit_page.mjs to take with
// window.takeWatchedEvents().
// It records console.error calls, uncaught errors and rejections, refusals by
// the Content-Security-Policy (which WebKit itself reports only to its own
// console), elements whose resource failed to load, and every load the
// document's resource timing lists (the document's own first). It misses
// what the engine alone logs, what workers do, and the status of a response:
// WebKit's resource timing has none.
export function watchDocument() {
  const events = [];
  let loadsTaken = 0;
  const consoleError = console.error;
  console.error = (...parts) => {
    events.push({ type: "console", text: parts.map(String).join(" ") });
    consoleError.apply(console, parts);
  };
  addEventListener("error", (event) => {
    if (event instanceof ErrorEvent) events.push({ type: "pageerror", message: event.message });
    else events.push({ type: "requestfailed", url: event.target.currentSrc || event.target.src || event.target.href });
  }, true);
  addEventListener("unhandledrejection", (event) =>
    events.push({ type: "pageerror", message: String(event.reason?.message ?? event.reason) }));
  addEventListener("securitypolicyviolation", (event) => events.push({
    type: "console", text: `refused by the Content-Security-Policy: ${event.violatedDirective} ${event.blockedURI}`,
  }));
  Object.defineProperty(window, "takeWatchedEvents", {
    value: () => {
      const loads = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]
        .slice(loadsTaken).map((entry) => entry.name);
      loadsTaken += loads.length;
      return { events: events.splice(0), loads };
    },
  });
}
