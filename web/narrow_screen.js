// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the screen is narrower than the window (719 px), where
// narrow_screen.css reflows the page: the same query as index.html's, written
// without the range syntax that Safari before 16.4 does not read.
export const narrowScreen = matchMedia("(max-width: 718.98px)");
