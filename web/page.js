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
// On a narrow screen, a phone's Enter walks the formula; it wires itself.
import "./phone_keys.js";

const byId = (id) => document.getElementById(id);

// The formula as a command reads it: every field's text, in the core's order.
const fieldIds = byId("Form1").dataset.fields.split(" ");
const fieldTexts = () => fieldIds.map((id) => byId(id).value);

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

// "commencer un calcul de masse molaire"
byId("Button1").addEventListener("click",
  withCalculation((calculation) => playBack(calculation, calculation.resetCalculation(fieldTexts()))));
// "VALIDER"
byId("Button2").addEventListener("click", withCalculation(async (calculation) => {
  const steps = calculation.runCalculation(fieldTexts());
  await playBack(calculation, steps);
  announceNewResult(calculation, steps);
}));
// "Quitter"
byId("Button3").addEventListener("click", command(quit));
// "à propos"
byId("Button4").addEventListener("click", withCalculation((calculation) => showBox(calculation.aboutText(), false)));
// The script runs: the notice that it could not is not to be shown.
byId("NotStarted").remove();
document.documentElement.dataset.ready = "";

// The offline copy, once the calculation is there too.
keepForOffline(calculationLoad.loaded);
