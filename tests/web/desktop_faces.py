#!/usr/bin/python3
"""Prints the face numbers of the desktop game's first deal, slot 1 first, as its window names its
cases over the accessibility bus: the top row from the left, then the right column from the top.

Usage: desktop_faces.py CAPTION   (waits ten seconds at most for the dealt window)
"""
import sys
import time

import pyatspi


def dealt_cases(caption):
    for app in pyatspi.Registry.getDesktop(0):
        for window in app or []:
            if window is None or window.name != caption:
                continue
            cases = []
            for child in window:
                if (child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name.isdigit()
                        and child.getState().contains(pyatspi.STATE_SHOWING)):
                    # (Qt gives window-relative extents the wrong size; the screen's are whole.)
                    box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    cases.append((box.width < box.height, box.y if box.width < box.height else box.x, child.name))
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
