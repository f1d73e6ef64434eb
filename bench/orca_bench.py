#!/usr/bin/python3
"""Plays keys with xdotool and times each to the next line Orca speaks, read from its debug log as the
lines arrive; counts the accessibility events the game sends meanwhile. Prints bench/run's rows.

Usage: orca_bench.py ORCA-LOG GAME-PID
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

log_path, game_pid = sys.argv[1], int(sys.argv[2])
log = open(log_path, encoding="utf-8", errors="replace")
log.seek(0, 2)
events = 0


def counted(event):
    global events
    try:
        if event.source.get_process_id() == game_pid:
            events += 1
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(counted)
for kind in ("object:", "window:", "focus:"):
    listener.register(kind)
context = GLib.MainContext.default()


def pump(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.002)


SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")
KEY_ECHO = re.compile(r".* ")  # Orca saying the key's own name ("return ", "левый shift ")


def speech():
    """The next thing spoken that is more than the key's echo, or None for now."""
    line = log.readline()
    while line.endswith("\n"):
        found = SPOKEN.search(line)
        if found and not KEY_ECHO.fullmatch(found.group(1)):
            return found.group(1)
        line = log.readline()
    if line:
        log.seek(log.tell() - len(line.encode()))
    return None


def quiet(seconds=1.0):
    """Lets everything under way be said, then drops it."""
    pump(seconds)
    while speech():
        pass


def timed(key):
    """Milliseconds from the key to Orca's first speech after it, what it said, events sent in 1 s."""
    global events
    quiet()
    events = 0
    start = time.monotonic()
    subprocess.run(["xdotool", "key", key], check=True)
    said = None
    while said is None and time.monotonic() - start < 10:
        pump(0.005)
        said = speech()
    elapsed = (time.monotonic() - start) * 1000
    pump(max(0.0, 1.0 - (time.monotonic() - start)))
    # What was said after each key, for the benchmarks' log.
    print(f"  {key}: {elapsed:.0f} ms, {events} events: {said}", file=sys.stderr, flush=True)
    return (elapsed if said else None), said, events


def box_up():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game_pid)],
                         capture_output=True, text=True).stdout.split()
    return len(out) > 1


def row(measure, result, goal_ms=None):
    ms, said, sent = result
    figure = f"{ms:.0f} ms" if ms is not None else "no speech"
    goal, verdict = "-", "-"
    if goal_ms is not None:
        goal = f"<= {goal_ms} ms"
        verdict = "MISSED" if ms is None or ms > goal_ms else "met"
    print(f"| {measure}: key to Orca's next speech | {figure} | - | - | {goal} | {verdict} |")
    print(f"| {measure}: accessibility events in 1 s | {sent} | - | - | - | - |")


quiet(2)
timed("shift+Tab")
timed("shift+Tab")  # the board, through the prize list
timed("Return")           # the pick
opening = None
answer = None
for _ in range(12):
    timed("Right")
    result = timed("Return")
    if opening is None:
        opening = result
    if box_up():
        answer = timed("Escape")  # No to the bank's offer
        break
row("an opening", opening)
if answer:
    row("a box's answer", answer)
row("a fresh deal (F2)", timed("F2"), goal_ms=300)
