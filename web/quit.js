// SPDX-License-Identifier: GPL-3.0-or-later
// Quitter: closes the window where the browser lets the page do so.
//
// A tab the page did not open cannot be closed by the page: the program then
// ends as closing would end it, and says the tab can go.
export function quit() {
  window.close();
  if (!window.closed) document.body.replaceChildren(document.getElementById("Closed").content.cloneNode(true));
}
