#!/usr/bin/python3
"""Plays the running game by keys alone, as a blind player does, and follows it by what the real screen
reader spoke, read from its debug log: the prompt of each deal, the pick, each opening with its prize,
the bank's offers, the prizes in play as a list (and that an opened prize has left it), the exchange,
the winnings, the prompt after "New game", and the About window's names. Writes the transcript, key by
key; fails on the first step that the screen reader does not speak as the game's rules say.

Usage: play_by_ear.py ORCA-LOG TRANSCRIPT WEB-ADDRESS MAIL-ADDRESS. Game 1 declines every offer, takes
the exchange and visits the prizes in play halfway; game 2 takes the bank's first offer.
"""
import re
import subprocess
import sys
import time

WAIT_SECONDS = 30  # a bound on a wait for the screen reader, not a pause
LOG, TRANSCRIPT, WEB, MAIL = sys.argv[1:5]
# The prize board's entries in its order, as the design writes them.
PRIZES = ["0.01", "Щетка", "1", "5", "Гиря", "10", "100", "500", "1000", "2500", "5000", "10000", "15000",
          "25000", "50000", "100000", "200000", "300000", "500000", "750000", "1000000", "3000000"]
PRIZE = "(" + "|".join(re.escape(p) for p in PRIZES) + ")"
CASE = r"(\d+) нажимаемая кнопка"
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")

heard = []  # what was spoken, in order, without the closing full stop
steps = []  # (what was done, where in heard its speech begins)
position = 0


def listen():
    global position
    with open(LOG, "rb") as log:
        log.seek(position)
        data = log.read()
    complete = data[: data.rfind(b"\n") + 1]
    position += len(complete)
    for line in complete.decode("utf-8", "replace").splitlines():
        found = SPOKEN.search(line)
        if found:
            heard.append(found.group(1).strip().removesuffix("."))


def write_transcript():
    listen()
    with open(TRANSCRIPT, "w", encoding="utf-8") as out:
        for i, (what, begin) in enumerate(steps):
            end = steps[i + 1][1] if i + 1 < len(steps) else len(heard)
            out.write("%-10s -> %s\n" % (what, " | ".join(heard[begin:end])))


def fail(message):
    write_transcript()
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def in_order(said, signs):
    """The matches of the signs, each spoken after the one before, or None."""
    matches = []
    at = 0
    for sign in signs:
        while at < len(said) and not re.fullmatch(sign, said[at]):
            at += 1
        if at == len(said):
            return None
        matches.append(re.fullmatch(sign, said[at]))
        at += 1
    return matches


def hear(what, begin, *signs):
    """Waits until everything spoken since begin holds the signs in order; gives their matches."""
    steps.append((what, begin))
    end = time.monotonic() + WAIT_SECONDS
    while True:
        listen()
        matches = in_order(heard[begin:], signs)
        if matches is not None:
            return matches
        if time.monotonic() > end:
            fail("after %s never heard %r; heard %r" % (what, signs, heard[begin:]))
        time.sleep(0.02)


def key(name, *signs):
    begin = len(heard)
    subprocess.run(["xdotool", "key", name], check=True)
    return hear(name, begin, *signs)


def check(condition, message):
    if not condition:
        fail(message)


def walk_prizes(first, count, in_play):
    """From the list's focused entry, hears every entry still shown, and checks them against in_play."""
    items = [first]
    if first != in_play[0]:
        items = [key("Home", PRIZE)[0].group(1)]
    while len(items) < count:
        items.append(key("Down", PRIZE)[0].group(1))
    check(items == in_play, "the prizes in play are read as %r, not %r" % (items, in_play))


def enter_prizes(in_play):
    """Tab from the board to the prizes in play, all of them read, and back to the board."""
    _, listed, first = key("Tab", r"Призы в игре", r"Список с (\d+) элемент\w*", PRIZE)
    check(int(listed.group(1)) == len(in_play), "the list says %s entries, not %d" % (listed.group(1), len(in_play)))
    walk_prizes(first.group(1), len(in_play), in_play)
    return key("shift+Tab", CASE)[0].group(1)


def opened(case, prize, in_play):
    check(prize in in_play, "case %s opened %r, which is not in play" % (case, prize))
    in_play.remove(prize)


def play(focused, declining):
    """One game from the pick on the focused case; gives the focused case of the next deal."""
    focus, picked = key("space", CASE, r"Твой чемодан: (\d+)")
    check(picked.group(1) == focused, "picked %s, said %s" % (focused, picked.group(1)))
    focused = focus.group(1)
    in_play = list(PRIZES)
    count = 0
    offers = []
    while True:
        if count in (3, 6, 9, 12, 15, 18):
            _, offer, _ = key("space", r"тревога Звонок из банка", r"Предложение банка: (.+)", r".+ нажимаемая кнопка")
            offers.append(offer.group(1))
            if not declining:
                _, won, _ = key("Return", r"тревога Incoming", r"Выигрыш: (.+)", r".+ нажимаемая кнопка")
                check(won.group(1) == offer.group(1), "accepted %s, won %s" % (offer.group(1), won.group(1)))
                break
            _, focus, opening = key("Escape", r"Valimbo рамка", CASE, r"Чемодан %s: %s" % (focused, PRIZE))
        elif count == 20:
            key("space", r"тревога Обмен", r"Обменять чемоданы\?", r".+ нажимаемая кнопка")
            _, focus, opening = key("Return", r"Valimbo рамка", CASE,
                                    r"Обмен: теперь твой чемодан %s\. Чемодан %s: %s" % (focused, focused, PRIZE))
        elif count == 21:
            _, won, _ = key("space", r"тревога Incoming", r"Выигрыш: (.+)", r".+ нажимаемая кнопка")
            check([won.group(1)] == in_play, "won %s with %r left in play" % (won.group(1), in_play))
            break
        else:
            focus, opening = key("space", CASE, r"Чемодан %s: %s" % (focused, PRIZE))
        opened(focused, opening.group(1), in_play)
        focused = focus.group(1)
        count += 1
        if count == 5:
            focused = enter_prizes(in_play)
    check(len(offers) == (6 if declining else 1), "the bank called %d times: %r" % (len(offers), offers))
    _, focus, _ = key("Return", r"Valimbo рамка", CASE, r"Выбери свой чемодан")
    return focus.group(1)


hear("start", 0, r"Valimbo рамка", r"New game нажимаемая кнопка", r"Выбери свой чемодан")
_, listed, first = key("shift+Tab", r"Призы в игре", r"Список с (\d+) элемент\w*", PRIZE)
check(listed.group(1) == "22", "a fresh deal's list has %s entries" % listed.group(1))
focused = key("shift+Tab", CASE)[0].group(1)
focused = play(focused, declining=True)
focused = play(focused, declining=False)

key("shift+Tab", r"Exit нажимаемая кнопка")
key("shift+Tab", r"About\.\.\. нажимаемая кнопка")
key("shift+Tab", r"New game нажимаемая кнопка")
key("Return", r"Выбери свой чемодан")
key("Tab", r"About\.\.\. нажимаемая кнопка")
key("Return", r"О программе диалог")
key("Tab", r"Закрыть нажимаемая кнопка")
key("Tab", r"Сайт автора: %s ссылка" % re.escape(WEB))
key("Tab", r"Почта автора: %s ссылка" % re.escape(MAIL))
key("Tab", r"Закрыть нажимаемая кнопка")
key("space", r"Valimbo рамка", r"About\.\.\. нажимаемая кнопка")
key("Tab", r"Exit нажимаемая кнопка")
write_transcript()
