"""The part of the tests by ear that every one of them plays the same way: keys pressed as a player
presses them, what the real screen reader spoke after each, read from its debug log as it grows, and
the transcript of both, key by key. A test fails on the first step whose speech is not what it waits for.

A script using it is run as SCRIPT ORCA-LOG TRANSCRIPT [LANGUAGE], the game played in ru (unless told),
en or de. The game's words come from the golden table's column of that language, the screen reader's own
from ORCA below.
"""
import json
import os
import re
import subprocess
import sys
import time

with open(os.environ["VALIMBO_GOLDEN_JSON"], encoding="utf-8") as golden:
    GOLDEN = json.load(golden)  # the golden table, made by the build

WAIT_SECONDS = 30  # a bound on a wait for the screen reader, not a pause
LOG, TRANSCRIPT = sys.argv[1:3]
LANGUAGE = sys.argv[3] if len(sys.argv) > 3 else "ru"
WORDS = GOLDEN[{"ru": "RUSSIAN", "en": "ENGLISH", "de": "GERMAN"}[LANGUAGE]]
# Orca's own words that the tests rely on, as Orca 43 speaks them in each language: the roles of a
# button and of a dialog, its echo of the Tab key, and its word on leaving its focus mode for browse mode.
ORCA = {
    "ru": {"push_button": "нажимаемая кнопка", "dialog": "диалог", "tab_key": "табуляция",
           "browse_mode": "Режим чтения"},
    "en": {"push_button": "push button", "dialog": "dialog", "tab_key": "tab",
           "browse_mode": "Browse mode"},
    "de": {"push_button": "Druckknopf", "dialog": "Dialog", "tab_key": "Tab",
           "browse_mode": "Stöbern-Modus"},
}[LANGUAGE]
PRIZES = WORDS["prizes"][1:]  # in the prize board's order
SEPARATOR = re.escape(GOLDEN["SPOKEN_SEPARATOR"])  # between two sentences said at once
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")

# A log that Orca could not write, or an Orca that fails on every event, reads as silence: what it says
# of them instead. own_orca.py records a failed write of the log beside it (its room kept in advance);
# Orca itself logs the failed write as a line, should that one be written, and an exception in the
# handling of an event as another, which, repeated, means that it handles no more of them.
FAILURES = LOG + ".failures"
WRITE_FAILED = "Exception when trying to write text"
EXCEPTION = "ERROR: Exception"
EXCEPTION_STORM = 10  # exceptions by which Orca is taken to have stopped following the game
# Orca drops an event whose control does not answer its first questions in time (a busy machine) and
# logs that instead: a step never heard names them.
DROPPED = "ERROR: Event is from potentially-defunct source"

heard = []  # what was spoken, in order, without the closing full stop
steps = []  # (what was done, where in heard its speech begins)
exceptions = []  # Orca's exception lines, in order
dropped = []  # the lines of the events Orca dropped, in order
_position = 0  # how much of the log has been read


def listen():
    global _position
    with open(LOG, "rb") as log:
        log.seek(_position)
        data = log.read()
    complete = data[: data.rfind(b"\n") + 1]
    _position += len(complete)
    for line in complete.decode("utf-8", "replace").splitlines():
        found = SPOKEN.search(line)
        if found:
            heard.append(found.group(1).strip().removesuffix("."))
        elif WRITE_FAILED in line:
            fail("Orca could not write its log (a full disk?): " + line.strip())
        elif DROPPED in line:
            dropped.append(line.strip())
        elif EXCEPTION in line:
            exceptions.append(line.strip())
            if len(exceptions) == EXCEPTION_STORM:
                fail("Orca reports exceptions, %d so far, the first: %s; the last: %s"
                     % (len(exceptions), exceptions[0], exceptions[-1]))
    if os.path.exists(FAILURES):
        with open(FAILURES, "rb") as failures:
            failure = failures.read().rstrip(b"\0").decode("utf-8", "replace").strip()
        if failure:
            fail("Orca's log is cut short: " + failure)


def write_transcript():
    listen()
    _write_transcript()


def _write_transcript():
    with open(TRANSCRIPT, "w", encoding="utf-8") as out:
        for i, (what, begin) in enumerate(steps):
            end = steps[i + 1][1] if i + 1 < len(steps) else len(heard)
            out.write("%-10s -> %s\n" % (what, " | ".join(heard[begin:end])))


def fail(message):
    # With what was heard up to the failure: the log is not read again, whatever its state.
    _write_transcript()
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def wait(what, begin, found, signs, seconds=WAIT_SECONDS):
    """A step: waits until found, given everything spoken since begin, gives something, and gives that."""
    steps.append((what, begin))
    end = time.monotonic() + seconds
    while True:
        listen()
        result = found(heard[begin:])
        if result is not None:
            return result
        if time.monotonic() > end:
            fault = "; Orca reported %d exceptions, the last: %s" % (len(exceptions), exceptions[-1]) if exceptions else ""
            if dropped:
                fault += "; Orca dropped %d events, the last: %s" % (len(dropped), dropped[-1])
            fail("after %s never heard %r; heard %r%s" % (what, signs, heard[begin:], fault))
        time.sleep(0.02)


def press(name):
    """Presses a key as a player does (through the X server); gives where in heard its speech begins."""
    begin = len(heard)
    subprocess.run(["xdotool", "key", name], check=True)
    return begin


def said(key, *fills):
    """The pattern of a text of the golden table, its %1, %2 ... replaced by the fills (patterns)."""
    pattern = re.escape(WORDS[key])
    for i, fill in enumerate(fills, 1):
        pattern = pattern.replace("%%%d" % i, fill)
    return pattern
