#!/usr/bin/python3
"""The game as a screen reader sees it, through the accessibility bus.

Usage: atspi.py press APP NAME   presses the first control named NAME with the action "Press";
       atspi.py size APP NAME    prints the width and height of the window named NAME.
Both wait for the control or window to appear in the application APP, ten seconds at most.
"""
import sys
import time

import pyatspi


def find(node, name, wanted):
    for child in node:
        if child is None:
            continue
        if child.name == name and wanted(child):
            return child
        found = find(child, name, wanted)
        if found is not None:
            return found
    return None


def has_press(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return False
    return "Press" in [action.getName(i) for i in range(action.nActions)]


def is_window(node):
    return node.parent is not None and node.parent.getRole() == pyatspi.ROLE_APPLICATION


def wait_for(app_name, name, wanted):
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                found = find(app, name, wanted)
                if found is not None:
                    return found
        time.sleep(0.05)
    sys.exit(f"atspi.py: nothing named {name!r} in {app_name!r}")


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("press", "size"):
        sys.exit(__doc__)
    verb, app_name, name = sys.argv[1:]
    if verb == "press":
        action = wait_for(app_name, name, has_press).queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    else:
        extents = wait_for(app_name, name, is_window).queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        print(extents.width, extents.height)


main()
