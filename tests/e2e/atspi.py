#!/usr/bin/python3
"""The game as a screen reader sees it, through the accessibility bus: the one client of the bus for
every test, as a module to import and as a command for scripts.

Usage: atspi.py press APP NAME   presses the first control named NAME with the action "Press";
       atspi.py size APP NAME    prints the width and height of the window named NAME;
       atspi.py apps             prints the names of the applications on the bus, one a line.
press and size wait for the control or window to appear in the application APP, ten seconds at most.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def children(node):
    """The node's children that are still there."""
    found = (node.get_child_at_index(i) for i in range(node.get_child_count()))
    return [child for child in found if child is not None]


def applications():
    return children(Atspi.get_desktop(0))


def find(node, name, wanted):
    """The first node under node, depth first, named name for which wanted(node) holds."""
    for child in children(node):
        if child.get_name() == name and wanted(child):
            return child
        found = find(child, name, wanted)
        if found is not None:
            return found
    return None


def action_names(node):
    action = node.get_action_iface()
    return [] if action is None else [action.get_action_name(i) for i in range(action.get_n_actions())]


def has_press(node):
    return "Press" in action_names(node)


def press(node):
    node.get_action_iface().do_action(action_names(node).index("Press"))


def is_window(node):
    parent = node.get_parent()
    return parent is not None and parent.get_role() == Atspi.Role.APPLICATION


def wait_for(app_name, name, wanted):
    for _ in range(200):
        for app in applications():
            if app.get_name() == app_name:
                found = find(app, name, wanted)
                if found is not None:
                    return found
        time.sleep(0.05)
    sys.exit(f"atspi.py: nothing named {name!r} in {app_name!r}")


def main():
    if sys.argv[1:] == ["apps"]:
        for app in applications():
            print(app.get_name())
        return
    if len(sys.argv) != 4 or sys.argv[1] not in ("press", "size"):
        sys.exit(__doc__)
    verb, app_name, name = sys.argv[1:]
    if verb == "press":
        press(wait_for(app_name, name, has_press))
    else:
        extents = wait_for(app_name, name, is_window).get_extents(Atspi.CoordType.WINDOW)
        print(extents.width, extents.height)


if __name__ == "__main__":
    main()
