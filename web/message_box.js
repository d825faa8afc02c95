// SPDX-License-Identifier: GPL-3.0-or-later
// The message box: a text, plain or as an error report, shown until OK.
const box = document.getElementById("MessageBox");
const text = document.getElementById("MessageText");

// Modal, as on the desktop: the rest of the page takes no input until OK.
// The promise settles once the box has closed.
export function showBox(message, isError) {
  text.textContent = message;
  box.classList.toggle("error", isError);
  box.showModal();
  return new Promise((resolve) => box.addEventListener("close", resolve, { once: true }));
}
