#!/usr/bin/env bash
# Sourced by every test script that needs a desktop: an X server of its own, optionally a window manager
# and an accessibility bus on it, the game with its main window found at its place, waits for what the
# screen or the game answers, and where the main window's controls lie; or a Wayland compositor instead
# of the X server. start_x (or start_wayland) first; everything started here ends with the script,
# however it ends.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes

# What the player should see: texts, boxes and colours, as the tests expect them (golden_* below).
# shellcheck source=/dev/null
source "${VALIMBO_GOLDEN_SH:?the golden table for scripts, which the build makes}"

work=$(mktemp -d /tmp/valimbo-x.XXXXXX)
# The tests' one client of the accessibility bus.
atspi=$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e" && pwd)/atspi.py
player=""
watchdog=""
window_manager=""
# The outer top-left corner of the main window (its frame's, under a window manager) and the size of its
# client area, as start_game expects them; a caller that moves or scales the window sets its own.
read -r game_place < <(awk '{print $1 "," $2 " " $3 " x " $4}' <<<"$golden_main_window")
# The servers and daemons of the session, newest last; the watchdog reads them from the file too.
session_pids=()

# A process that has not ended (an ended child that is not yet waited for is a zombie, and still
# answers kill -0).
process_running() {
    local state
    state=$(sed -n 's/.*) \(.\).*/\1/p' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}
any_process_running() {
    local pid
    for pid; do process_running "$pid" && return 0; done
    return 1
}

# Takes everything down, newest first; with errexit on, a process already gone must not end it halfway.
# What is still running five seconds after being asked to end is killed: a daemon waiting on another
# that has gone (a screen reader on its speech server, a browser on its children) must not hold the
# test until its time-out.
cleanup() {
    local pids=() i tries
    for i in "$watchdog" "$player"; do [ -z "$i" ] || pids+=("$i"); done
    for ((i = ${#session_pids[@]} - 1; i >= 0; --i)); do pids+=("${session_pids[i]}"); done
    for i in "${pids[@]}"; do kill "$i" 2>/dev/null || true; done
    for ((tries = 0; tries < 50; ++tries)); do
        any_process_running "${pids[@]}" || break
        sleep 0.1
    done
    for i in "${pids[@]}"; do ! process_running "$i" || kill -KILL "$i" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    [ -n "${VALIMBO_OPENBOX_DEBUG:-}" ] && [ -s "$work/openbox.log" ] &&
        tail -n 60 "$work/openbox.log" | sed 's/^/  openbox: /' >&2
    exit 1
}

# Ends this process with the session.
keep_with_session() {
    session_pids+=("$1")
    echo "$1" >>"$work/session.pids"
}

# shellcheck source=wait.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# A runtime directory of the script's own, as Qt wants one.
private_runtime_dir() {
    export XDG_RUNTIME_DIR="$work/runtime"
    [ -d "$XDG_RUNTIME_DIR" ] || mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Should the script be killed (as ctest does on a time-out), the session goes with it.
watch_session() {
    [ -z "$watchdog" ] || return 0
    (
        while kill -0 $$ 2>/dev/null; do sleep 1; done
        xargs -r kill <"$work/session.pids" || true
        rm -rf "$work"
    ) </dev/null >/dev/null 2>&1 &
    watchdog=$!
}

# Whether Xvfb has written its display number as a whole line (it writes the number and the newline
# apart); fails the script if Xvfb has died.
x_display_written() {
    IFS= read -r _ 2>/dev/null <"$work/display" && return 0
    kill -0 "$1" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    return 1
}

# What start_x hands Xvfb besides its screen. An X server resets when its last client leaves, and then
# closes every connection it is still setting up: the scripts' clients come and go, and one that came
# as another left would find no display. A script that tests a server that resets sets its own.
xvfb_options=(-noreset)

# start_x [WIDTHxHEIGHTxDEPTH]: Xvfb on a display it picks itself, with DISPLAY and a private
# XDG_RUNTIME_DIR exported. Fails the script if the server does not start.
# shellcheck disable=SC2120 # the screen is optional
start_x() {
    local screen=${1:-1024x768x24} xvfb number
    # Xvfb writes the display's number once it takes connections.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "${xvfb_options[@]}" 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb=$!
    keep_with_session "$xvfb"
    watch_session
    wait_for "Xvfb giving its display number" x_display_written "$xvfb"
    IFS= read -r number <"$work/display"
    [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb gave \"$number\" for its display's number"
    export DISPLAY=":$number"
    private_runtime_dir
}

compositor_ready() {
    weston-info 2>/dev/null | grep -q "interface: 'xdg_wm_base'" && return 0
    kill -0 "$1" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
    return 1
}

# start_wayland: a Wayland compositor without a screen (weston's headless backend, drawing in memory
# so that weston-screenshooter can take the screen) on a socket of its own in a private
# XDG_RUNTIME_DIR, with WAYLAND_DISPLAY exported and DISPLAY unset, offering windows once this returns.
start_wayland() {
    local weston
    private_runtime_dir
    unset DISPLAY
    export WAYLAND_DISPLAY=valimbo-wayland
    weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
        --no-config --debug </dev/null >"$work/weston.log" 2>&1 &
    weston=$!
    keep_with_session "$weston"
    watch_session
    wait_for "weston offering windows" compositor_ready "$weston"
}

# A window manager names its check window on the root once it has taken the screen over.
screen_managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; }

# start_window_manager: openbox on the display, with its stock configuration (Alt+F4 closes a window),
# managing the screen once this returns; start_game then expects the frame at the window's place.
# With VALIMBO_OPENBOX_DEBUG set, openbox logs its focus handling and a failure shows the log's end.
start_window_manager() {
    mkdir -p "$work/openbox"
    XDG_CONFIG_HOME="$work/openbox" XDG_CACHE_HOME="$work/openbox" \
        openbox --sm-disable ${VALIMBO_OPENBOX_DEBUG:+--debug --debug-focus} </dev/null >"$work/openbox.log" 2>&1 &
    keep_with_session $!
    wait_for "openbox managing the screen" screen_managed
    # The first key pressed through XTEST gives the server's clients a new keyboard map, and openbox
    # answers it by taking its key bindings away and grabbing them again: Alt+F4 pressed meanwhile
    # reaches the focused window, not openbox, and closes nothing. A key pressed now, with no window
    # to take it, and openbox done with the new map, keeps that out of the tests.
    xdotool key shift
    wm_settled
    window_manager=openbox
}

desktops_are() { [ "$(xdotool get_num_desktops 2>/dev/null)" = "$1" ]; }
desktops_given() { xdotool get_num_desktops >/dev/null 2>&1; }
# openbox has handled every event sent before this, once it has handled a change of the number of
# desktops asked now and taken it back. openbox gives the number a moment after it takes the screen.
wm_settled() {
    local desktops
    wait_for "openbox giving its number of desktops" desktops_given
    desktops=$(xdotool get_num_desktops)
    xdotool set_num_desktops $((desktops + 1))
    wait_for "openbox giving $((desktops + 1)) desktops" desktops_are $((desktops + 1))
    xdotool set_num_desktops "$desktops"
    wait_for "openbox giving $desktops desktops again" desktops_are "$desktops"
}

# Asks for the owner, not the service, so that activation does not start a second bus.
accessibility_bus_owned() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# start_accessibility_bus: a session bus with the accessibility bus on it, answering once this returns,
# and Qt told to speak to it.
start_accessibility_bus() {
    eval "$(dbus-launch --sh-syntax)"
    keep_with_session "$DBUS_SESSION_BUS_PID"
    /usr/libexec/at-spi-bus-launcher --launch-immediately </dev/null >"$work/at-spi.log" 2>&1 &
    keep_with_session $!
    wait_for "the accessibility bus on the session bus" accessibility_bus_owned
    timeout 10 /usr/bin/python3 "$atspi" apps >>"$work/at-spi.log" 2>&1 ||
        fail "the accessibility registry does not answer: $(cat "$work/at-spi.log")"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # In the sanitizer build, the key events that Qt's bridge to the bus loses are known by a frame of Qt,
    # which keeps no frame pointers: the slow unwinder finds it (see tests/sanitizers/lsan.supp).
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# The pattern that xdotool's --name matches against exactly this title.
title_pattern() {
    # shellcheck disable=SC2016 # the $ in the brackets is one of the characters to escape
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|/]/\\&/g')"
}

# Finds the visible window with exactly this title.
window_named() { timeout 10 xdotool search --sync --onlyvisible --name "$(title_pattern "$1")" | head -n 1; }

# The absolute left, top, width and height of a window.
geometry_of() {
    xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} / Width:/ {w=$NF} / Height:/ {h=$NF}
             END {print x, y, w, h}'
}

# The frame's left, right, top and bottom widths around a window, once its manager has framed it.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,
}

framed() { [ -n "$(frame_extents "$1")" ]; }

# start_game CAPTION COMMAND...: starts the command as the game and finds its main window, with this
# caption, at game_place. Sets player, main, and the client area's absolute left, top, width and height.
start_game() {
    local caption=$1 place
    shift
    "$@" 2>"$work/game.log" &
    player=$!
    main=$(window_named "$caption") || fail "no window with the caption \"$caption\""
    read -r left top width height < <(geometry_of "$main")
    place="$left,$top $width x $height"
    if [ -n "$window_manager" ]; then
        wait_for "the $window_manager frame around the main window" framed "$main"
        local frame_left frame_right frame_top frame_bottom
        read -r frame_left frame_right frame_top frame_bottom < <(frame_extents "$main")
        place="$((left - frame_left)),$((top - frame_top)) $width x $height"
        [ "$place" = "$game_place" ] ||
            fail "the window is at $place (its frame's corner, the frame $frame_left,$frame_right,$frame_top," \
                "$frame_bottom), not at $game_place"
    else
        [ "$place" = "$game_place" ] || fail "the window is at $place, not at $game_place"
    fi
}

shot="$work/shot.png"
take_shot() { import -window root "$shot"; }
keep_shot() { if [ -n "${VALIMBO_SHOTS:-}" ]; then cp "$shot" "$VALIMBO_SHOTS/$1.png"; fi; }

# Pixels of exactly one colour in the rectangle x y w h of the main window.
colour_in() {
    convert "$shot" -crop "$3x$4+$((left + $1))+$((top + $2))" +repage -fill black +opaque "$5" \
        -fill white -opaque "$5" -format '%[fx:round(mean*w*h)]' info:
}

# Where slot n's case lies in the window, and its shape: h lying, v standing.
case_place() {
    local x y w h
    read -r x y w h <<<"${golden_cases[$1]}"
    if ((w > h)); then echo "$x $y h"; else echo "$x $y v"; fi
}

# The names of the closed cases among NAME:X:Y:SHAPE, from one look at the screenshot. A closed case
# shows its light face, the white square of its number and the number's dark ink across its middle.
closed_cases() {
    local format="" item name x y shape i
    for item in "$@"; do
        IFS=: read -r name x y shape <<<"$item"
        x=$((left + x))
        y=$((top + y))
        format+="$name %[fx:int(255*p{$((x + 7)),$((y + 6))}.intensity+.5)] %[fx:int(255*p{$((x + 11)),$((y + 11))}.r+.5)]"
        format+=" %[fx:int(255*p{$((x + 11)),$((y + 11))}.g+.5)] %[fx:int(255*p{$((x + 11)),$((y + 11))}.b+.5)]"
        if [ "$shape" = h ]; then
            for ((i = 16; i <= 29; ++i)); do format+=" %[fx:int(255*p{$((x + i)),$((y + 15))}.intensity+.5)]"; done
        else
            for ((i = 9; i <= 23; ++i)); do format+=" %[fx:int(255*p{$((x + i)),$((y + 20))}.intensity+.5)]"; done
        fi
        format+='\n'
    done
    convert "$shot" -format "$format" info: | awk '{
        ink = 0
        for (i = 6; i <= NF; ++i) if ($i < 100) ink = 1
        if ($2 == face && $3 == white && $4 == white && $5 == white && ink) print $1
    }' face="${golden_case_face%% *}" white="${golden_white%% *}"
}
case_item() {
    local x y shape
    read -r x y shape < <(case_place "$1")
    echo "$1:$x:$y:$shape"
}
player_item="pl:$(cut -d' ' -f1,2 --output-delimiter=: <<<"$golden_player_case_lying"):h"
# shellcheck disable=SC2086 # the box and the colour are lists of numbers
prompt_shown() { [ "$(colour_in $golden_prompt "rgb(${golden_prompt_red// /,})")" -gt 50 ]; }

dealt() {
    local items=("$player_item") n
    for ((n = 1; n <= 22; ++n)); do items+=("$(case_item "$n")"); done
    prompt_shown && [ "$(closed_cases "${items[@]}" | tr '\n' ' ')" = "$(seq -s ' ' 22) " ]
}
# The player's case shown, the prompt gone, and every slot given open.
picked_and_opened() {
    local items=("$player_item") n
    for n in "$@"; do items+=("$(case_item "$n")"); done
    ! prompt_shown && [ "$(closed_cases "${items[@]}" | tr '\n' ' ')" = "pl " ]
}
closed() { [ "$(closed_cases "$(case_item "$1")")" = "$1" ]; }

seen() { take_shot && "$@"; }
# Waits until the screen shows what the check says.
until_seen() {
    local what=$1
    shift
    wait_for "$what" seen "$@"
}

# Clicks the middle of slot n's case.
click_case() {
    local x y w h
    read -r x y w h <<<"${golden_cases[$1]}"
    xdotool mousemove --window "$main" $((x + w / 2)) $((y + h / 2)) click "${@:2}" 1
}
double_click_case() { click_case "$1" --repeat 2 --delay 80; }
# Clicks the middle of button n: 1 "New game", 2 "About...", 3 "Exit".
click_button() {
    local x y w h
    read -r x y w h <<<"${golden_buttons[$1]}"
    xdotool mousemove --window "$main" $((x + w / 2)) $((y + h / 2)) click 1
}

# The About window's place over a main window whose outer frame is at LEFT TOP, WIDTH x HEIGHT: centred,
# halves truncated, never at a negative coordinate.
about_place_over() {
    local width height
    read -r _ _ width height <<<"$golden_about_window"
    local x=$(($1 + ($3 - width) / 2)) y=$(($2 + ($4 - height) / 2))
    echo "$((x < 0 ? 0 : x)) $((y < 0 ? 0 : y)) $width $height"
}

# Clicks a few pixels into the About window's control of this name (as the golden table names it).
click_in_about() {
    local x y
    read -r x y _ <<<"${golden_about_controls[$2]}"
    xdotool mousemove --window "$1" $((x + 4)) $((y + 4)) click 1
}

window_gone() { ! xdotool search --onlyvisible --name "$(title_pattern "$1")" >/dev/null; }

game_ended() { ! kill -0 "$player" 2>/dev/null; }

# The visible windows of the game other than the main one, in stacking order (the top one last).
game_windows_but_main() { xdotool search --onlyvisible --pid "$player" 2>/dev/null | grep -vx "$main" || true; }

# The time of the last key or button press that Qt has read for a window: its _NET_WM_USER_TIME, kept on
# the window its _NET_WM_USER_TIME_WINDOW names when a window manager asks for that. Fails if it is gone.
user_time() {
    local window
    window=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*window id # //p')
    xprop -id "${window:-$1}" _NET_WM_USER_TIME | sed -n 's/.* = //p'
}

# One round trip through the game: a right click, which no control acts on, in a corner of its top window
# (a modal one if up, so that focus stays there), answered once Qt has read it and set that window's
# user time. Returns 1 if the game ends first.
round_trip() {
    local target before height now attempt poll
    for ((attempt = 0; attempt < 20; ++attempt)); do
        game_ended && return 1
        target=$(game_windows_but_main | tail -n 1)
        target=${target:-$main}
        before=$(user_time "$target" 2>/dev/null) || continue
        height=$(xwininfo -id "$target" 2>/dev/null | awk '/ Height:/ {print $NF}') || continue
        xdotool mousemove --window "$target" 2 $((height - 3)) click 3 2>/dev/null || continue
        for ((poll = 0; poll < 500; ++poll)); do
            game_ended && return 1
            now=$(user_time "$target" 2>/dev/null) || break
            [ "$now" = "$before" ] || return 0
            sleep 0.02
        done
        ((poll < 500)) || fail "the game does not answer a click"
    done
    fail "the game's top window kept closing under the click"
}

# Waits until the game has dealt with every event sent before this, or has ended (then returns 1). Qt
# reads a batch of X events (a round trip's answer comes then), hands them on to the windows, and stops
# at the earliest in the next turn of its loop; so the third round trip is answered only by a game that
# handled all that came before and goes on.
caught_up() { round_trip && round_trip && round_trip; }

# The game ends by itself after what is named, with status 0.
ends_cleanly_after() {
    wait_for "the game ending after $1" game_ended
    local status=0
    wait "$player" || status=$?
    player=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status after $1"
}

# "Exit", and the game ends by itself with status 0.
exit_game() {
    click_button 3
    ends_cleanly_after '"Exit"'
}
