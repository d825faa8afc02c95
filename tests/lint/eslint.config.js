// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint's recommended rules on the web edition, its browser tests and the
// bill of materials' validator, run from the project's root by
// tests/lint/lint.py (paths below are from there).
import js from "@eslint/js";
import globals from "globals";

// The service worker is a template the build fills in: each @NAME@ becomes
// blanks of its length, which leaves a string a string and a list a list, and
// every finding on its line and column.
const templateBlanks = {
  preprocess: (text) => [text.replace(/@[A-Z_]+@/g, (name) => " ".repeat(name.length))],
  postprocess: (messages) => messages.flat(),
  supportsAutofix: false,
};

export default [
  js.configs.recommended,
  {
    files: ["web/**/*.js"],
    languageOptions: { globals: globals.browser },
  },
  {
    files: ["web/sw.js.in"],
    processor: templateBlanks,
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
  },
  {
    // Node drives the browsers; the functions it hands to page.evaluate run
    // in the page.
    files: ["tests/web/**/*.mjs"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ["tests/sbom/**/*.mjs"],
    languageOptions: { globals: globals.node },
  },
];
