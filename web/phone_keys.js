// SPDX-License-Identifier: GPL-3.0-or-later
// On a narrow screen there is no Tab key to walk the formula: the on-screen
// keyboard's Enter goes to the next field in reading order, and on the
// multiplier, the last one, presses VALIDER. At the window's width Enter keeps
// the window's behaviour and presses nothing. The reading order is the
// formula's, which the page is built with.
import { narrowScreen } from "./narrow_screen.js";
import { form, runButton } from "design-controls";

const fields = form.dataset.readingOrder.split(" ").map((id) => document.getElementById(id));

// Set as the attribute: not every engine has the element's property for it.
function labelEnterKeys() {
  fields.forEach((field, i) => {
    if (!narrowScreen.matches) field.removeAttribute("enterkeyhint");
    else field.setAttribute("enterkeyhint", i < fields.length - 1 ? "next" : "go");
  });
}

function onEnter(event) {
  if (event.key !== "Enter" || event.isComposing || !narrowScreen.matches) return;
  event.preventDefault();
  const next = fields[fields.indexOf(event.currentTarget) + 1];
  if (next) {
    // Its text selected, so that what is typed replaces it, as after Tab.
    next.focus();
    next.select();
    return;
  }
  // The button takes the focus, which puts the keyboard away and shows the
  // result; a box that opens gives the focus back to it.
  runButton.focus();
  runButton.click();
}

labelEnterKeys();
narrowScreen.addEventListener("change", labelEnterKeys);
for (const field of fields) field.addEventListener("keydown", onEnter);
