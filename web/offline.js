// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the edition for use without a network: the service worker (sw.js)
// registered once `after` settles, so that filling the offline cache does not
// slow the first visit.
export function keepForOffline(after) {
  if ("serviceWorker" in navigator) after.then(() => navigator.serviceWorker.register("sw.js"));
}
