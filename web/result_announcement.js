// SPDX-License-Identifier: GPL-3.0-or-later
// The new result, in the window's own words, for a screen reader to say once
// the run has ended; a run stopped by an error says so in its box instead.
const byId = (id) => document.getElementById(id);

// Announced only when the run's steps wrote the result field.
export function announceNewResult(calculation, steps) {
  const result = byId("Form1").dataset.result;
  if (!steps.some((step) => step.kind === calculation.StepKind.SetFieldText && step.field === result)) return;
  const words = [byId("Label2").textContent, byId(result).value, byId("Label3").textContent];
  byId("Announcement").textContent = words.join(" ").replace(/\s+/g, " ").trim();
}
