// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design, which both editions are built from: the page is
// checked against it, as the window's own tests check the window.
import { readFile } from "node:fs/promises";

export const design = JSON.parse(await readFile(new URL("../../design/window.json", import.meta.url), "utf8"));

// Every control by name, with the group box and the log apart.
export const layout = {
  controls: Object.fromEntries([
    ...design.labels.map((label) => [label.name, { ...label, parenthesisFont: label.font === "parenthesis" }]),
    ...design.buttons.map((button) => [button.name, button]),
    ...design.edits.map((edit) => [edit.name, edit]),
  ]),
  defaultFontPixels: design.fonts.defaultPixels,
  groupBox: design.groupBox,
  memo: design.memo,
  tabOrder: design.tabOrder,
};

// Control name → { name, description }; null stands for the default (the
// button's caption, the control's hint with its blanks simplified).
export const accessibleTexts = Object.fromEntries(
  [...design.edits, design.memo, ...design.buttons].map((control) => [control.name, {
    name: control.accessibleName ?? null,
    description: control.accessibleDescription ?? null,
  }]));
