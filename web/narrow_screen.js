// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the screen is narrower than the window, where narrow_screen.css
// reflows the page: the query index.html loads that sheet under.
export const narrowScreen = matchMedia(document.querySelector('link[href="narrow_screen.css"]').media);
