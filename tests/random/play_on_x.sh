#!/usr/bin/env bash
# A seeded random player of the real program on an X server of its own (Xvfb, no window manager):
# clicks anywhere in the window, real double-clicks, Tab, Enter, Space and Escape, random answers to
# every box and to the About window, "New game", the links, the close box, and "Exit", after which the
# program is started again. It must never crash or print anything, show no window but its own, stay
# responsive ("New game" now and then must deal a board the screen shows) and exit 0 on "Exit" and on
# the close box. The links go to an opener that fails. Then: the links with no opener at all, and the
# close box while a modal window is up.
# Usage: play_on_x.sh GAME CAPTION CLOSE-WINDOW. VALIMBO_SEED replays another run.
set -euo pipefail

game=$1
caption=$2
close_window=$3
seed=${VALIMBO_SEED:-4242}
max_events=400
max_seconds=150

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

caption_pattern=$(printf '%s' "$caption" | sed 's/[][\.*^$(){}+?|/]/\\&/g')
boxes='Звонок из банка|Обмен|Incoming'
modal_pattern="^($boxes|Form2)\$"

# Starts the game with PATH=$1 and waits for its window.
start() {
    PATH="$1" "$game" 2>"$work/game.log" &
    player=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption_pattern\$" | head -n 1) ||
        fail "no window with the caption \"$caption\""
    note "started the game, window $main"
}

alive() { kill -0 "$player" 2>/dev/null; }

# Waits for the game to end by itself; it must end with status 0.
ended() {
    local status=0
    for _ in $(seq 100); do
        alive || break
        sleep 0.1
    done
    alive && return 1
    wait "$player" || status=$?
    player=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
    return 0
}

# The game's visible windows other than the main one, as "ID NAME" lines.
others() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$player" 2>/dev/null || true); do
        [ "$id" = "$main" ] || echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Dies on anything the game must never do: end, print, or show a window that is not the game's.
check() {
    alive || fail "the game is gone"
    [ -s "$work/game.log" ] && fail "the game printed something"
    local id name
    while read -r id name; do
        [ -z "$id" ] && continue
        [[ "$name" =~ $modal_pattern ]] || fail "an unexpected window: \"$name\""
    done < <(others)
    return 0
}

modal() { others | awk '{print $1; exit}'; }

shot="$work/shot.png"
# The dealt board on the screen: the pick prompt, and the white number square of all 22 cases.
dealt() {
    local left top format="" n x y
    read -r left top < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        END {print x, y}')
    import -window root "$shot"
    for n in $(seq 22); do
        if [ "$n" -le 11 ]; then x=$((8 + 48 * (n - 1))) y=8; else x=536 y=$((44 + 48 * (n - 12))); fi
        format+="%[fx:int(255*p{$((left + x + 11)),$((top + y + 11))}.intensity+.5)] "
    done
    local prompt
    prompt=$(convert "$shot" -crop "245x23+$((left + 156))+$((top + 276))" +repage -fill black +opaque 'rgb(255,0,0)' \
        -fill white -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:)
    [ "$prompt" -gt 50 ] && [ "$(convert "$shot" -format "$format" info: | tr ' ' '\n' | grep -c '^255$')" -eq 22 ]
}

keys=(Tab Return KP_Enter space Escape)
click_at() { xdotool mousemove --window "$1" "$2" "$3" click "${@:4}" 1; }
case_point() {
    local slot=$1 x y
    if [ "$slot" -eq 0 ]; then x=248 y=272
    elif [ "$slot" -le 11 ]; then x=$((8 + 48 * (slot - 1))) y=8
    else x=536 y=$((44 + 48 * (slot - 12))); fi
    echo "$((x + 4 + RANDOM % 24)) $((y + 4 + RANDOM % 24))"
}
button_point() { echo "$((RANDOM % 60 + ${1} + 8)) $((548 + RANDOM % 17))"; }

# "New game" must deal a board that the screen shows. Gives up quietly if a modal window comes first
# (an earlier click may have brought one up).
ping() {
    note "ping: New game"
    click_at "$main" $(button_point 8)
    for _ in $(seq 50); do
        [ -n "$(modal)" ] && return 0
        dealt && { pings=$((pings + 1)); return 0; }
        sleep 0.1
    done
    fail "no dealt board 5 s after \"New game\": the game does not respond"
}

answer_modal() {
    local id=$1 name
    name=$(xdotool getwindowname "$id" 2>/dev/null) || return 0
    if [ "$name" = Form2 ]; then
        case $((RANDOM % 8)) in
        0) note "about: link"; click_at "$id" $((100 + RANDOM % 90)) $((100 + RANDOM % 12)); links=$((links + 1)) ;;
        1) note "about: mail link"; click_at "$id" $((100 + RANDOM % 60)) $((117 + RANDOM % 12)); links=$((links + 1)) ;;
        2) note "about: click"; click_at "$id" $((RANDOM % 300)) $((30 + RANDOM % 120)) ;;
        3) key=${keys[RANDOM % ${#keys[@]}]}; note "about: key $key"; xdotool key "$key" ;;
        4) note "about: click the main window behind"; click_at "$main" $(case_point $((RANDOM % 23))) ;;
        5) note "about: the main window's close box"; "$close_window" "$main"; refused=$((refused + 1)) ;;
        *) note "about: [X]"; click_at "$id" $((316 + RANDOM % 30)) $((5 + RANDOM % 18)); abouts=$((abouts + 1)) ;;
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
    6) note "box \"$name\": its close box"; "$close_window" "$id" ;;
    7) note "box \"$name\": the main window's close box"; "$close_window" "$main"; refused=$((refused + 1)) ;;
    *) note "box \"$name\": click the main window behind"; click_at "$main" $(case_point $((RANDOM % 23))) ;;
    esac
    answers=$((answers + 1))
}

# One event at the top level. Returns 1 when it was "Exit" or the close box. Notes the time of an
# event that could have pressed "Exit" otherwise: a click on it, or a key while it may have the focus.
on_exit() { [ "$1" -ge 176 ] && [ "$1" -lt 251 ] && [ "$2" -ge 544 ] && [ "$2" -lt 569 ]; }
top_event() {
    local r=$((RANDOM % 100)) x y
    if [ "$r" -lt 42 ]; then
        note "click case"; click_at "$main" $(case_point $((RANDOM % 23)))
    elif [ "$r" -lt 50 ]; then
        note "double-click case"; click_at "$main" $(case_point $((RANDOM % 23))) --repeat 2 --delay 80
    elif [ "$r" -lt 64 ]; then
        x=$((RANDOM % 577)) y=$((RANDOM % 576))
        on_exit "$x" "$y" && may_exit_at=$SECONDS
        note "click anywhere $x,$y"; click_at "$main" "$x" "$y"
    elif [ "$r" -lt 72 ]; then
        note "click the board"; click_at "$main" $((9 + RANDOM % 136)) $((76 + RANDOM % 176))
    elif [ "$r" -lt 82 ]; then
        key=${keys[RANDOM % ${#keys[@]}]}
        [ "$key" = Tab ] || [ "$key" = Escape ] || may_exit_at=$SECONDS
        note "key $key"; xdotool key "$key"
    elif [ "$r" -lt 88 ]; then
        note "New game"; click_at "$main" $(button_point 8)
    elif [ "$r" -lt 93 ]; then
        note "About..."; click_at "$main" $(button_point 88)
    elif [ "$r" -lt 96 ]; then
        ping
    elif [ "$r" -lt 97 ]; then
        note "Exit"; click_at "$main" $(button_point 176)
        return 1
    elif [ "$r" -lt 98 ]; then
        note "close box"; "$close_window" "$main"
        return 1
    else
        note "right click case"; xdotool mousemove --window "$main" $(case_point $((RANDOM % 23))) click 3
    fi
    return 0
}

RANDOM=$seed
may_exit_at=-100
sessions=0 pings=0 links=0 abouts=0 answers=0 refused=0 exits=0
SECONDS=0
start "$work/failing:/usr/bin:/bin"
sessions=1
while [ "$events" -lt "$max_events" ] && [ "$SECONDS" -lt "$max_seconds" ]; do
    events=$((events + 1))
    # A stray click on "Exit", or Enter on it, ends the game too, cleanly, if not at once.
    if ! alive && [ $((SECONDS - may_exit_at)) -le 5 ] && ended; then
        [ -s "$work/game.log" ] && fail "the game printed something"
        exits=$((exits + 1))
        start "$work/failing:/usr/bin:/bin"
        sessions=$((sessions + 1))
    fi
    check
    id=$(modal)
    if [ -n "$id" ]; then
        answer_modal "$id"
        continue
    fi
    top_event && continue
    # "Exit" or the close box: the game ends, unless a modal window had come up in the meantime.
    if ended; then
        [ -s "$work/game.log" ] && fail "the game printed something"
        exits=$((exits + 1))
        start "$work/failing:/usr/bin:/bin"
        sessions=$((sessions + 1))
    elif [ -z "$(modal)" ]; then
        fail "the game still runs after \"Exit\" or the close box"
    fi
done
check
for _ in $(seq 200); do
    id=$(modal)
    [ -z "$id" ] && break
    answer_modal "$id"
    sleep 0.05
    check
done
[ -z "$(modal)" ] || fail "a modal window does not go away"
ping
click_at "$main" $(button_point 176)
ended || fail "the game still runs after \"Exit\""
exits=$((exits + 1))
[ -s "$work/game.log" ] && fail "the game printed something"
[ "$links" -eq 0 ] || grep -q . "$work/opened" || fail "no link click reached the opener"
echo "random play on X: seed $seed, $events events in $sessions runs of the game, $answers answers to boxes," \
    "$abouts About windows closed by [X], $links link clicks ($(wc -l <"$work/opened") opened), $refused close" \
    "boxes while a modal window was up, $pings responsive checks, $exits clean exits, ${SECONDS}s"

# The links with an opener that fails, and with none at all: no window of the game's own, the About
# window stays, the board is as it was, and the game ends cleanly.
for opener in failing none; do
    : >"$work/opened"
    start "$work/$opener"
    trail=("links with opener: $opener")
    for _ in $(seq 50); do dealt && break; sleep 0.1; done
    cp "$shot" "$work/before.png"
    click_at "$main" $(button_point 88)
    about=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form2$' | head -n 1) || fail "no About window"
    click_at "$about" 150 106
    click_at "$about" 130 123
    sleep 1
    [ "$(others | wc -l)" -eq 1 ] || fail "a window came with the link clicks ($opener opener): $(others)"
    click_at "$about" 331 14
    for _ in $(seq 50); do [ -z "$(others)" ] && break; sleep 0.1; done
    [ -z "$(others)" ] || fail "the About window did not close"
    dealt
    # The board above the buttons, whose focus the click on "About..." moved.
    read -r left top < <(xwininfo -id "$main" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        END {print x, y}')
    for image in before shot; do
        convert "$work/$image.png" -crop "577x540+$left+$top" +repage "$work/$image-board.png"
    done
    [ "$(compare -metric AE "$work/before-board.png" "$work/shot-board.png" null: 2>&1)" = 0 ] ||
        fail "the board changed ($opener opener)"
    "$close_window" "$main"
    ended || fail "the game still runs after the close box"
    if [ "$opener" = failing ]; then
        [ -s "$work/game.log" ] && fail "the game printed something"
        grep -qx 'http://.*' "$work/opened" && grep -qx 'mailto:.*?Subject=%22Valimbo%22' "$work/opened" ||
            fail "the opener was not handed both links: $(cat "$work/opened")"
    else
        # Qt says on stderr that it found no opener; the player sees nothing.
        grep -v -e '^Unable to detect a web browser to launch' -e '^Unable to detect a launcher for' \
            "$work/game.log" >"$work/rest.log" || true
        [ -s "$work/rest.log" ] && { cp "$work/rest.log" "$work/game.log"; fail "the game printed something"; }
        echo "with no opener the game printed: $(tr '\n' ' ' <"$work/game.log")"
    fi
done

# The close box is refused while a question or the About window is up, and works afterwards.
start "$work/failing"
trail=("close box while a modal window is up")
for n in 1 2 3 4; do click_at "$main" $(case_point "$n"); done
click_at "$main" $(case_point 5)
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Звонок из банка$' | head -n 1) || fail "no bank call"
"$close_window" "$main"
sleep 0.5
alive && [ "$(others | awk '{print $1}')" = "$box" ] || fail "the close box was not refused during the bank's call"
xdotool key Escape
for _ in $(seq 50); do [ -z "$(others)" ] && break; sleep 0.1; done
click_at "$main" $(button_point 88)
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form2$' | head -n 1) || fail "no About window"
"$close_window" "$main"
sleep 0.5
alive && [ "$(others | awk '{print $1}')" = "$about" ] || fail "the close box was not refused over the About window"
click_at "$about" 331 14
for _ in $(seq 50); do [ -z "$(others)" ] && break; sleep 0.1; done
"$close_window" "$main"
ended || fail "the game still runs after the close box"
[ -s "$work/game.log" ] && fail "the game printed something"
echo "PASS"
