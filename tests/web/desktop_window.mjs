// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop window's layout and accessible texts, read from its sources, so
// that the page is checked against the window itself rather than a copy.
import { readFile } from "node:fs/promises";

const source = (path) => readFile(new URL(`../../${path}`, import.meta.url), "utf8");

// The C++ literals of one initialiser: strings unquoted, numbers as numbers,
// nullptr as null, other names as they are.
function literals(text) {
  return Array.from(text.matchAll(/"((?:[^"\\]|\\.)*)"|([\w:]+)/g), ([, string, word]) => {
    if (string !== undefined) return string;
    if (word === "nullptr") return null;
    return /^\d+$/.test(word) ? Number(word) : word;
  });
}

function box(name, header) {
  const match = header.match(new RegExp(`${name}\\{(\\d+), (\\d+), (\\d+), (\\d+)\\}`));
  const [left, top, width, height] = match.slice(1).map(Number);
  return { left, top, width, height };
}

function constant(name, header) {
  return literals(header.match(new RegExp(`${name}(?:\\[\\])? = ([^;]*);`))[1])[0];
}

export async function desktopLayout() {
  const header = await source("ui/window_layout.h");
  const controls = {};
  for (const [, name, left, top, width, height, rest] of header.matchAll(
    /^\s*\{(?:calc::Field::\w+, )?"(\w+)", \{(\d+), (\d+), (\d+), (\d+)\}, (.*)\},?$/gm)) {
    const control = { box: { left: +left, top: +top, width: +width, height: +height } };
    const values = literals(rest);
    if (name.startsWith("Label")) [control.caption, , control.fontPixels] = values;
    else if (name.startsWith("Button")) [control.caption] = values;
    else [control.fontPixels, control.text, control.hint] = values;
    controls[name] = control;
  }
  controls.Button2.hint = constant("Button2Hint", header);
  for (const name of Object.keys(controls)) {
    if (name.startsWith("Label")) {
      const family = header.match(new RegExp(`"${name}", [^\\n]*, (\\w+), \\d+\\}`))[1];
      controls[name].parenthesisFont = family === "ParenthesisFontFamily";
    }
  }
  return {
    controls,
    defaultFontPixels: constant("DefaultFontPixels", header),
    groupBox: { box: box("GroupBox1Box", header), caption: constant("GroupBox1Caption", header) },
    memo: {
      box: box("Memo1Box", header),
      fontPixels: constant("Memo1FontPixels", header),
      firstLine: constant("Memo1FirstLine", header),
    },
    tabOrder: literals(header.match(/TabOrder\[\] = \{([^}]*)\}/)[1]),
  };
}

// Control name → { name, description }; null stands for the desktop's default
// (the button's caption, the control's hint with its blanks simplified).
export async function accessibleTexts() {
  const code = await source("ui/accessibility.cpp");
  const texts = {};
  for (const [, control, rest] of code.matchAll(/\{"(\w+)",((?:\s*(?:nullptr|"[^"]*"),?){2})\}/g)) {
    const [name, description] = literals(rest);
    texts[control] = { name, description };
  }
  return texts;
}
