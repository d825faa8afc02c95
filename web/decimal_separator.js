// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the calculation the decimal separator that the browser's preferred
// language writes, and a new one whenever the preferred languages change.
function readDecimalSeparator(calculation) {
  const decimal = new Intl.NumberFormat(navigator.languages).formatToParts(0.5).find((part) => part.type === "decimal");
  calculation.setDecimalSeparator(decimal ? decimal.value : ".");
}

export function followDecimalSeparator(calculation) {
  readDecimalSeparator(calculation);
  addEventListener("languagechange", () => readDecimalSeparator(calculation));
}
