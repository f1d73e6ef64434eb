#!/usr/bin/python3
"""Plays one whole game on the running program through the accessibility bus, as a screen reader's user
would, and checks every text of ours that it shows or tells against the words of the interface's
language: the main window's controls, each message box with its buttons and the About window. Each
box's title is drawn whole on the window manager's frame, as wide as on a frame wide enough for it.

Usage: language.py LANGUAGE. LANGUAGE is russian, english or german, the language the game is to speak,
whatever the locale's. The cases are pressed by their accessible action; each box is answered by a key
through the X server: No to the bank and the swap, then OK on the winnings. Prints what it read.
"""
import json
import os
import re
import subprocess
import sys

import atspi  # first: it chooses the version of the Atspi bindings
import frame_title
from gi.repository import Atspi  # noqa: E402

with open(os.environ["VALIMBO_GOLDEN_JSON"], encoding="utf-8") as golden:
    GOLDEN = json.load(golden)  # the golden table, made by the build

STEP_SECONDS = 20  # a bound on a wait for the game's answer, not a pause

WORDS = {"russian": GOLDEN["RUSSIAN"], "english": GOLDEN["ENGLISH"], "german": GOLDEN["GERMAN"]}

language = sys.argv[1]
words = WORDS[language]
# A button's accessible name is its text without the & that marks its key.
yes, no, ok = (words[key].replace("&", "") for key in ("yes_button", "no_button", "ok_button"))
name = words["about_title"]  # the main window's accessible name: the game's name, as its title shows it
# Every prize's text; the winnings are the prize of the player's case, kept to the end.
prizes = words["prizes"][1:]
faults = []


def fault(message):
    faults.append(message)
    print("WRONG: " + message, flush=True)


def give_up(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


# Events keep the library's cache of states up to date.
listener = Atspi.EventListener.new(lambda event: None)
for kind in ("object:state-changed:showing", "object:state-changed:focused", "object:property-change:accessible-name"):
    listener.register(kind)


def wait_until(what, check):
    return atspi.pump_until(check, STEP_SECONDS) or give_up("never saw " + what)


def game():
    for app in atspi.applications():
        for window in atspi.children(app):
            if window.get_name() == name:
                return app, window
    return None


app, frame = wait_until("the main window on the accessibility bus", game)


def shown_window(role):
    return next((w for w in atspi.children(app) if w.get_role() == role and atspi.showing(w)), None)


def has_cyrillic(text):
    return any("\u0400" <= c <= "\u052f" for c in text)


def read(obj, where):
    """Every name and description of the window's objects; outside Russian none of them is Cyrillic."""
    texts = [(where, obj.get_name()), (where, obj.get_description())]
    for child in atspi.descendants(obj):
        texts += [(where, child.get_name()), (where, child.get_description())]
    if language != "russian":
        for place, text in texts:
            if has_cyrillic(text):
                fault("Cyrillic in %s: %r" % (place, text))
    return [text for _, text in texts if text]


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def expect(what, seen, wanted):
    if seen != wanted:
        fault("%s: %r, not %r" % (what, seen, wanted))


# The window's controls, and the prize board's entries, which are items of a list of the window.
controls = [c for child in atspi.children(frame)
            for c in ([child] + (atspi.children(child) if child.get_role() == Atspi.Role.LIST else []))]
named = lambda text: [c for c in controls if c.get_name() == text]
shown = read(frame, "the main window")
for text in [words["new_game"], words["about"], words["exit"], words["pick_prompt"]] + prizes:
    if not named(text):
        fault("no control %r on the main window" % text)
board = [c for c in controls if c.get_role() == Atspi.Role.PUSH_BUTTON
         and c.get_name() not in (words["new_game"], words["about"], words["exit"])]
player_case = next((c for c in board if c.get_description()), None)
if len(board) != 23 or player_case is None:
    give_up("the board has %d cases and %s player's case" % (len(board), "a" if player_case else "no"))
expect("the player's case's description", player_case.get_description(), words["player_case_description"])
cases = [c for c in board if c is not player_case]
print("main window: %d texts; the prompt %r" % (len(shown), words["pick_prompt"]), flush=True)


# The width of each box's title as its frame drew it, by the title.
titles = {}


def box_up():
    return shown_window(Atspi.Role.ALERT)


def answer(box, reply):
    """Reads the box, answers it and waits until it has gone; returns its caption and text."""
    box_caption = box.get_name()
    read(box, "the box %r" % box_caption)
    labels = [c.get_name() for c in atspi.descendants(box) if c.get_role() == Atspi.Role.LABEL and c.get_name()]
    buttons = [c.get_name() for c in atspi.descendants(box) if c.get_role() == Atspi.Role.PUSH_BUTTON]
    text = labels[0] if labels else ""
    print("box %r: %r, buttons %r" % (box_caption, text, buttons), flush=True)
    wanted = [ok] if box_caption == words["winnings_caption"] else [yes, no]
    expect("the buttons of the box %r" % box_caption, sorted(buttons), sorted(wanted))
    wait_until("the box %r taking the keyboard" % box_caption, lambda: atspi.has(box, Atspi.StateType.ACTIVE))
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(box_caption)],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    titles.setdefault(box_caption, set()).add(frame_title.ink_width(int(window)))
    key(reply)
    wait_until("the box %r answered" % box_caption, lambda: not atspi.showing(box) or None)
    return box_caption, text


# The pick, then every other case in turn: No to each offer and to the swap, then the final click.
atspi.press(cases[0])
wait_until("the pick", lambda: not atspi.showing(cases[0]) and atspi.showing(player_case))
boxes = []
for case in cases[1:]:
    atspi.press(case)
    while True:
        box = wait_until("case %s opened or a box" % case.get_name(), lambda: box_up() or (not atspi.showing(case) and "opened"))
        if box == "opened":
            break
        boxes.append(answer(box, "Escape"))
atspi.press(player_case)
winnings = answer(wait_until("the winnings", box_up), "Return")
wait_until("a new deal", lambda: all(atspi.showing(c) for c in cases) and atspi.showing(named(words["pick_prompt"])[0]))

offers = [text for box_caption, text in boxes if box_caption == words["offer_caption"]]
if len(offers) != 6 or not all(text.startswith(words["offer_prefix"]) for text in offers):
    fault("the bank's calls: %r" % boxes)
expect("the last question", boxes[-1], (words["exchange_caption"], words["exchange_question"]))
prize = winnings[1][len(words["winnings_prefix"]):]
if winnings[0] != words["winnings_caption"] or not winnings[1].startswith(words["winnings_prefix"]) or \
        prize not in prizes:
    fault("the winnings: %r" % (winnings,))
read(frame, "the main window after the game")

# The About window, and "[X]" on it, named for closing.
atspi.press(named(words["about"])[0])
about = wait_until("the About window", lambda: shown_window(Atspi.Role.DIALOG))
about_texts = read(about, "the About window")
for text in [words[k] for k in ("close_name", "about_programming", "about_mail", "about_title", "about_version")]:
    if text not in about_texts:
        fault("no %r in the About window" % text)
close = next(c for c in atspi.descendants(about) if c.get_name() == words["close_name"])
atspi.press(close)
wait_until("the About window closed", lambda: not atspi.showing(about) or None)
print("about window: %d texts" % len(about_texts), flush=True)

# Every box's title drawn as wide as the window manager draws it whole.
for title, drawn in titles.items():
    whole = frame_title.whole_width(title)
    print("title %r: drawn %s pixels wide, whole %d" % (title, sorted(drawn), whole), flush=True)
    if drawn != {whole}:
        fault("the title %r is cut on its box's frame: drawn %s pixels wide, whole %d" % (title, sorted(drawn), whole))

if faults:
    give_up("%d texts wrong in %s" % (len(faults), language))
print("PASS: a whole game in %s" % language)
