// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the screen is narrower than the window, where the style sheet
// reflows the page: the query the page is built with.
import { form } from "design-controls";

export const narrowScreen = matchMedia(form.dataset.narrowScreen);
