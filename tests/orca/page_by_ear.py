#!/usr/bin/python3
"""Plays the page in a browser by keys alone, as a blind player does, and follows it by what the real
screen reader spoke, read from its debug log: the pick, the arrows among the cases, each opening with
its prize, each question's title and text as it opens (once), the exchange, the winnings and the fresh
deal's prompt. Writes the transcript, key by key; fails on the first step that the screen reader does
not speak as the game's rules say.

Usage: page_by_ear.py ORCA-LOG TRANSCRIPT [LANGUAGE], the page played in ru (unless told) or en. One
game: every offer declined, the exchange taken, the winnings. The game's words come from the golden
table; of Orca's own only the roles of a button and of a dialog, its echo of Tab and its word on leaving
focus mode are relied on (by_ear.ORCA).
"""
import re

from by_ear import ORCA, PRIZES, SEPARATOR, WAIT_SECONDS, WORDS, check, heard, press, said, wait, write_transcript

START_SECONDS = 120  # the browser's first start on a fresh profile
PRIZE = "(" + "|".join(re.escape(p) for p in sorted(PRIZES, key=len, reverse=True)) + ")"  # "1000", not "1"
BUTTON = re.escape(ORCA["push_button"])
CASE = r"(?:^|\| )(\d+) " + BUTTON
PLAYER_CASE = r"(?:^|\| )(\d+) %s %s" % (re.escape(WORDS["player_case_description"]), BUTTON)


def hear(what, begin, *signs, seconds=WAIT_SECONDS):
    """Waits until everything spoken since begin, its utterances joined by " | ", holds the signs in
    order; gives the match, its groups the signs' groups in turn."""
    pattern = re.compile(".*?".join("(?:%s)" % sign for sign in signs), re.S)
    return wait(what, begin, lambda spoken: pattern.search(" | ".join(spoken)), signs, seconds)


def key(name, *signs):
    return hear(name, press(name), *signs)


def button(key):
    return re.escape(WORDS[key].replace("&", "")) + " " + BUTTON


def asked(name, caption, text):
    """A press that opens a question: its title, as a dialog's, and its text are heard, each once, then a
    button."""
    begin = len(heard)
    found = key(name, caption + " " + re.escape(ORCA["dialog"]), text, r"\S+ " + BUTTON)
    spoken = " | ".join(heard[begin:])
    texts = len(re.findall("(?:%s)" % text, spoken))
    check(texts == 1, "the text %r is heard %d times: %r" % (text, texts, spoken))
    # The title counted outside the text, which may begin with the same word ("Swap", "Swap cases?").
    titles = len(re.findall(r"(?<!\w)(?:%s)(?!\w)" % caption, re.sub(text, "", spoken)))
    check(titles == 1, "the title %r is heard %d times: %r" % (caption, titles, spoken))
    return found


hear("start", 0, button("new_game"), seconds=START_SECONDS)
# The browser may give the keys to the document rather than to "New game", which the page focused while
# the window was not yet active: Tab walks the buttons to the board either way. What each Tab reaches is
# heard after Orca's echo of the key, as the page's reading on its load may still be heard after the press.
focused = None
for _ in range(5):
    tabbed = key("Tab", r"(?:^|\| )%s(?= \|)" % re.escape(ORCA["tab_key"]),
                 r"(?:%s|%s|%s|%s)" % (button("new_game"), button("about"), button("exit"), CASE))
    if tabbed.group(1):
        focused = tabbed.group(1)
        break
check(focused is not None, "Tab never reached the board")

# Each press opens whichever case the focus was handed to; what is heard says which.
player = key("space", said("spoken_pick", r"(\d+)")).group(1)
check(player == focused, "picked %s, said %s" % (focused, player))
closed = {str(face) for face in range(1, len(PRIZES) + 1)} - {player}
in_play = list(PRIZES)
offers = 0


def arrows():
    """The arrows move among the cases, each heard as a button with its number, and Orca stays in its
    focus mode: in browse mode an arrow reads the page's text instead. End to the player's own case,
    Home to the first case of the top row, Right twice, Left (back to the case before), Down to the
    player's case, Up back to the row."""
    begin = len(heard)
    ends = [key("End", PLAYER_CASE).group(1)]
    first = key("Home", CASE).group(1)
    second = key("Right", CASE).group(1)
    third = key("Right", CASE).group(1)
    back = key("Left", CASE).group(1)
    ends.append(key("Down", PLAYER_CASE).group(1))
    up = key("Up", CASE).group(1)
    for number in (first, second, third, back, up):
        check(number in closed, "an arrow landed on %s, which is not a closed case: %r" % (number, sorted(closed)))
    check(len({first, second, third}) == 3 and back == second,
          "Home, Right, Right, Left heard %s, %s, %s, %s" % (first, second, third, back))
    check(ends == [player, player], "End and Down landed on the player's case as %r, not %s" % (ends, player))
    spoken = " | ".join(heard[begin:])
    check(ORCA["browse_mode"] not in spoken, "Orca left its focus mode among the arrows: %r" % spoken)


def opening(found, case=1, prize=2):
    """An opening heard: a case still closed, a prize still in play."""
    number = found.group(case)
    check(number in closed, "opened %s, which is not a closed case of the board: %r" % (number, sorted(closed)))
    check(found.group(prize) in in_play, "case %s opened %r, which is not in play" % (number, found.group(prize)))
    closed.remove(number)
    in_play.remove(found.group(prize))


for count in range(22):
    # After the pick, and after a question has come and gone with an opening after it.
    if count in (0, 4):
        arrows()
    if count in (3, 6, 9, 12, 15, 18):
        asked("space", said("offer_caption"), said("offer_prefix") + r"\d+")
        offers += 1
        opening(key("Escape", said("spoken_opening", r"(\d+)", PRIZE)))
    elif count == 20:
        asked("space", said("exchange_caption"), said("exchange_question"))
        # The player takes the last closed case; the one given away opens with what the player's held.
        (taken,) = closed
        # Both in one utterance.
        swap = key("Return", said("spoken_exchange", r"(\d+)") + SEPARATOR + said("spoken_opening", r"(\d+)", PRIZE))
        check(swap.group(1) == taken, "the exchange names %s, not the case taken, %s" % (swap.group(1), taken))
        # The case given away is told by the number the player's case had.
        check(swap.group(2) == player, "the exchange opens %s, not the player's %s" % (swap.group(2), player))
        check(swap.group(3) in in_play, "the case given away held %r, which is not in play" % swap.group(3))
        in_play.remove(swap.group(3))
        closed = set()
        player = taken
    elif count == 21:
        won = asked("space", said("winnings_caption"), said("winnings_prefix") + "(.+?)(?: \\||$)")
        check([won.group(1)] == in_play, "won %s with %r left in play" % (won.group(1), in_play))
        break
    else:
        opening(key("space", said("spoken_opening", r"(\d+)", PRIZE)))
check(offers == 6, "the bank called %d times" % offers)
key("Return", said("pick_prompt"))
write_transcript()
