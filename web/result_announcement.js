// SPDX-License-Identifier: GPL-3.0-or-later
// The new result, in the window's own words, for a screen reader to say once
// the run has ended; a run stopped by an error says so in its box instead.
import { afterResultLabel, beforeResultLabel, resultField } from "design-controls";

const announcement = document.getElementById("Announcement");

// Announced only when the run's steps wrote the result field.
export function announceNewResult(calculation, steps) {
  const written = (step) => step.kind === calculation.StepKind.SetFieldText && step.field === resultField.id;
  if (!steps.some(written)) return;
  const words = [beforeResultLabel.textContent, resultField.value, afterResultLabel.textContent];
  announcement.textContent = words.join(" ").replace(/\s+/g, " ").trim();
}
