#!/usr/bin/env bash
# A seeded random player of the real program on an X server of its own (Xvfb, no window manager):
# clicks anywhere in the window, real double-clicks, Tab, Shift+Tab, the arrows, Home, End, Enter, Space
# and Escape (so that the board is played from the keyboard too), random answers to every box and to
# the About window, "New game", the links, the close box, and "Exit", after which the program is started
# again. It must never crash or print anything, show no window but its own, stay
# responsive ("New game" now and then must deal a board the screen shows) and exit 0 on "Exit" and on
# the close box. The links go to an opener that fails. Then: the links with no opener at all, and the
# close box while a modal window is up.
# Usage: play_on_x.sh GAME CAPTION WM-MESSAGE. VALIMBO_SEED replays another run.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
wm_message=$3
seed=${VALIMBO_SEED:-4242}
max_events=400

# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

events=0
trail=()
fail() {
    echo "FAIL: $*" >&2
    echo "seed $seed (replay: VALIMBO_SEED=$seed), after $events events; the last ones:" >&2
    local from=$((${#trail[@]} > 60 ? ${#trail[@]} - 60 : 0))
    printf '  %s\n' "${trail[@]:from}" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}
note() { trail+=("$*"); }

start_x

# An opener that records what it is handed and fails, as xdg-open does when nothing can open it.
mkdir "$work/failing" "$work/none"
cat >"$work/failing/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
exit 4
EOF
chmod +x "$work/failing/xdg-open"
: >"$work/opened"

bank=${golden_ru[offer_caption]}
about_title=${golden_ru[about_caption]}
modal_titles=("$bank" "${golden_ru[exchange_caption]}" "${golden_ru[winnings_caption]}" "$about_title")
read -r _ _ main_width main_height <<<"$golden_main_window"
read -r _ _ about_width about_height <<<"$golden_about_window"
read -r _ buttons_top _ <<<"${golden_buttons[1]}"
# The prize board: from the first entry's top-left to the last one's bottom-right.
board_box=$(awk '{print $1, $2, $7 + $5 - $1, $8 + $6 - $2}' <<<"${golden_board_entries[1]} ${golden_board_entries[22]}")

# Starts the game with PATH=$1 and waits for its window. Its deals come from the player's seed, so
# that a replay deals the same games too.
start() {
    local deal=$RANDOM
    start_game "$caption" env PATH="$1" "$game" --seed "$deal"
    note "started the game with --seed $deal, window $main"
}

alive() { ! game_ended; }

# The game's visible windows other than the main one, as "ID NAME" lines.
others() {
    local id
    while read -r id; do
        echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
    done < <(game_windows_but_main)
}

# Whether a title is a question's or the About window's. (Not printf into grep -q: printf writes a line
# at a time, and under pipefail the pipe fails wherever grep leaves at the first line before the rest.)
modal_title() {
    local title
    for title in "${modal_titles[@]}"; do [ "$title" = "$1" ] && return 0; done
    return 1
}
# Dies on anything the game must never do: end, print, or show a window that is not the game's.
check() {
    alive || fail "the game is gone"
    [ -s "$work/game.log" ] && fail "the game printed something"
    local id name
    while read -r id name; do
        [ -z "$id" ] && continue
        modal_title "$name" || fail "an unexpected window: \"$name\""
    done < <(others)
    return 0
}

modal() { others | awk '{print $1; exit}'; }

keys=(Tab shift+Tab Left Right Up Down Home End Return KP_Enter space Escape)
click_at() { xdotool mousemove --window "$1" "$2" "$3" click "${@:4}" 1; }
# Sets px and py to a random point of the box "left top width height", MARGIN pixels inside its edges.
# Drawn here, not in a subshell, which bash would seed anew, so that a seed replays the same points.
point_in() {
    local x y w h
    read -r x y w h <<<"$1"
    px=$((x + $2 + RANDOM % (w - 2 * $2)))
    py=$((y + $2 + RANDOM % (h - 2 * $2)))
}
# The same for slot n's case (0: the player's case).
slot_point() {
    if [ "$1" -eq 0 ]; then point_in "$golden_player_case_lying" 4; else point_in "${golden_cases[$1]}" 4; fi
}
# Clicks slot n's case, with click's further options; or button n (1 "New game", 2 "About...", 3 "Exit").
click_slot() { slot_point "$1"; click_at "$main" "$px" "$py" "${@:2}"; }
click_button_at() { point_in "${golden_buttons[$1]}" 4; click_at "$main" "$px" "$py"; }
# Clicks a random point of the first pixels of a link's text (the label is as wide as its text).
click_link() {
    local x y
    read -r x y _ <<<"${golden_about_controls[$2]}"
    click_at "$1" $((x + RANDOM % 60)) $((y + RANDOM % 12))
}

# "New game" must deal a board that the screen shows, once the game has dealt with the click. Gives up
# quietly if a modal window is up by then (an earlier click may have brought one up).
dealt_or_modal() { [ -n "$(modal)" ] || { take_shot && dealt; }; }
ping() {
    note "ping: New game"
    click_button_at 1
    caught_up || fail "the game ended after \"New game\""
    wait_for "a dealt board after \"New game\": the game does not respond" dealt_or_modal
    [ -n "$(modal)" ] || pings=$((pings + 1))
}

answer_modal() {
    local id=$1 name
    name=$(xdotool getwindowname "$id" 2>/dev/null) || return 0
    if [ "$name" = "$about_title" ]; then
        case $((RANDOM % 8)) in
        0) note "about: link"; click_link "$id" ZavriURLLabel1; links=$((links + 1)) ;;
        1) note "about: mail link"; click_link "$id" ZavriURLLabel2; links=$((links + 1)) ;;
        2) note "about: click"; click_at "$id" $((RANDOM % about_width)) $((RANDOM % about_height)) ;;
        3) key=${keys[RANDOM % ${#keys[@]}]}; note "about: key $key"; xdotool key "$key" ;;
        4) note "about: click the main window behind"; click_slot $((RANDOM % 23)) ;;
        5) note "about: the main window's close box"; "$wm_message" "$main" close; refused=$((refused + 1)) ;;
        *) note "about: [X]"; point_in "${golden_about_controls[Label2]}" 4; click_at "$id" "$px" "$py"; abouts=$((abouts + 1)) ;;
        esac
        return 0
    fi
    local width height
    read -r width height < <(xwininfo -id "$id" 2>/dev/null | awk '/ Width:/ {w=$NF} / Height:/ {h=$NF} END {print w, h}')
    [ -n "$height" ] || return 0  # it has just closed
    case $((RANDOM % 9)) in
    0) note "box \"$name\": Return"; xdotool key Return ;;
    1) note "box \"$name\": Escape"; xdotool key Escape ;;
    2) note "box \"$name\": Space"; xdotool key space ;;
    3) note "box \"$name\": Tab"; xdotool key Tab ;;
    4 | 5) note "box \"$name\": click"; click_at "$id" $((RANDOM % width)) $((height / 2 + RANDOM % (height / 2))) ;;
    6) note "box \"$name\": its close box"; "$wm_message" "$id" close ;;
    7) note "box \"$name\": the main window's close box"; "$wm_message" "$main" close; refused=$((refused + 1)) ;;
    *) note "box \"$name\": click the main window behind"; click_slot $((RANDOM % 23)) ;;
    esac
    answers=$((answers + 1))
}

# One event at the top level. Returns 1 when it was "Exit" or the close box, 2 when it could have pressed
# "Exit" otherwise: a click on it, or a key while it may have the focus.
on_exit() {
    local x y w h
    read -r x y w h <<<"${golden_buttons[3]}"
    (($1 >= x && $1 < x + w && $2 >= y && $2 < y + h))
}
top_event() {
    local r=$((RANDOM % 100)) x y
    if [ "$r" -lt 42 ]; then
        note "click case"; click_slot $((RANDOM % 23))
    elif [ "$r" -lt 50 ]; then
        note "double-click case"; click_slot $((RANDOM % 23)) --repeat 2 --delay 80
    elif [ "$r" -lt 64 ]; then
        x=$((RANDOM % main_width)) y=$((RANDOM % main_height))
        note "click anywhere $x,$y"; click_at "$main" "$x" "$y"
        on_exit "$x" "$y" && return 2
    elif [ "$r" -lt 72 ]; then
        note "click the board"; point_in "$board_box" 0; click_at "$main" "$px" "$py"
    elif [ "$r" -lt 82 ]; then
        key=${keys[RANDOM % ${#keys[@]}]}
        note "key $key"; xdotool key "$key"
        case $key in Return | KP_Enter | space) return 2 ;; esac
    elif [ "$r" -lt 88 ]; then
        note "New game"; click_button_at 1
    elif [ "$r" -lt 93 ]; then
        note "About..."; click_button_at 2
    elif [ "$r" -lt 96 ]; then
        ping
    elif [ "$r" -lt 97 ]; then
        note "Exit"; click_button_at 3
        return 1
    elif [ "$r" -lt 98 ]; then
        note "close box"; "$wm_message" "$main" close
        return 1
    else
        note "right click case"; slot_point $((RANDOM % 23)); xdotool mousemove --window "$main" "$px" "$py" click 3
    fi
    return 0
}

no_others() { [ -z "$(others)" ]; }

# Waits for the game to end after what is named; it must end with status 0 and print nothing.
exited_cleanly() {
    ends_cleanly_after "$1"
    if [ -s "$work/game.log" ]; then fail "the game printed something"; fi
    exits=$((exits + 1))
}

RANDOM=$seed
sessions=0 pings=0 links=0 abouts=0 answers=0 refused=0 exits=0
SECONDS=0
start "$work/failing:/usr/bin:/bin"
sessions=1
while [ "$events" -lt "$max_events" ]; do
    events=$((events + 1))
    check
    id=$(modal)
    if [ -n "$id" ]; then
        answer_modal "$id"
        continue
    fi
    result=0
    top_event || result=$?
    [ "$result" -eq 0 ] && continue
    # "Exit" or the close box ends the game, unless a modal window had come up first; a stray click on
    # "Exit", or Enter on it, ends it too.
    if ! caught_up; then
        exited_cleanly "\"Exit\" or the close box"
        start "$work/failing:/usr/bin:/bin"
        sessions=$((sessions + 1))
    elif [ "$result" -eq 1 ] && [ -z "$(modal)" ]; then
        fail "the game still runs after \"Exit\" or the close box"
    fi
done
check
for ((try = 0; try < 200; ++try)); do
    id=$(modal)
    [ -z "$id" ] && break
    answer_modal "$id"
    caught_up || fail "the game is gone"
    check
done
[ -z "$(modal)" ] || fail "a modal window does not go away"
ping
click_button_at 3
exited_cleanly "\"Exit\""
[ "$links" -eq 0 ] || grep -q . "$work/opened" || fail "no link click reached the opener"
echo "random play on X: seed $seed, $events events in $sessions runs of the game, $answers answers to boxes," \
    "$abouts About windows closed by [X], $links link clicks ($(wc -l <"$work/opened") opened), $refused close" \
    "boxes while a modal window was up, $pings responsive checks, $exits clean exits, ${SECONDS}s"

# Both link clicks dealt with: the failing opener has run twice, or Qt has said twice that it found none.
links_handled() {
    if [ "$1" = failing ]; then
        [ "$(wc -l <"$work/opened")" -eq 2 ]
    else
        [ "$(grep -c -e '^Unable to detect a web browser to launch' -e '^Unable to detect a launcher for' \
            "$work/game.log")" -eq 2 ]
    fi
}

# The links with an opener that fails, and with none at all: no window of the game's own, the About
# window stays, the board is as it was, and the game ends cleanly.
for opener in failing none; do
    : >"$work/opened"
    start "$work/$opener"
    trail=("links with opener: $opener")
    until_seen "the dealt board ($opener opener)" dealt
    cp "$shot" "$work/before.png"
    click_button_at 2
    about=$(window_named "$about_title") || fail "no About window"
    click_in_about "$about" ZavriURLLabel1
    click_in_about "$about" ZavriURLLabel2
    wait_for "both links handed on ($opener opener)" links_handled "$opener"
    caught_up || fail "the game ended after the link clicks ($opener opener)"
    [ "$(others | wc -l)" -eq 1 ] || fail "a window came with the link clicks ($opener opener): $(others)"
    click_in_about "$about" Label2
    wait_for "the About window closed by [X]" no_others
    until_seen "the dealt board after the About window ($opener opener)" dealt
    # The board above the buttons, whose focus the click on "About..." moved.
    for image in before shot; do
        convert "$work/$image.png" -crop "${main_width}x$((buttons_top - 4))+$left+$top" +repage "$work/$image-board.png"
    done
    [ "$(compare -metric AE "$work/before-board.png" "$work/shot-board.png" null: 2>&1)" = 0 ] ||
        fail "the board changed ($opener opener)"
    "$wm_message" "$main" close
    if [ "$opener" = failing ]; then
        exited_cleanly "the close box"
        # The opener gets the mail address with the subject's quotes encoded.
        if ! grep -qxF "$golden_web_url" "$work/opened" || ! grep -qxF "${golden_mail_url//\"/%22}" "$work/opened"; then
            fail "the opener was not handed both links: $(cat "$work/opened")"
        fi
    else
        # Qt says on stderr that it found no opener; the player sees nothing.
        wait_for "the game ending after the close box" game_ended
        grep -v -e '^Unable to detect a web browser to launch' -e '^Unable to detect a launcher for' \
            "$work/game.log" >"$work/rest.log" || true
        echo "with no opener the game printed: $(tr '\n' ' ' <"$work/game.log")"
        cp "$work/rest.log" "$work/game.log"
        exited_cleanly "the close box"
    fi
done

# The close box is refused while a question or the About window is up, and works afterwards.
start "$work/failing"
trail=("close box while a modal window is up")
for n in 1 2 3 4 5; do click_slot "$n"; done
box=$(window_named "$bank") || fail "no bank call"
"$wm_message" "$main" close
caught_up || fail "the game ended on the close box during the bank's call"
[ "$(others | awk '{print $1}')" = "$box" ] || fail "the close box was not refused during the bank's call"
xdotool key Escape
wait_for "the bank's call closed by Escape" no_others
click_button_at 2
about=$(window_named "$about_title") || fail "no About window"
"$wm_message" "$main" close
caught_up || fail "the game ended on the close box over the About window"
[ "$(others | awk '{print $1}')" = "$about" ] || fail "the close box was not refused over the About window"
click_in_about "$about" Label2
wait_for "the About window closed by [X]" no_others
"$wm_message" "$main" close
exited_cleanly "the close box"
echo "PASS"
