#!/usr/bin/python3
"""Plays the page in a browser by keys alone, as a blind player does, and follows it by what the real
screen reader spoke, read from its debug log: the pick, the arrows among the cases, each opening with
its prize, each question's title and text as it opens (once), the exchange, the winnings and the fresh
deal's prompt; after every opening, answer and deal, the case the focus landed on, said once with what
happened, and the next press opening that one; the screen reader in its focus mode from the first Tab
into the board to the end of a game; and the About window's name and description as it opens. Writes
the transcript, key by key; fails on the first step that the screen reader does not speak as the
game's rules say.

Usage: page_by_ear.py ORCA-LOG TRANSCRIPT [LANGUAGE], the page played in ru (unless told) or en. Game 1
declines every offer and takes the exchange; game 2 takes the bank's first offer; then the About window
opens and closes. The game's words come from the golden table; of Orca's own only the roles of a button
and of a dialog, its echo of Tab and its word on leaving focus mode are relied on (by_ear.ORCA).
"""
import re

from by_ear import (GOLDEN, LANGUAGE, ORCA, PRIZES, SEPARATOR, WAIT_SECONDS, WORDS, check, heard, press, said, wait,
                    write_transcript)

START_SECONDS = 120  # the browser's first start on a fresh profile
PRIZE = "(" + "|".join(re.escape(p) for p in sorted(PRIZES, key=len, reverse=True)) + ")"  # "1000", not "1"
BUTTON = re.escape(ORCA["push_button"])
CASE = r"(?:^|\| )(\d+) " + BUTTON
PLAYER_CASE = r"(?:^|\| )(\d+) %s %s" % (re.escape(WORDS["player_case_description"]), BUTTON)
# Where the focus lands: a case by its number, or the player's own (group 2 set).
FOCUS = r"(?:^|\| )(\d+)( %s)? %s" % (re.escape(WORDS["player_case_description"]), BUTTON)
ABOUT = re.escape(" ".join((WORDS["about_window_name"], ORCA["dialog"], GOLDEN["ABOUT_DESCRIPTION"])))
in_game = None  # where in heard the game being played began, from the first Tab into the board


def hear(what, begin, *signs, seconds=WAIT_SECONDS):
    """Waits until everything spoken since begin, its utterances joined by " | ", holds the signs in
    order; gives the match, its groups the signs' groups in turn. In a game, Orca has stayed in its
    focus mode."""
    pattern = re.compile(".*?".join("(?:%s)" % sign for sign in signs), re.S)
    found = wait(what, begin, lambda spoken: pattern.search(" | ".join(spoken)), signs, seconds)
    if in_game is not None:
        check(ORCA["browse_mode"] not in " | ".join(heard[in_game:]),
              "Orca left its focus mode in the game, by %s: %r" % (what, " | ".join(heard[begin:])))
    return found


def key(name, *signs):
    return hear(name, press(name), *signs)


def button(key):
    return re.escape(WORDS[key].replace("&", "")) + " " + BUTTON


def once(begin, sign, what):
    spoken = " | ".join(heard[begin:])
    times = len(re.findall("(?:%s)" % sign, spoken))
    check(times == 1, "%s is heard %d times: %r" % (what, times, spoken))


def asked(name, caption, text):
    """A press that opens a question: its title, as a dialog's, and its text are heard, each once, then a
    button."""
    begin = len(heard)
    found = key(name, caption + " " + re.escape(ORCA["dialog"]), text, r"\S+ " + BUTTON)
    once(begin, text, "the text %r" % text)
    # The title counted outside the text, which may begin with the same word ("Swap", "Swap cases?").
    titles = len(re.findall(r"(?<!\w)(?:%s)(?!\w)" % caption, re.sub(text, "", " | ".join(heard[begin:]))))
    check(titles == 1, "the title %r is heard %d times: %r" % (caption, titles, " | ".join(heard[begin:])))
    return found


def landed(name, what, closed, player):
    """A press whose answer is heard with where the focus landed, once: a closed case, or the player's
    own (by its number) where none is left. Orca says the focus first, but a live region's words may
    come first on a busy machine. Gives the focused case and the match, its groups FOCUS's, then what's."""
    begin = len(heard)
    found = key(name, r"(?=.*?%s)(?=.*?%s)" % (FOCUS, what))
    number, own = found.group(1), found.group(2)
    where = "the player's case %s" % number if own else "case %s" % number
    check(number == player if own else number in closed,
          "the focus landed on %s, with the player's %s and %r closed" % (where, player, sorted(closed)))
    once(begin, FOCUS, "where the focus landed")
    return number, found


def arrows(closed, player):
    """The arrows move among the cases, each heard as a button with its number: End to the player's own
    case, Home to the first case of the top row, Right twice, Left (back to the case before), Down to the
    player's case, Up back to the row. In Orca's browse mode an arrow would read the page's text instead.
    Gives the case the focus is left on."""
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
    return up


def play(focused, declining):
    """One game from the pick on the focused case, each press on the case the focus was last heard on;
    declining, every offer is declined and the exchange taken, else the first offer is taken. Gives the
    case focused by the next deal."""
    global in_game
    in_game = len(heard)
    closed = {str(face) for face in range(1, len(PRIZES) + 1)} - {focused}
    player = focused
    focused, _ = landed("space", said("spoken_pick", player), closed, player)
    in_play = list(PRIZES)
    offers = []

    def opened(found, number):
        """An opening of the focused case heard, with a prize still in play."""
        check(found.group(3) in in_play, "case %s opened %r, which is not in play" % (number, found.group(3)))
        closed.remove(number)
        in_play.remove(found.group(3))

    for count in range(22):
        # After the pick, and after a question has come and gone with an opening after it.
        if count in (0, 4):
            focused = arrows(closed, player)
        opening = said("spoken_opening", focused, PRIZE)
        if count in (3, 6, 9, 12, 15, 18):
            offer = asked("space", said("offer_caption"), said("offer_prefix") + r"(\d+)").group(1)
            offers.append(offer)
            if not declining:
                asked("Return", said("winnings_caption"), said("winnings_prefix") + re.escape(offer))
                break
            number = focused
            focused, found = landed("Escape", opening, closed, player)
            opened(found, number)
        elif count == 20:
            asked("space", said("exchange_caption"), said("exchange_question"))
            # The player takes the last closed case; the one given away opens with what the player's held,
            # told by the number the player's case had. Both in one utterance, after the focus.
            (taken,) = closed
            swap = said("spoken_exchange", taken) + SEPARATOR + said("spoken_opening", player, PRIZE)
            closed = set()
            focused, found = landed("Return", swap, closed, taken)
            check(found.group(3) in in_play, "the case given away held %r, which is not in play" % found.group(3))
            in_play.remove(found.group(3))
            player = taken
        elif count == 21:
            won = asked("space", said("winnings_caption"), said("winnings_prefix") + "(.+?)(?: \\||$)")
            check([won.group(1)] == in_play, "won %s with %r left in play" % (won.group(1), in_play))
            break
        else:
            number = focused
            focused, found = landed("space", opening, closed, player)
            opened(found, number)
    check(len(offers) == (6 if declining else 1), "the bank called %d times: %r" % (len(offers), offers))
    # The fresh deal: where the focus is, then the prompt.
    dealt, _ = landed("Return", said("pick_prompt"), {str(face) for face in range(1, len(PRIZES) + 1)}, None)
    in_game = None
    return dealt


# Orca's summary of the page once it has loaded, said together with its reading of the line it lands on
# (the board's, in Firefox), all before it takes the next key.
SUMMARY = {"ru": "Страница имеет", "en": "Page has"}[LANGUAGE]

# The page loaded, "New game" focused and Orca done with the load, in whichever order it says them: its
# reading of the board on the load is not taken for what a Tab reached.
hear("start", 0, r"(?=.*%s)(?=.*%s)" % (button("new_game"), SUMMARY), seconds=START_SECONDS)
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
focused = play(focused, declining=True)
focused = play(focused, declining=False)

# Back from the board to the buttons: the About window says what it is and what it shows, then its
# focused control; Escape closes it, back to "About...".
key("shift+Tab", button("exit"))
key("shift+Tab", button("about"))
key("Return", ABOUT, button("close_name"))
key("Escape", button("about"))
write_transcript()
