// SPDX-License-Identifier: GPL-3.0-or-later
// The logs the tests expect, as the page's tests read them: the files of this
// folder, which the C++ tests get compiled in and the Windows program's test
// reads too.
import { readFile } from "node:fs/promises";

// The lines of tests/golden/<name>.txt, each ended by "\n" (golden_text.cmake
// accepts no other file).
export async function goldenLines(name) {
  const text = await readFile(new URL(`${name}.txt`, import.meta.url), "utf8");
  return text.slice(0, -1).split("\n");
}
