// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the screen is narrower than the window (719 px), where
// narrow_screen.css reflows the page: the same width as index.html's media.
export const narrowScreen = matchMedia("(width < 719px)");
