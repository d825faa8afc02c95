// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the edition for use without a network: the service worker (sw.js)
// registered once `after` settles, so that filling the offline cache does not
// slow the first visit.
//
// On a first visit the page first leaves the worker its copy of the file it
// fetched itself (`fetched`: a promise of [address, unread answer]): a worker
// with no HTTP cache of its own, as in WebKit's private windows, would
// otherwise fetch it a second time. The worker takes it from any cache,
// and drops every cache but its own once it runs.
const PageCopies = "masse-molaire-page-copies";

async function leaveCopies(fetched) {
  const copies = await caches.open(PageCopies);
  const [address, answer] = await fetched;
  await copies.put(address, answer);
}

export function keepForOffline(after, fetched) {
  if (!("serviceWorker" in navigator)) return;
  const firstVisit = !navigator.serviceWorker.controller && "caches" in window;
  after
    .then(() => (firstVisit ? leaveCopies(fetched).catch(() => undefined) : undefined))
    .then(() => navigator.serviceWorker.register("sw.js"));
}
