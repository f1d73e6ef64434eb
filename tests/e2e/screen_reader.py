#!/usr/bin/python3
"""Plays the running game with keys alone, sent through the X server, and reads after each key what a
screen reader is told over the accessibility bus: the object that takes the focus (its role, name and
description), and each message box with its text, and that a fresh deal announces its prompt before
it tells the cases' new numbers. Prints the transcript; fails on the first step that the game does not
answer as the rules say.

Usage: screen_reader.py NAME, the main window's accessible name. Game 1 declines every offer, takes
the exchange and ends with the click on the player's own case; game 2 takes the bank's first offer.
Then the About window opens with the focus on its "[X]", named for closing, and with its description;
it is walked by Tab and closed by Escape, and the focus goes back to the board.
"""
import json
import os
import subprocess
import sys

import atspi  # first: it chooses the version of the Atspi bindings
from gi.repository import Atspi, GLib  # noqa: E402

with open(os.environ["VALIMBO_GOLDEN_JSON"], encoding="utf-8") as golden:
    GOLDEN = json.load(golden)  # the golden table, made by the build

WORDS = GOLDEN["RUSSIAN"]

STEP_SECONDS = 20  # a bound on a wait for the game's answer, not a pause
NAME = sys.argv[1]

events = []


def record(event):
    try:
        events.append((event.type, event.detail1, event.source))
    except GLib.Error:
        pass  # an object that went away before its event was read


listener = Atspi.EventListener.new(record)
RENAMED = "object:property-change:accessible-name"
for kind in ("object:state-changed:focused", "object:state-changed:showing", RENAMED):
    listener.register(kind)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def role(obj):
    return obj.get_role_name()


def has_role(obj, wanted):
    """Whether the object has that role; one that has gone has none."""
    try:
        return obj.get_role() == wanted
    except GLib.Error:
        return False


def is_alert(obj):
    return obj.get_role() == Atspi.Role.ALERT


def wait_until(what, check):
    return atspi.pump_until(check, STEP_SECONDS) or fail("never saw " + what)


def game_frame():
    windows = (window for app in atspi.applications() for window in atspi.children(app))
    return next((window for window in windows if window.get_name() == NAME), None)


frame = wait_until("the main window on the accessibility bus", game_frame)
if role(frame) != "frame":
    fail("the main window is a %s, not a frame" % role(frame))
children = [frame.get_child_at_index(i) for i in range(frame.get_child_count())]
# The window's controls: its children, and the children of the groups without a name or a role of their
# own (fillers) that gather some of them, the prizes over the cases, for assistive technology.
controls = children + [group.get_child_at_index(i) for group in children if group.get_role() == Atspi.Role.FILLER
                       for i in range(group.get_child_count())]
prompt = next(c for c in children if c.get_name() == WORDS["pick_prompt"])
buttons = (WORDS["new_game"], WORDS["about"], WORDS["exit"])
board = [c for c in children if c.get_role() == Atspi.Role.PUSH_BUTTON and c.get_name() not in buttons]
if len(board) != 23:
    fail("the board has %d case buttons, not 23" % len(board))
player_case = next(c for c in board if c.get_description())
transcript = []


def say(line):
    transcript.append(line)
    print(line, flush=True)


def describe(obj):
    text = "%s %r" % (role(obj), obj.get_name())
    if obj.get_description():
        text += " (%s)" % obj.get_description()
    return text


def announced():
    """The last object to gain the focus among the new events, and the alert shown, if any."""
    focus = None
    alert = None
    for kind, detail, source in events:
        if kind == "object:state-changed:focused" and detail == 1:
            focus = source
        if kind == "object:state-changed:showing" and detail == 1 and is_alert(source):
            alert = source
    return focus, alert


def within(obj, ancestor):
    """Whether the object is the ancestor or lies inside it."""
    try:
        while obj is not None:
            if obj == ancestor:
                return True
            obj = obj.get_parent()
    except GLib.Error:
        pass
    return False


def in_prize_board(label):
    """The prize board's entries lie in the window's left part below the top row of cases, whose
    first prizes lie left of its right edge too."""
    extents = label.get_extents(Atspi.CoordType.WINDOW)
    left, top, _, _ = GOLDEN["BOARD_ENTRIES"][1]
    right = max(x + width for x, _, width, _ in GOLDEN["BOARD_ENTRIES"][1:])
    return left <= extents.x < right and extents.y >= top


def alert_text(alert):
    for i in range(alert.get_child_count()):
        child = alert.get_child_at_index(i)
        if child.get_role() == Atspi.Role.LABEL and child.get_name():
            return child.get_name()
    fail("the message box %r has no text" % alert.get_name())


def key(name, expect, what):
    """Sends a key and waits until expect(focus, alert) holds for what was announced since."""
    events.clear()
    subprocess.run(["xdotool", "key", name], check=True)

    def answered():
        focus, alert = announced()
        # A box takes the keys once its button has the focus, which under load comes a while after it
        # shows: a key sent before goes to the main window.
        if alert is not None and atspi.showing(alert) and focus is not None and within(focus, alert) \
                and atspi.has(focus, Atspi.StateType.FOCUSED):
            return ("alert", alert)
        if focus is not None and atspi.has(focus, Atspi.StateType.FOCUSED) and expect(focus):
            return ("focus", focus)
        return None

    kind, obj = wait_until(what, answered)
    if kind == "alert":
        say("%-9s -> alert %r: %s" % (name, obj.get_name(), alert_text(obj)))
    else:
        # On the main window an opened case's prize comes into view in its place, and a deal brings
        # back the prompt; the prize board's entries, back with a deal too, are left out.
        shown = [source.get_name() for kind, detail, source in events
                 if kind == "object:state-changed:showing" and detail == 1 and atspi.showing(source)
                 and source.get_role() == Atspi.Role.LABEL and source in controls
                 and not in_prize_board(source)]
        say("%-9s -> %s%s" % (name, describe(obj), "".join("; shown: %r" % text for text in shown)))
    return kind, obj


def on_board(obj):
    return obj in board and atspi.showing(obj)


def play(declining, moving=None):
    """One game from the pick; returns the bank's calls seen and the winnings message. With moving, a
    key sent at once when the next deal's focus lands, before the screen reader could read on."""
    focused = wait_until("a case focused", lambda: next((c for c in board if atspi.has(c, Atspi.StateType.FOCUSED)), None))
    kind, obj = key("space", lambda f: on_board(f) and f is not focused and not atspi.showing(focused)
                    and atspi.showing(player_case), "the pick, and the focus going on")
    if kind != "focus":
        fail("the pick brought a box %r" % obj.get_name())
    calls = []
    while True:
        pressed = obj
        opened = lambda f, pressed=pressed: on_board(f) and f is not pressed and not atspi.showing(pressed)
        if pressed is player_case:
            kind, obj = key("space", lambda f: False, "the winnings after the final click")
        else:
            kind, obj = key("space", opened, "case %s opened" % pressed.get_name())
        if kind == "focus":
            continue
        caption, text = obj.get_name(), alert_text(obj)
        if caption == WORDS["winnings_caption"]:
            winnings = text
            break
        if caption == WORDS["offer_caption"]:
            calls.append(text)
            if not declining:
                kind, obj = key("Return", lambda f: False, "the winnings of the accepted offer")
                if obj.get_name() != WORDS["winnings_caption"]:
                    fail("Yes to the bank brought %r, not the winnings" % obj.get_name())
                winnings = alert_text(obj)
                break
            kind, obj = key("Escape", opened, "case %s opened after No to the bank" % pressed.get_name())
        elif caption == WORDS["exchange_caption"]:
            calls.append(text)
            kind, obj = key("Return", opened, "case %s opened after the exchange" % pressed.get_name())
        else:
            fail("an unexpected box %r" % caption)
        if kind != "focus":
            fail("a second box %r came at once" % obj.get_name())
    # The winnings' OK, and a new deal with the focus still on the board.
    numbers = {case: case.get_name() for case in board}
    _, focus = key("Return", lambda f: on_board(f) and atspi.showing(prompt), "a new deal with the focus on a case")
    if moving is not None:
        subprocess.run(["xdotool", "key", moving], check=True)
        moved = wait_until("the focus moved by %s after the new deal" % moving,
                           lambda: next((source for kind, detail, source in events if kind == "object:state-changed:focused"
                                         and detail == 1 and on_board(source) and source != focus), None))
        say("%-9s -> %s" % (moving, describe(moved)))
        told_after_the_prompt(numbers, focus, moved)
    else:
        told_after_the_prompt(numbers, focus)
    return calls, winnings


def told_after_the_prompt(numbers, focus, moved=None):
    """A fresh deal's prompt is announced before the cases' new numbers are told, but for the focused
    case's, which the screen reader says after it: it works through every change it is told of before
    it reads the next announcement. Every case whose number changed is told so, and, where a key moved
    the focus on meanwhile, before the case it moved to is focused: a screen reader keeps the names it
    was told and would read the old number there."""
    for case in board:
        case.clear_cache()  # its name as the game gives it now
    renamed = {case for case in board if case.get_name() != numbers[case]}

    def announcement():
        return next((i for i, (kind, detail, source) in enumerate(events) if kind == "object:state-changed:showing"
                     and detail == 1 and has_role(source, Atspi.Role.NOTIFICATION)),
                    None)

    def all_told():
        told = {source for kind, _, source in events if kind == RENAMED}
        return announcement() is not None and renamed <= told

    wait_until("the prompt announced and the new numbers of %d cases told" % len(renamed), all_told)
    early = [source.get_name() for kind, _, source in events[: announcement()]
             if kind == RENAMED and source in renamed and source is not focus]
    if early:
        fail("the new numbers %r were told before the prompt" % early)
    if moved is not None:
        arrived = next(i for i, (kind, detail, source) in enumerate(events)
                       if kind == "object:state-changed:focused" and detail == 1 and source == moved)
        late = [source.get_name() for kind, _, source in events[arrived:] if kind == RENAMED and source in renamed]
        if late:
            fail("the new numbers %r were told after the focus moved to %s" % (late, describe(moved)))


start = wait_until("the focus on a control", lambda: next(
    (c for c in children if atspi.has(c, Atspi.StateType.FOCUSED)), None))
say("start     -> %s" % describe(start))
if start.get_name() != WORDS["new_game"]:
    fail("the window opened with the focus on %s, not on %r" % (describe(start), WORDS["new_game"]))
key("shift+Tab", lambda f: f.get_role() == Atspi.Role.LIST_ITEM, "the prizes entered by Shift+Tab")
key("shift+Tab", on_board, "the board entered by Shift+Tab")

say("# game 1: every offer declined, the exchange taken, the final click on the own case")
calls, winnings = play(declining=True)
offers = [c for c in calls if c.startswith(WORDS["offer_prefix"])]
if len(offers) != 6 or calls[-1] != WORDS["exchange_question"]:
    fail("game 1 asked %r: not the 6 offers and then the exchange" % calls)
if not winnings.startswith(WORDS["winnings_prefix"]):
    fail("game 1 ended with %r" % winnings)

say("# game 2: the bank's first offer taken")
key("Right", on_board, "the focus moved along the board")
calls, winnings = play(declining=False, moving="Right")
offer = calls[0][len(WORDS["offer_prefix"]):]
if len(calls) != 1 or winnings != WORDS["winnings_prefix"] + offer:
    fail("game 2: the offer %r, the winnings %r" % (calls, winnings))

say("# the About window, and back to the board")
named = lambda text: lambda f: f.get_name() == text
key("shift+Tab", named(WORDS["exit"]), "\"Exit\" after the board")
key("shift+Tab", named(WORDS["about"]), "\"About...\" before it")
_, close = key("Return", named(WORDS["close_name"]), "the About window with the focus on \"[X]\"")
about = close.get_parent().get_parent()
if about.get_role() != Atspi.Role.DIALOG or about.get_description() != GOLDEN["ABOUT_DESCRIPTION"]:
    fail("the About window is %s" % describe(about))
stops = [(role(close), close.get_name())]
for _ in range(2):
    _, stop = key("Tab", lambda f: f.get_parent().get_parent() == about, "a control of the About window")
    stops.append((role(stop), stop.get_name()))
if stops[0] != ("push button", WORDS["close_name"]) or [kind for kind, _ in stops[1:]] != ["link", "link"]:
    fail("the About window's Tab stops are %r" % stops)
key("Tab", named(WORDS["close_name"]), "Tab round to \"[X]\"")
key("Escape", named(WORDS["about"]), "Escape closing the About window")
key("Tab", named(WORDS["exit"]), "\"Exit\" after \"About...\"")
key("Tab", on_board, "the board after \"Exit\"")
say("# the screen reader heard %d steps" % len(transcript))
