// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps each label's and button's caption within its design width.
//
// Stand-in fonts run wider than the design ones, by as much as each browser
// measures them, and a device may have none of the design faces: a caption
// that would reach past its design width (a label into the next control, a
// button's past its edge) gets the largest size at which it does not. A
// narrow screen's layout wraps captions instead, at their full size.
import { narrowScreen } from "./narrow_screen.js";
import { form } from "design-controls";

// The width a caption may take: a label's design width, a button's inside its
// border and padding.
function room(element) {
  const style = getComputedStyle(element);
  if (element.matches(".label")) return parseFloat(style.getPropertyValue("--width"));
  return element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
}

function captionWidth(element) {
  const range = document.createRange();
  range.selectNodeContents(element);
  return range.getBoundingClientRect().width;
}

// The search starts at the size in proportion to the overflow, which text
// width nearly is, and moves a pixel at a time; all captions are sized, then
// all measured, so that each step costs the page one layout, not one per
// caption.
function fitCaptions() {
  const captions = Array.from(form.querySelectorAll(":scope > .label, :scope > button"));
  for (const caption of captions) caption.style.fontSize = "";
  if (narrowScreen.matches) return;
  const overflowing = [];
  for (const caption of captions) {
    const width = room(caption);
    const design = parseFloat(getComputedStyle(caption).fontSize);
    const natural = captionWidth(caption);
    // Sizes up to `fits` are known to fit, sizes from `tooWide` on are not.
    if (natural > width) overflowing.push({ caption, width, fits: 0, tooWide: design, next: Math.floor((design * width) / natural) });
  }
  for (let open = overflowing; open.length > 0; open = open.filter((entry) => entry.tooWide - entry.fits > 1)) {
    for (const entry of open) {
      entry.next = Math.min(Math.max(entry.next, entry.fits + 1), entry.tooWide - 1);
      entry.caption.style.fontSize = `${entry.next}px`;
    }
    for (const entry of open) {
      if (captionWidth(entry.caption) <= entry.width) entry.fits = entry.next++;
      else entry.tooWide = entry.next--;
    }
  }
  for (const { caption, fits } of overflowing) caption.style.fontSize = `${Math.max(fits, 1)}px`;
}

// Once the page's fonts are there, whose widths the fit depends on, and again
// whenever the layout switches between the window's and the narrow screen's.
export function keepCaptionsFitted() {
  document.fonts.ready.then(fitCaptions);
  narrowScreen.addEventListener("change", fitCaptions);
}
