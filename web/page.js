// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour on the page: the four commands, the message boxes,
// the hints and the decimal separator.
import { appendLogLine, clearLog } from "./log_view.js";
import { narrowScreen } from "./narrow_screen.js";
import "./phone_keys.js";

const byId = (id) => document.getElementById(id);
const HintWakeUpMs = Number(byId("Form1").dataset.hintWakeUpMs);
const HintShowMs = Number(byId("Form1").dataset.hintShowMs);

const fieldIds = Array.from({ length: 12 }, (_, i) => `Edit${i + 1}`);
const memo = byId("Memo1");
const box = byId("MessageBox");
const hint = byId("Hint");

// Stand-in fonts run wider than the design ones: a label that would reach past
// its design width, into the next control, gets the largest size at which it
// does not. A narrow screen's layout wraps labels instead, at their full size.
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
document.fonts.ready.then(fitLabels);
narrowScreen.addEventListener("change", fitLabels);

// Modal, as on the desktop: the rest of the page takes no input until OK.
function showBox(text, isError) {
  byId("MessageText").textContent = text;
  box.classList.toggle("error", isError);
  box.showModal();
  return new Promise((resolve) => box.addEventListener("close", resolve, { once: true }));
}

// What a command did, applied in the order it did it; each box is waited for
// before what came after it is shown.
async function playBack(calculation, steps) {
  const { SetFieldText, ClearLog, AppendLogLine, ShowMessage, ShowErrorReport } = calculation.StepKind;
  for (const step of steps) {
    switch (step.kind) {
      case SetFieldText: byId(step.field).value = step.text; break;
      case ClearLog: clearLog(memo); break;
      case AppendLogLine: appendLogLine(memo, step.text); break;
      case ShowMessage: await showBox(step.text, false); break;
      case ShowErrorReport: await showBox(step.text, true); break;
      // A step this page cannot show is a fault, for the console rather than for a box.
      default: throw new Error(`playBack: unknown step kind ${step.kind?.value ?? step.kind}`);
    }
  }
}

// One command at a time: a click that arrives while another command's box is
// still open is dropped, as the desktop drops input to a window behind a box.
let busy = false;
function command(run) {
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

// The decimal separator is the one the browser's preferred language writes.
function readDecimalSeparator(calculation) {
  const decimal = new Intl.NumberFormat(navigator.languages).formatToParts(0.5).find((part) => part.type === "decimal");
  calculation.setDecimalSeparator(decimal ? decimal.value : ".");
}

// A tab the page did not open cannot be closed by the page: the program then
// ends as closing would end it, and says the tab can go.
function quit() {
  window.close();
  if (!window.closed) document.body.replaceChildren(byId("Closed").content.cloneNode(true));
}

// Hints, timed as the window times them: drawn once the pointer has rested
// HintWakeUpMs on a control, for HintShowMs. Moving straight on to another
// hinted control while one shows brings its hint at once; the form's
// background, a control without a hint, the pointer leaving the page, and any
// key, click or wheel turn hide it at once. A hint that has hidden otherwise
// comes back after the next move and rest.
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

function watchHints() {
  for (const type of ["pointerover", "pointermove"]) document.addEventListener(type, pointerAt);
  for (const type of ["keydown", "pointerdown", "wheel"]) addEventListener(type, forgetHint, true);
  document.documentElement.addEventListener("pointerleave", forgetHint);
  // As on the desktop, the focus moving, or the window losing it, hides the
  // hint; the next move and rest bring it back.
  for (const type of ["focus", "blur"]) addEventListener(type, hideHint, true);
}

function fieldTexts() {
  return fieldIds.map((id) => byId(id).value);
}

watchHints();

// The calculation loads beside the page rather than before it: the page shows
// and takes typing at once, and a command asked for before the calculation
// is there waits for it.
const calculationLoaded = import("./masse_molaire.js").then(({ default: load }) => load()).then((calculation) => {
  readDecimalSeparator(calculation);
  addEventListener("languagechange", () => readDecimalSeparator(calculation));
  document.documentElement.dataset.calculationLoaded = "";
  return calculation;
});

// A command that needs the calculation waits for it, as the one command running.
const withCalculation = (run) => command(async () => run(await calculationLoaded));

byId("Button1").addEventListener("click",
  withCalculation((calculation) => playBack(calculation, calculation.resetCalculation(fieldTexts()))));
// The new result, in the window's own words, for a screen reader to say once
// the run has ended; a run stopped by an error says so in its box instead.
function announceResult() {
  const words = [byId("Label2").textContent, byId("Edit9").value, byId("Label3").textContent];
  byId("Announcement").textContent = words.join(" ").replace(/\s+/g, " ").trim();
}

byId("Button2").addEventListener("click", withCalculation(async (calculation) => {
  const steps = calculation.runCalculation(fieldTexts());
  await playBack(calculation, steps);
  if (steps.some((step) => step.kind === calculation.StepKind.SetFieldText && step.field === "Edit9")) announceResult();
}));
byId("Button3").addEventListener("click", command(quit));
byId("Button4").addEventListener("click", withCalculation((calculation) => showBox(calculation.aboutText(), false)));
document.documentElement.dataset.ready = "";
// Only once the calculation is there too, so that filling the offline cache
// does not slow the first visit.
if ("serviceWorker" in navigator) calculationLoaded.then(() => navigator.serviceWorker.register("sw.js"));
