#!/usr/bin/python3
"""Plays keys with xdotool and times each to the speech a player waits for after it, read from Orca's
debug log as the lines arrive; counts the accessibility events the game sends meanwhile, by kind.
Several fresh deals by F2 (a few openings in), then whole games up to the winnings and the fresh deal
that follows their OK. Prints bench/run's rows: the median of each kind of key, with its min and max.

Usage: orca_bench.py ORCA-LOG GAME-PID (in the Russian locale, VALIMBO_GOLDEN_JSON set)
"""
import collections
import json
import os
import re
import statistics
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

with open(os.environ["VALIMBO_GOLDEN_JSON"], encoding="utf-8") as golden:
    WORDS = json.load(golden)["RUSSIAN"]
F2_DEALS = 5  # fresh deals by F2, each after three openings and a bank's offer
WHOLE_GAMES = 4  # each ends in the winnings, whose OK deals afresh
GOALS = {"an opening": None, "a box's answer": 250, "a fresh deal (F2)": 300,
         "a fresh deal (OK after the winnings)": 300}

log_path, game_pid = sys.argv[1], int(sys.argv[2])
log = open(log_path, encoding="utf-8", errors="replace")
log.seek(0, 2)
events = collections.Counter()


def counted(event):
    try:
        if event.source.get_process_id() == game_pid:
            events[event.type] += 1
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
            return found.group(1).strip().removesuffix(".")
        line = log.readline()
    if line:
        log.seek(log.tell() - len(line.encode()))
    return None


def quiet(seconds=1.0):
    """Lets everything under way be said, then drops it."""
    pump(seconds)
    while speech():
        pass


def said(key, *fills):
    pattern = re.escape(WORDS[key])
    for i, fill in enumerate(fills, 1):
        pattern = pattern.replace("%%%d" % i, fill)
    return pattern


CASE = re.compile(r"(\d+) нажимаемая кнопка")
OPENING = said("spoken_opening", r"\d+", ".+")
PROMPT = said("pick_prompt")
BOX = "тревога .+"


def timed(key, sign):
    """Presses the key; gives the milliseconds to the first speech after it that holds the sign (None if
    none in 10 s), everything said up to 1 s after the key or until then, and the events sent meanwhile."""
    quiet()
    events.clear()
    heard = []
    start = time.monotonic()
    subprocess.run(["xdotool", "key", key], check=True)
    elapsed = None
    while elapsed is None and time.monotonic() - start < 10:
        pump(0.003)
        while (line := speech()) is not None:
            heard.append(line)
            if elapsed is None and re.search(sign, line):
                elapsed = (time.monotonic() - start) * 1000
    pump(max(0.0, 1.0 - (time.monotonic() - start)))
    while (line := speech()) is not None:
        heard.append(line)
    sent = sum(events.values())
    print(f"  {key}: {elapsed or 0:.0f} ms, {sent} events {dict(events)}: {' | '.join(heard)}",
          file=sys.stderr, flush=True)
    return elapsed, heard, sent


samples = collections.defaultdict(list)  # what was timed: [(ms or None, events)]


def sample(what, key, sign):
    elapsed, heard, sent = timed(key, sign)
    samples[what].append((elapsed, sent))
    return heard


def focused_case(heard):
    numbers = [m.group(1) for line in heard if (m := CASE.fullmatch(line))]
    return numbers[-1] if numbers else None


def open_cases(mine, count):
    """Opens count cases from the focused one, answering the bank No and keeping the player's case;
    gives True once the winnings box is up."""
    for opened in range(count):
        heard = sample("an opening", "Return", OPENING + "|" + BOX)
        if any(re.fullmatch(BOX, line) for line in heard):
            if said("winnings_caption") in " ".join(heard):
                return True
            heard = sample("a box's answer", "Escape", OPENING)
        # Handed on to the player's own case while others are closed (the exchange comes at the 21st).
        if focused_case(heard) == mine and opened < 20:
            timed("Home", CASE.pattern)
    return False


def pick():
    heard = timed("Return", said("spoken_pick", r"\d+"))[1]
    found = re.search(said("spoken_pick", r"(\d+)"), " ".join(heard))
    return found.group(1) if found else None


quiet(2)
timed("shift+Tab", "Список")
timed("shift+Tab", CASE.pattern)  # the board, through the prize list
for _ in range(F2_DEALS):
    open_cases(pick(), 4)
    sample("a fresh deal (F2)", "F2", PROMPT)
for _ in range(WHOLE_GAMES):
    if open_cases(pick(), 22):
        sample("a fresh deal (OK after the winnings)", "Return", PROMPT)

for what, goal_ms in GOALS.items():
    times = [ms for ms, _ in samples[what]]
    heard = [ms for ms in times if ms is not None]
    if not heard:
        print(f"| {what}: key to its speech | no speech | - | - | - | - |")
        continue
    figure = f"{statistics.median(heard):.0f} ms (min {min(heard):.0f}, max {max(heard):.0f}, {len(heard)} runs)"
    if len(heard) < len(times):
        figure += f", {len(times) - len(heard)} unheard"
    goal, verdict = "-", "-"
    if goal_ms is not None:
        goal = f"<= {goal_ms} ms"
        verdict = "MISSED" if len(heard) < len(times) or statistics.median(heard) > goal_ms else "met"
    sent = [n for _, n in samples[what]]
    print(f"| {what}: key to its speech, median | {figure} | - | - | {goal} | {verdict} |")
    print(f"| {what}: accessibility events in 1 s, median | {statistics.median(sent):.0f} | - | - | - | - |")
