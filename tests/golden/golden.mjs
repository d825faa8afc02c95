// SPDX-License-Identifier: GPL-3.0-or-later
// The logs the tests expect, as the page's tests read them: the files of this
// folder, which the C++ tests get compiled in and the Windows program's test
// reads too.
import { readFile } from "node:fs/promises";
import { fileURLToPath } from "node:url";

// The lines of tests/golden/<name>.txt. Each ends in "\n", the last one too:
// a file cut short or emptied stops the test, named, rather than passing for
// a shorter log.
export async function goldenLines(name) {
  const file = new URL(`${name}.txt`, import.meta.url);
  const text = await readFile(file, "utf8");
  if (!text.endsWith("\n")) throw new Error(`${fileURLToPath(file)}: empty, or its last line has lost its line break`);
  return text.slice(0, -1).split("\n");
}
