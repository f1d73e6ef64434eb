#!/usr/bin/python3
"""A window's title as the window manager draws it on its frame, read off the screen: how wide the
drawn text is. A title that the frame cuts ("Call fro… he bank") is drawn narrower than the same title
on a frame wide enough for it, which a window of our own shows for comparison.

As a module: ink_width(window) and whole_width(title). As a command, frame_title.py show TITLE opens
that window of our own with this title and prints its X id; it stays up until killed.
"""
import re
import subprocess
import sys
import time

STEP_SECONDS = 20  # a bound on a wait for the window manager, not a pause


def _run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def _window_info(window, *options):
    return _run("xwininfo", "-id", str(window), *options)


def _parent(window):
    return int(re.search(r"Parent window id: (0x[0-9a-f]+)", _window_info(window, "-children")).group(1), 16)


def _children(window):
    """The children of a window: X id, width, height, then the left and top of each, on the screen."""
    found = []
    for line in _window_info(window, "-children").splitlines():
        match = re.match(r"\s+(0x[0-9a-f]+) .*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)$", line)
        if match:
            found.append(tuple(int(g, 0) for g in match.groups()))
    return found


def _viewable(window):
    return "IsViewable" in _window_info(window)


def active(window):
    """Whether the window manager says the window is the active one."""
    root = _run("xprop", "-root", "_NET_ACTIVE_WINDOW")
    match = re.search(r"window id # (0x[0-9a-f]+)", root)
    return match is not None and int(match.group(1), 16) == int(window)


def _top(window):
    return int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", _window_info(window)).group(1))


def _label(window):
    """The frame's label, where the title is drawn: in the frame's title bar (its child above the
    client that has children of its own), the widest window shown below the bar's top edge, where
    only the strips to resize by lie."""
    client_top = _top(window)
    bars = [child for child in _children(_parent(window)) if child[4] + child[2] <= client_top
            and _viewable(child[0]) and _children(child[0])]
    shown = [child for bar in bars for child in _children(bar[0]) if child[4] > bar[4] and _viewable(child[0])]
    return max(shown, key=lambda child: child[1], default=None)


def _pixels(left, top, width, height):
    """The screen's pixels in the box, as rows of (red, green, blue)."""
    ppm = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                          "+repage", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    w, h = int(header.group(1)), int(header.group(2))
    data = ppm[header.end():]
    return [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def _ink(window):
    """How wide the title's text is drawn on the window's frame: from the first to the last column of
    the label that differs from its first, which the frame keeps blank."""
    label = _label(window)
    if label is None:
        return None
    _, width, height, left, top = label
    rows = _pixels(left, top, width, height)
    columns = [[row[x] for row in rows] for x in range(width)]
    inked = [x for x in range(width) if columns[x] != columns[0]]
    return inked[-1] - inked[0] + 1 if inked else None


def ink_width(window):
    """The drawn title's width once the window is active and its frame drawn: the same twice running."""
    end = time.monotonic() + STEP_SECONDS
    last = None
    while time.monotonic() < end:
        seen = _ink(window) if active(window) else None
        if seen is not None and seen == last:
            return seen
        last = seen
        time.sleep(0.05)
    raise RuntimeError("the frame of window 0x%x never showed its title" % int(window))


def whole_width(title):
    """How wide the window manager draws the whole title, on a window of our own wide enough for it."""
    shown = subprocess.Popen([sys.executable, __file__, "show", title], stdout=subprocess.PIPE, text=True)
    try:
        window = int(shown.stdout.readline())
        # The window manager may keep a new window from taking the focus from the game.
        _run("xdotool", "windowactivate", "--sync", str(window))
        return ink_width(window)
    finally:
        shown.kill()
        shown.wait()


def show(title):
    import gi

    gi.require_version("Gtk", "3.0")
    from gi.repository import Gtk

    window = Gtk.Window(title=title)
    window.set_default_size(600, 60)
    window.connect("map-event", lambda *_: print(window.get_window().get_xid(), flush=True))
    window.show()
    Gtk.main()


if __name__ == "__main__":
    if sys.argv[1:2] == ["show"] and len(sys.argv) == 3:
        show(sys.argv[2])
    else:
        sys.exit("usage: frame_title.py show TITLE")
