#!/usr/bin/python3
"""Plays the running game by keys alone, as a blind player does, and follows it by what the real screen
reader spoke, read from its debug log: the prompt of each deal, the pick, each opening with its prize,
the bank's offers, the prizes in play as a list (and that an opened prize has left it), the exchange
taken and refused, the winnings, the prompt after "New game" and after Ctrl+N, and the About window's
names and description. Writes the transcript, key by key; fails on the first step that the screen
reader does not speak as the game's rules say.

Usage: play_by_ear.py ORCA-LOG TRANSCRIPT [LANGUAGE], the game played in ru (unless told) or de. Game 1 declines every offer, takes the exchange and visits the
prizes in play halfway; game 2 declines every offer and the exchange; the deal after it is dealt anew
by Ctrl+N after one opening, and game 3 takes the bank's first offer. The game's words come from the
golden table; Orca's own as Orca 43 speaks them in that language, a button's and a dialog's role from
by_ear.ORCA, the rest (a frame, an alert, "Список с N элементами", a link) here.
"""
import re

from by_ear import GOLDEN, LANGUAGE, ORCA, PRIZES, SEPARATOR, WORDS, check, press, said, wait, write_transcript

DESKTOP = {
    "ru": {"frame": "рамка", "alert": "тревога", "list": r"Список с (\d+) элемент\w*", "link": "ссылка"},
    "de": {"frame": "Rahmen", "alert": "Alarm", "list": r"Liste mit (\d+) Eintr\w*", "link": "Verknüpfung"},
}[LANGUAGE]

PRIZE = "(" + "|".join(re.escape(p) for p in PRIZES) + ")"
BUTTON = re.escape(ORCA["push_button"])
CASE = r"(\d+) " + BUTTON
FRAME = re.escape(WORDS["about_title"]) + " " + DESKTOP["frame"]  # the main window, named by the game's name
# The About window, with what it shows.
ABOUT = re.escape(" ".join((WORDS["about_window_name"], ORCA["dialog"], GOLDEN["ABOUT_DESCRIPTION"])))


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
    return wait(what, begin, lambda spoken: in_order(spoken, signs), signs)


def key(name, *signs):
    return hear(name, press(name), *signs)


def button(key):
    return re.escape(WORDS[key]) + " " + BUTTON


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
    _, listed, first = key("Tab", said("prize_list_name"), DESKTOP["list"], PRIZE)
    check(int(listed.group(1)) == len(in_play), "the list says %s entries, not %d" % (listed.group(1), len(in_play)))
    walk_prizes(first.group(1), len(in_play), in_play)
    return key("shift+Tab", CASE)[0].group(1)


def opened(case, prize, in_play):
    check(prize in in_play, "case %s opened %r, which is not in play" % (case, prize))
    in_play.remove(prize)


def play(focused, declining, exchanging=True):
    """One game from the pick on the focused case; gives the focused case of the next deal."""
    focus, picked = key("space", CASE, said("spoken_pick", r"(\d+)"))
    check(picked.group(1) == focused, "picked %s, said %s" % (focused, picked.group(1)))
    mine = focused  # the number on the player's case
    focused = focus.group(1)
    in_play = list(PRIZES)
    count = 0
    offers = []
    while True:
        if count in (3, 6, 9, 12, 15, 18):
            _, offer, _ = key("space", DESKTOP["alert"] + " " + said("offer_caption"), said("offer_prefix") + "(.+)",
                              r".+ " + BUTTON)
            offers.append(offer.group(1))
            if not declining:
                _, won, _ = key("Return", DESKTOP["alert"] + " " + said("winnings_caption"), said("winnings_prefix") + "(.+)",
                                r".+ " + BUTTON)
                check(won.group(1) == offer.group(1), "accepted %s, won %s" % (offer.group(1), won.group(1)))
                break
            _, focus, opening = key("Escape", FRAME, CASE, said("spoken_opening", focused, PRIZE))
        elif count == 20:
            key("space", DESKTOP["alert"] + " " + said("exchange_caption"), said("exchange_question"), r".+ " + BUTTON)
            if exchanging:
                # The player's case now shows the clicked case's number; the clicked case opens with what
                # the player's held, told by the number the player's case had.
                _, focus, opening = key("Return", FRAME, CASE, said("spoken_exchange", focused) + SEPARATOR +
                                        said("spoken_opening", mine, PRIZE))
                mine = focused
            else:
                _, focus, opening = key("Escape", FRAME, CASE, said("spoken_keep", mine) + SEPARATOR +
                                        said("spoken_opening", focused, PRIZE))
        elif count == 21:
            _, won, _ = key("space", DESKTOP["alert"] + " " + said("winnings_caption"), said("winnings_prefix") + "(.+)",
                            r".+ " + BUTTON)
            check([won.group(1)] == in_play, "won %s with %r left in play" % (won.group(1), in_play))
            break
        else:
            focus, opening = key("space", CASE, said("spoken_opening", focused, PRIZE))
        opened(focused, opening.group(1), in_play)
        focused = focus.group(1)
        count += 1
        if count == 5:
            focused = enter_prizes(in_play)
        elif focused == mine and count < 21:
            # The focus handed on to the player's own case while others are closed: back to the first.
            focused = key("Home", CASE)[0].group(1)
    check(len(offers) == (6 if declining else 1), "the bank called %d times: %r" % (len(offers), offers))
    _, focus, _ = key("Return", FRAME, CASE, said("pick_prompt"))
    return focus.group(1)


hear("start", 0, FRAME, button("new_game"), said("pick_prompt"))
_, listed, first = key("shift+Tab", said("prize_list_name"), DESKTOP["list"], PRIZE)
check(listed.group(1) == "22", "a fresh deal's list has %s entries" % listed.group(1))
focused = key("shift+Tab", CASE)[0].group(1)
focused = play(focused, declining=True)
focused = play(focused, declining=True, exchanging=False)
# Dealt anew by the shortcut with the focus on a case, which stays there: the prompt, then its new number.
focus, _ = key("space", CASE, said("spoken_pick", focused))
focused = focus.group(1)
focus, _ = key("space", CASE, said("spoken_opening", focused, PRIZE))
dealt = key("ctrl+n", said("pick_prompt") + SEPARATOR + r"(\d+)")[0]
focused = play(dealt.group(1), declining=False)

key("shift+Tab", button("exit"))
key("shift+Tab", button("about"))
key("shift+Tab", button("new_game"))
key("Return", said("pick_prompt"))
key("Tab", button("about"))
# The About window opens with the focus on "[X]" and says what it shows; Enter closes it, and Escape.
key("Return", ABOUT, button("close_name"))
key("Tab", said("web_link_name", re.escape(GOLDEN["WEB_LINK_TEXT"])) + " " + DESKTOP["link"])
key("Tab", said("mail_link_name", re.escape(GOLDEN["MAIL_LINK_TEXT"])) + " " + DESKTOP["link"])
key("Tab", button("close_name"))
key("Return", FRAME, button("about"))
key("Return", ABOUT, button("close_name"))
key("Escape", FRAME, button("about"))
key("Tab", button("exit"))
write_transcript()
