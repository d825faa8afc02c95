#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A bare WebKitGTK window for WebKitWebDriver, which starts it with
--automation: a web view and nothing else, so that it can be as narrow as a
phone (a browser's toolbar keeps its window wider). Every view it opens, for
WebDriver or for the page's window.open, runs the --start-script at the start
of every document, prefers the --language and keeps its data in --profile,
or nowhere with --private.
"""
import argparse

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("--automation", action="store_true", required=True)
parser.add_argument("--language", required=True)
parser.add_argument("--profile", required=True)
parser.add_argument("--start-script", required=True)
parser.add_argument("--private", action="store_true")
options = parser.parse_args()

# A private window keeps nothing on disk, as Safari's private browsing.
if options.private:
    data = WebKit2.WebsiteDataManager.new_ephemeral()
else:
    data = WebKit2.WebsiteDataManager(base_data_directory=f"{options.profile}/data",
                                      base_cache_directory=f"{options.profile}/cache")
context = WebKit2.WebContext.new_with_website_data_manager(data)
context.set_automation_allowed(True)
context.set_preferred_languages([options.language])
contents = WebKit2.UserContentManager()
with open(options.start_script, encoding="utf-8") as script:
    contents.add_script(WebKit2.UserScript(
        script.read(), WebKit2.UserContentInjectedFrames.ALL_FRAMES,
        WebKit2.UserScriptInjectionTime.START, None, None))
settings = WebKit2.Settings()
# As the other browsers are driven: a page's script may open a window.
settings.set_javascript_can_open_windows_automatically(True)
# Drawn by the processor, alike on any machine and on a virtual display.
settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)

open_windows = 0


def forget_window(_window):
    global open_windows
    open_windows -= 1
    if open_windows == 0:
        Gtk.main_quit()


def new_view(related=None):
    """A view in a window of its own, shown once the view is ready."""
    global open_windows
    # A view opened by a page's script shares its opener's process and context.
    shared = {"related_view": related} if related else {"web_context": context, "is_controlled_by_automation": True}
    view = WebKit2.WebView(user_content_manager=contents, settings=settings, **shared)
    window = Gtk.Window()
    window.set_default_size(800, 600)
    window.add(view)
    open_windows += 1
    window.connect("destroy", forget_window)
    view.connect("close", lambda _view: window.destroy())
    view.connect("create", lambda opener, _action: new_view(opener))
    view.connect("ready-to-show", lambda _view: window.show_all())
    return view


def start_automation(_context, session):
    def view_for_driver(_session):
        view = new_view()
        view.emit("ready-to-show")
        return view
    session.connect("create-web-view", view_for_driver)


context.connect("automation-started", start_automation)
Gtk.main()
