// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the calculation beside the page rather than before it: the page shows
// and takes typing at once, and a command asked for before the calculation is
// there waits for it.
//
// `prepare` readies the calculation before the page marks it loaded; the
// promise gives the calculation after that.
export function loadCalculation(prepare) {
  return import("./masse_molaire.js").then(({ default: load }) => load()).then((calculation) => {
    prepare(calculation);
    document.documentElement.dataset.calculationLoaded = "";
    return calculation;
  });
}
