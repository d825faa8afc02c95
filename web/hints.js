// SPDX-License-Identifier: GPL-3.0-or-later
// Hints, timed as the window times them: drawn once the pointer has rested
// HintWakeUpMs on a control, for HintShowMs. Moving straight on to another
// hinted control while one shows brings its hint at once; the form's
// background, a control without a hint, the pointer leaving the page, and any
// key, click or wheel turn hide it at once. A hint that has hidden otherwise
// comes back after the next move and rest.
import { form } from "design-controls";

const HintWakeUpMs = Number(form.dataset.hintWakeUpMs);
const HintShowMs = Number(form.dataset.hintShowMs);
const hint = document.getElementById("Hint");

let wakeTimer = 0;
let hideTimer = 0;
let hinted = null;  // the hinted control the pointer is on
let pointer = { x: 0, y: 0 };

function hideHint() {
  clearTimeout(hideTimer);
  hint.hidden = true;
}

function showHint() {
  // As on the desktop, no hint over a window that is not the active one.
  if (!document.hasFocus()) return;
  hint.textContent = hinted.dataset.hint;
  hint.style.left = `${pointer.x}px`;
  hint.style.top = `${pointer.y + 20}px`;
  hint.hidden = false;
  // Kept inside the page, as a tooltip stays on the screen.
  const overflow = hint.getBoundingClientRect().right - document.documentElement.clientWidth;
  if (overflow > 0) hint.style.left = `${Math.max(0, pointer.x - overflow)}px`;
  clearTimeout(hideTimer);
  hideTimer = setTimeout(hideHint, HintShowMs);
}

// The pointer entering or moving over an element, without a button held: the
// hint is that of the nearest element that has one.
function pointerAt(event) {
  if (event.buttons !== 0) return;
  const control = event.target.closest("[data-hint]");
  const moved = control !== hinted || event.clientX !== pointer.x || event.clientY !== pointer.y;
  pointer = { x: event.clientX, y: event.clientY };
  if (control !== hinted) {
    hinted = control;
    if (!hint.hidden) {
      if (control) showHint();
      else hideHint();
      return;
    }
  }
  if (!control) {
    clearTimeout(wakeTimer);
  } else if (moved && hint.hidden) {
    clearTimeout(wakeTimer);
    wakeTimer = setTimeout(showHint, HintWakeUpMs);
  }
}

// Until the pointer moves again, no hint.
function forgetHint() {
  clearTimeout(wakeTimer);
  hideHint();
  hinted = null;
}

export function watchHints() {
  for (const type of ["pointerover", "pointermove"]) document.addEventListener(type, pointerAt);
  for (const type of ["keydown", "pointerdown", "wheel"]) addEventListener(type, forgetHint, true);
  document.documentElement.addEventListener("pointerleave", forgetHint);
  // As on the desktop, the focus moving, or the window losing it, hides the
  // hint; the next move and rest bring it back.
  for (const type of ["focus", "blur"]) addEventListener(type, hideHint, true);
}
