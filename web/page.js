// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour on the page, one module a job; this one says what
// starts when and what each of the four buttons does.
import { keepCaptionsFitted } from "./caption_fit.js";
import { watchHints } from "./hints.js";
import { calculationLoader } from "./calculation_loader.js";
import { loadFailureText } from "./load_failure.js";
import { followDecimalSeparator } from "./decimal_separator.js";
import { command } from "./command_gate.js";
import { playBack } from "./step_playback.js";
import { showBox } from "./message_box.js";
import { announceNewResult } from "./result_announcement.js";
import { quit } from "./quit.js";
import { keepForOffline } from "./offline.js";
import { aboutButton, form, newCalculationButton, quitButton, runButton } from "design-controls";
// On a narrow screen, a phone's Enter walks the formula; it wires itself.
import "./phone_keys.js";

// The formula as a command reads it: every field's text, in the core's order.
const fields = form.dataset.fields.split(" ").map((id) => document.getElementById(id));
const fieldTexts = () => fields.map((field) => field.value);

keepCaptionsFitted();
watchHints();

// The calculation, once loaded, uses the browser's decimal separator.
const calculationLoad = calculationLoader(followDecimalSeparator);
// A command that needs the calculation waits for it, as the one command
// running; when it cannot be loaded, the box says why, and the next press
// tries again.
const withCalculation = (run) => command(async () => {
  let calculation;
  try {
    calculation = await calculationLoad.calculation();
  } catch (failure) {
    await showBox(loadFailureText(failure), true);
    return;
  }
  await run(calculation);
});

newCalculationButton.addEventListener("click",
  withCalculation((calculation) => playBack(calculation, calculation.resetCalculation(fieldTexts()))));
runButton.addEventListener("click", withCalculation(async (calculation) => {
  const steps = calculation.runCalculation(fieldTexts());
  await playBack(calculation, steps);
  announceNewResult(calculation, steps);
}));
quitButton.addEventListener("click", command(quit));
aboutButton.addEventListener("click", withCalculation((calculation) => showBox(calculation.aboutText(), false)));
// The script runs: the notice that it could not is not to be shown.
document.getElementById("NotStarted").remove();
document.documentElement.dataset.ready = "";

// The offline copy, once the calculation is there too.
keepForOffline(calculationLoad.loaded);
