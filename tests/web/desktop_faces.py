#!/usr/bin/python3
"""Prints the face numbers of the desktop game's first deal, slot 1 first, as its window names its
cases over the accessibility bus: the top row from the left, then the right column from the top.

Usage: desktop_faces.py NAME   (the main window's accessible name; waits ten seconds at most for the
dealt window)
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import atspi  # noqa: E402
from atspi import Atspi  # noqa: E402


def dealt_cases(name):
    for app in atspi.applications():
        for window in atspi.children(app):
            if window.get_name() != name:
                continue
            cases = []
            for child in atspi.children(window):
                if (child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name().isdigit()
                        and child.get_state_set().contains(Atspi.StateType.SHOWING)):
                    # (Qt gives window-relative extents the wrong size; the screen's are whole.)
                    box = child.get_extents(Atspi.CoordType.SCREEN)
                    standing = box.width < box.height
                    cases.append((standing, box.y if standing else box.x, child.get_name()))
            if len(cases) == 22:
                return cases
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for _ in range(200):
        cases = dealt_cases(sys.argv[1])
        if cases:
            print(" ".join(name for _, _, name in sorted(cases)))
            return
        time.sleep(0.05)
    sys.exit("desktop_faces.py: no window %r with 22 cases showing" % sys.argv[1])


main()
