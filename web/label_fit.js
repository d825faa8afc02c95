// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps each label of the form within its design width.
//
// Stand-in fonts run wider than the design ones: a label that would reach past
// its design width, into the next control, gets the largest size at which it
// does not. A narrow screen's layout wraps labels instead, at their full size.
import { narrowScreen } from "./narrow_screen.js";

// The search starts at the size in proportion to the overflow, which text
// width nearly is, and moves a pixel at a time; all labels are sized, then all
// measured, so that each step costs the page one layout, not one per label.
function fitLabels() {
  const labels = Array.from(document.querySelectorAll("#Form1 > .label"));
  for (const label of labels) label.style.fontSize = "";
  if (narrowScreen.matches) return;
  const overflowing = [];
  for (const label of labels) {
    const style = getComputedStyle(label);
    const width = parseFloat(style.getPropertyValue("--width"));
    const design = parseFloat(style.fontSize);
    const natural = label.offsetWidth;
    // Sizes up to `fits` are known to fit, sizes from `tooWide` on are not.
    if (natural > width) overflowing.push({ label, width, fits: 0, tooWide: design, next: Math.floor((design * width) / natural) });
  }
  for (let open = overflowing; open.length > 0; open = open.filter((entry) => entry.tooWide - entry.fits > 1)) {
    for (const entry of open) {
      entry.next = Math.min(Math.max(entry.next, entry.fits + 1), entry.tooWide - 1);
      entry.label.style.fontSize = `${entry.next}px`;
    }
    for (const entry of open) {
      if (entry.label.offsetWidth <= entry.width) entry.fits = entry.next++;
      else entry.tooWide = entry.next--;
    }
  }
  for (const { label, fits } of overflowing) label.style.fontSize = `${Math.max(fits, 1)}px`;
}

// Once the page's fonts are there, whose widths the fit depends on, and again
// whenever the layout switches between the window's and the narrow screen's.
export function keepLabelsFitted() {
  document.fonts.ready.then(fitLabels);
  narrowScreen.addEventListener("change", fitLabels);
}
