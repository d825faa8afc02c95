// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the edition for use without a network: the service worker (sw.js)
// registered once the calculation has loaded, so that filling the offline
// cache does not slow the first visit, and never for a page whose
// calculation could not load.
//
// On a first visit the page first leaves the worker its copy of the file it
// fetched itself (`loaded`: a promise of [address, unread answer]): a worker
// with no HTTP cache of its own, as in WebKit's private windows, would
// otherwise fetch it a second time. The worker takes it from any cache,
// and drops every cache but its own once it runs.
const PageCopies = "masse-molaire-page-copies";

async function leaveCopies(loaded) {
  const copies = await caches.open(PageCopies);
  const [address, answer] = await loaded;
  await copies.put(address, answer);
}

export function keepForOffline(loaded) {
  if (!("serviceWorker" in navigator)) return;
  const firstVisit = !navigator.serviceWorker.controller && "caches" in window;
  loaded
    .then(() => (firstVisit ? leaveCopies(loaded).catch(() => undefined) : undefined))
    .then(() => navigator.serviceWorker.register("sw.js"));
}
