// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the calculation beside the page rather than before it: the page shows
// and takes typing at once, and a command asked for before the calculation is
// there waits for it. A load that fails ends in a LoadFailure that says why
// (load_failure.js); the next command asked for loads it again, so that a
// network back again needs no reload of the page, which would lose what the
// pupil typed.
//
// Both files are named as the page names them, with their versions: the glue
// as the page preloads it, so that its first import takes the preloaded
// module, and the WebAssembly as the page's script element gives it. The
// WebAssembly is fetched here, once, and given to the glue, which would
// otherwise fetch it itself.
import { LoadFailure, fileName } from "./load_failure.js";

const glue = document.querySelector('link[rel="modulepreload"]').href;
const code = new URL(document.querySelector("script[data-calculation]").dataset.calculation, document.baseURI).href;
// The smallest WebAssembly module: one that a host's policy refuses as it
// refuses every module.
const emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

async function fetchFile(address, options) {
  let response;
  try {
    response = await fetch(address, options);
  } catch {
    throw new LoadFailure("network", fileName(address));
  }
  if (!response.ok) throw new LoadFailure("status", fileName(address), response.status);
  return response;
}

// A failed import says nothing of why: the glue is asked for once more to
// learn it. A host may answer a missing file with a page of its own.
async function importFailure(address, error) {
  const response = await fetchFile(address, { cache: "no-cache" });
  const type = (response.headers.get("Content-Type") ?? "").split(";")[0].trim();
  if (!/^(text|application)\/(x-)?(javascript|ecmascript)$/i.test(type)) {
    throw new LoadFailure("type", fileName(address), type || "inconnu");
  }
  throw new LoadFailure("unexpected", fileName(address), error.message);
}

function instanceFailure(bytes, error) {
  try {
    new WebAssembly.Module(emptyModule);
  } catch {
    return new LoadFailure("policy");
  }
  if (!WebAssembly.validate(bytes)) return new LoadFailure("damaged", fileName(code));
  return new LoadFailure("unexpected", fileName(code), error.message);
}

// One load of both files. A load after a failed one asks the host again
// rather than any cache, and imports the glue under an address of its own: a
// browser keeps a failed import's address failed for the page's life.
function loadOnce(prepare, again) {
  if (typeof WebAssembly !== "object") return { calculation: Promise.reject(new LoadFailure("unsupported")) };
  const answer = fetchFile(code, again ? { cache: "no-cache" } : undefined);
  const bytes = answer.then((response) => response.clone().arrayBuffer());
  // Settled by the calculation's own outcome when the glue fails first.
  bytes.catch(() => undefined);
  // The glue waits for the instance it is handed and has no way to hear
  // of a failure: that comes through here.
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  const instantiateWasm = (imports, receive) => {
    bytes.then((buffer) => WebAssembly.instantiate(buffer, imports).then(({ instance }) => receive(instance),
      (error) => failed(instanceFailure(buffer, error))), failed);
    return {};
  };
  const address = again ? `${glue}${glue.includes("?") ? "&" : "?"}again=${Date.now()}` : glue;
  const calculation = import(address)
    .catch((error) => importFailure(address, error))
    .then(({ default: load }) => Promise.race([load({ instantiateWasm }), failure]))
    .then((loaded) => {
      prepare(loaded);
      document.documentElement.dataset.calculationLoaded = "";
      return loaded;
    })
    .catch((error) => {
      throw error instanceof LoadFailure ? error : new LoadFailure("unexpected", "", error?.message ?? String(error));
    });
  return { calculation, fetched: answer.then((response) => [code, response]) };
}

// `prepare` readies the calculation before it is given out. `calculation()`
// gives it: loaded, loading, or loading again after a failure. `loaded`
// settles with the first load that succeeds, with the WebAssembly's address
// and an unread copy of its answer, for the offline copy (offline.js).
// The document's root carries data-calculation-loaded once it has loaded.
export function calculationLoader(prepare) {
  let current = null;
  let attempts = 0;
  let succeeded;
  const loaded = new Promise((resolve) => { succeeded = resolve; });
  const start = () => {
    const { calculation, fetched } = loadOnce(prepare, attempts++ > 0);
    current = calculation;
    calculation.then(() => succeeded(fetched), () => {
      current = null;
    });
  };
  start();
  return {
    calculation: () => {
      if (current === null) start();
      return current;
    },
    loaded,
  };
}
