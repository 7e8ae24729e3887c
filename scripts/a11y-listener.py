#!/usr/bin/python3
"""Prints what a screen reader hears from the installer: focus moves (with
the focused widget's name and description), alerts and name changes of the
status line. Run by a11y-check.sh; ends after the given number of seconds."""
import sys

import pyatspi
from gi.repository import GLib


def describe(source):
    try:
        role = source.getRoleName()
        name = source.name or ""
        description = source.description or ""
    except Exception:  # the widget may be gone
        return "?"
    text = f"{role} '{name}'"
    if description:
        text += f" ({description!r})"
    return text


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return
    kind = {
        "object:state-changed:focused": "FOCUS",
        "object:property-change:accessible-name": "NAME",
        "object:property-change:accessible-description": "DESCRIPTION",
        "object:announcement": "ANNOUNCEMENT",
        "window:activate": "WINDOW",
    }.get(event.type, event.type)
    print(f"{kind}: {describe(event.source)}", flush=True)


def dump(accessible, depth=0):
    if accessible is None or depth > 12:
        return
    states = accessible.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    focused = " [focused]" if states.contains(pyatspi.STATE_FOCUSED) else ""
    print("  " * depth + describe(accessible) + focused, flush=True)
    for child in accessible:
        dump(child, depth + 1)


def dump_installer():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "VovezuvIzodedaro":
            print("--- AT-SPI tree", flush=True)
            dump(app)
    return False


if __name__ == "__main__":
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 20
    events = [
        "object:state-changed:focused",
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:announcement",
        "window:activate",
    ]
    pyatspi.Registry.registerEventListener(on_event, *events)
    if "--dump" in sys.argv:
        GLib.timeout_add(int((seconds - 1) * 1000), dump_installer)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
