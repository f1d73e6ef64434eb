#!/usr/bin/env bash
# Sourced after x_session.sh: the real screen reader on the session's accessibility bus, speaking
# through speech-dispatcher and espeak-ng into ALSA's null device, with everything it reads or writes
# in the script's own directories; what it speaks is written line by line to $orca_log. It lives beside
# any other Orca of this user (a person's own, speaking while the tests run) and ends with the session,
# by its process id like every other server of it, never by name.

# shellcheck disable=SC2154 # work is x_session.sh's
orca_log="$work/orca.log"

# Once it takes connections; fails the script if it has died.
speech_server_ready() {
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && return 0
    kill -0 "$1" 2>/dev/null || fail "speech-dispatcher did not start: $(cat "$work/speechd.log")"
    return 1
}
# Once it follows the desktop by events alone; fails the script if it has died. Orca speaks its
# greeting and then looks once for an active window, which it takes as its focus without a word: a game
# whose window is up by then is never presented. Its log's line on starting the registry comes after
# that look, just before its main loop, with its listeners registered long before.
orca_ready() {
    grep -q "ORCA: Starting registry" "$orca_log" 2>/dev/null && return 0
    kill -0 "$orca_pid" 2>/dev/null || fail "Orca did not start: $(cat "$work/orca.out")"
    return 1
}

# The desktop's locale for a language of the game's (ru, en or de), made if the machine lacks it, for the
# message boxes' buttons, the screen reader's own words and its voice.
session_locale() {
    local name
    case $1 in
    ru) name=ru_RU ;;
    en) name=en_US ;;
    de) name=de_DE ;;
    *) fail "no locale for the language $1" ;;
    esac
    locale -a 2>/dev/null | grep -qix "$name\.utf-\?8" ||
        localedef -i "$name" -f UTF-8 "$name.UTF-8" || fail "cannot make the $name.UTF-8 locale"
    export LANG=$name.UTF-8 LANGUAGE=$1
    unset LC_ALL LC_MESSAGES
}

# private_desktop_settings: the desktop's settings, data and caches in the script's own directories,
# for everything started after this (the session bus and the settings service it starts included).
private_desktop_settings() {
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
}

# start_screen_reader_session [--language=LANGUAGE] [--process-name=NAME]: a desktop of the script's
# own in the locale of the language (ru unless told; see session_locale) (its settings private, an X
# server, a window manager, the accessibility bus) with the screen reader speaking there, as
# start_screen_reader starts it. Orca's settings may be written to $work/orca-prefs before.
# shellcheck disable=SC2120 # both are optional
start_screen_reader_session() {
    local language=ru
    case ${1:-} in --language=*)
        language=${1#--language=}
        shift
        ;;
    esac
    session_locale "$language"
    private_desktop_settings
    start_x
    start_window_manager
    start_accessibility_bus
    start_screen_reader "$@"
}

# start_screen_reader [--process-name=NAME]: speech-dispatcher and Orca, after private_desktop_settings,
# start_x and start_accessibility_bus, with the session's desktop settings saying that a screen reader
# is on; Orca's process is named NAME ("orca-under-test" unless told, see own_orca.py) and its id is
# orca_pid. Returns once Orca has started following the desktop's events (see orca_ready).
start_screen_reader() {
    [ "${XDG_CONFIG_HOME:-}" = "$work/config" ] || fail "start_screen_reader needs private_desktop_settings first"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca-prefs"
    # No sound card: speech goes to the null device, or speech-dispatcher's default output stalls Orca.
    {
        cat /etc/speech-dispatcher/speechd.conf
        echo 'AudioOutputMethod "alsa"'
        echo 'AudioALSADevice "null"'
        echo 'DefaultModule espeak-ng'
    } >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    # In the foreground, so that it ends with the session like every other server of it.
    speech-dispatcher -s -t 0 </dev/null >"$work/speechd.log" 2>&1 &
    keep_with_session $!
    wait_for "speech-dispatcher taking connections" speech_server_ready $!
    gsettings set org.gnome.desktop.interface toolkit-accessibility true
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
    # A desktop's environment may name its own speech server or accessibility bus: this Orca and the
    # game take the session's, not the person's.
    export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
    unset AT_SPI_BUS_ADDRESS
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/own_orca.py" "$@" "$orca_log" -u "$work/orca-prefs" \
        </dev/null >"$work/orca.out" 2>&1 &
    orca_pid=$!
    keep_with_session "$orca_pid"
    wait_for "Orca following the desktop" orca_ready
}
