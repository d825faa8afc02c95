// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the calculation beside the page rather than before it: the page shows
// and takes typing at once, and a command asked for before the calculation is
// there waits for it.
//
// Both files are named as the page names them, with their versions: the glue
// as the page preloads it, so that its import takes the preloaded module, and
// the WebAssembly as the page's script element gives it. The WebAssembly is
// fetched here, once, and given to the glue, which would otherwise fetch it
// itself.
//
// `prepare` readies the calculation before the page marks it loaded;
// `calculation` gives the calculation after that, and `fetched` the
// WebAssembly's address and an unread copy of its answer, for the offline
// copy (offline.js).
const glue = document.querySelector('link[rel="modulepreload"]').href;
const code = new URL(document.querySelector("script[data-calculation]").dataset.calculation, document.baseURI).href;

export function loadCalculation(prepare) {
  const answer = fetch(code).then((response) => {
    if (!response.ok) throw new Error(`${code}: HTTP ${response.status}`);
    return response;
  });
  const bytes = answer.then((response) => response.clone().arrayBuffer());
  // The glue waits for the instance it is handed and has no way to hear
  // of a failure: that comes through here.
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  const instantiateWasm = (imports, receive) => {
    bytes.then((buffer) => WebAssembly.instantiate(buffer, imports)).then(({ instance }) => receive(instance), failed);
    return {};
  };
  const calculation = import(glue)
    .then(({ default: load }) => Promise.race([load({ instantiateWasm }), failure]))
    .then((loaded) => {
      prepare(loaded);
      document.documentElement.dataset.calculationLoaded = "";
      return loaded;
    });
  return { calculation, fetched: answer.then((response) => [code, response]) };
}
