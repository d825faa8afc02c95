// SPDX-License-Identifier: GPL-3.0-or-later
// One command at a time: a click that arrives while another command's box is
// still open is dropped, as the desktop drops input to a window behind a box.
let busy = false;

// The click handler that runs `run` as the one command running, or drops the
// click while another one is.
export function command(run) {
  return async () => {
    if (busy) return;
    busy = true;
    try {
      await run();
    } finally {
      busy = false;
    }
  };
}
