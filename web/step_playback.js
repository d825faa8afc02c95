// SPDX-License-Identifier: GPL-3.0-or-later
// Shows what a command did: its steps, applied to the page in the order it
// did them; each box is waited for before what came after it is shown.
import { appendLogLine, clearLog } from "./log_view.js";
import { showBox } from "./message_box.js";
import { log } from "design-controls";

export async function playBack(calculation, steps) {
  const { SetFieldText, ClearLog, AppendLogLine, ShowMessage, ShowErrorReport } = calculation.StepKind;
  for (const step of steps) {
    switch (step.kind) {
      case SetFieldText: document.getElementById(step.field).value = step.text; break;
      case ClearLog: clearLog(log); break;
      case AppendLogLine: appendLogLine(log, step.text); break;
      case ShowMessage: await showBox(step.text, false); break;
      case ShowErrorReport: await showBox(step.text, true); break;
      // A step this page cannot show is a fault, for the console rather than for a box.
      default: throw new Error(`playBack: unknown step kind ${step.kind?.value ?? step.kind}`);
    }
  }
}
