#!/usr/bin/env bash
# The real program's command line with no display at all: help and complaints in the interface's
# language (English where the locale's character set is not UTF-8), version, every bad input refused
# with status 2 and a message naming the option, and status 1 with two plain lines when no display
# answers. Then on an X server: bad input, help and version show no window.
# Usage: command_line_test.sh GAME IDENTITY_SH
set -euo pipefail

game=$1
# shellcheck source=/dev/null
source "$2"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
errors=0

# The locales the game is run under, made for the test in a directory of its own: gettext, like the C
# library, speaks a locale's language only where the system has that locale.
mkdir -p "$work/locales"
for made in ru_RU.UTF-8:ru_RU:UTF-8 en_US.UTF-8:en_US:UTF-8 en_GB.UTF-8:en_GB:UTF-8 de_DE.UTF-8:de_DE:UTF-8 \
    fr_FR.UTF-8:fr_FR:UTF-8 ru_RU.KOI8-R:ru_RU:KOI8-R ru_RU:ru_RU:ISO-8859-5 de_DE.ISO-8859-1:de_DE:ISO-8859-1; do
    IFS=: read -r name source charset <<<"$made"
    localedef -i "$source" -f "$charset" "$work/locales/$name" 2>"$work/localedef.log" ||
        fail "no locale $name: $(cat "$work/localedef.log")"
done

# Runs the game with no window system in reach, under the test's locales, with the variables given
# before the arguments.
run_bare() {
    local status=0
    LOCPATH="$work/locales" env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        >"$work/stdout" 2>"$work/stderr" || status=$?
    echo "$status" >"$work/status"
}

wrong() {
    echo "FAIL: $1: $2" >&2
    sed 's/^/  stdout: /' "$work/stdout" >&2
    sed 's/^/  stderr: /' "$work/stderr" >&2
    errors=$((errors + 1))
}

# The last run ended with this status, printed nothing on stdout and these two lines on stderr.
expect_refusal() {
    local what=$1 status=$2 first=$3 second=$4
    [ "$(cat "$work/status")" = "$status" ] || wrong "$what" "status $(cat "$work/status"), not $status"
    [ -s "$work/stdout" ] && wrong "$what" "something on stdout"
    [ "$(wc -l <"$work/stderr")" = 2 ] || wrong "$what" "not exactly two lines on stderr"
    grep -qxF -- "$first" <(sed -n 1p "$work/stderr") || wrong "$what" "the first line is not: $first"
    grep -qx -- "$second" <(sed -n 2p "$work/stderr") || wrong "$what" "the second line is not: $second"
}

# The interface's language from these variables alone.
no_language=(-u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_MESSAGES -u LANG)
english_hint="Try 'valimbo --help' for more information\."
russian_hint="По команде «valimbo --help» можно получить дополнительную информацию\."
german_hint="Mit »valimbo --help« gibt es weitere Informationen\."

# Bad input, where the player reads English: the arguments, then the first line on stderr.
while IFS='|' read -r arguments message; do
    # shellcheck disable=SC2086 # the arguments are words
    run_bare "${no_language[@]}" LANG=en_US.UTF-8 "$game" $arguments
    expect_refusal "valimbo $arguments" 2 "valimbo: $message" "$english_hint"
done <<'TABLE'
--bogus|unknown option '--bogus'
-x|unknown option '-x'
--seed 3 -bogus=1|unknown option '-bogus'
--seed|missing value after '--seed'
-platform|missing value after '-platform'
--help=yes|unexpected value after '--help'
--seed abc|invalid value 'abc' for --seed: not a number (a seed is a number from 0 to 4294967295)
--seed -1|invalid value '-1' for --seed: negative (a seed is a number from 0 to 4294967295)
--seed -x|invalid value '-x' for --seed: not a number (a seed is a number from 0 to 4294967295)
--seed 42x|invalid value '42x' for --seed: characters after the number (a seed is a number from 0 to 4294967295)
--seed 4294967296|invalid value '4294967296' for --seed: out of range (a seed is a number from 0 to 4294967295)
--seed 184467440737095516160|invalid value '184467440737095516160' for --seed: out of range (a seed is a number from 0 to 4294967295)
--seed=|invalid value '' for --seed: empty (a seed is a number from 0 to 4294967295)
--seed 1 --seed 2|--seed is given more than once
stray|unexpected argument 'stray'
--seed 5 -- --help|unexpected argument '--help'
TABLE

# The same in Russian, the game's own language, and in German, where the locale asks for it and
# carries it.
while IFS='|' read -r locale arguments message; do
    # shellcheck disable=SC2086 # the arguments are words
    run_bare "${no_language[@]}" LANG="$locale" "$game" $arguments
    hint="$([ "${locale%%_*}" = de ] && echo "$german_hint" || echo "$russian_hint")"
    expect_refusal "valimbo $arguments under $locale" 2 "valimbo: $message" "$hint"
done <<'TABLE'
ru_RU.UTF-8|--bogus|неизвестный параметр «--bogus»
ru_RU.UTF-8|--seed|нет значения после «--seed»
ru_RU.UTF-8|--help=yes|лишнее значение после «--help»
ru_RU.UTF-8|--seed -1|неверное значение «-1» для --seed: отрицательное (начальное значение — число от 0 до 4294967295)
ru_RU.UTF-8|--seed 42x|неверное значение «42x» для --seed: символы после числа (начальное значение — число от 0 до 4294967295)
ru_RU.UTF-8|--seed 1 --seed 2|--seed задан больше одного раза
ru_RU.UTF-8|stray|лишний аргумент «stray»
de_DE.UTF-8|--bogus|unbekannte Option »--bogus«
de_DE.UTF-8|--seed|fehlender Wert nach »--seed«
de_DE.UTF-8|--help=yes|überzähliger Wert nach »--help«
de_DE.UTF-8|--seed -1|ungültiger Wert »-1« für --seed: negativ (ein Startwert ist eine Zahl von 0 bis 4294967295)
de_DE.UTF-8|--seed 1 --seed 2|--seed ist mehr als einmal angegeben
de_DE.UTF-8|stray|überzähliges Argument »stray«
TABLE

# Help and version, on stdout with status 0.
for arguments in -h --help -v --version; do
    run_bare "${no_language[@]}" LANG=en_US.UTF-8 "$game" "$arguments"
    [ "$(cat "$work/status")" = 0 ] || wrong "$arguments" "status $(cat "$work/status")"
    [ -s "$work/stderr" ] && wrong "$arguments" "something on stderr"
    cp "$work/stdout" "$work/stdout$arguments"
done
cmp -s "$work/stdout-h" "$work/stdout--help" || wrong "-h" "not the same text as --help"
cmp -s "$work/stdout-v" "$work/stdout--version" || wrong "-v" "not the same text as --version"
[ "$(cat "$work/stdout--version")" = "$VALIMBO_NAME $VALIMBO_VERSION" ] ||
    wrong "--version" "not \"$VALIMBO_NAME $VALIMBO_VERSION\""
for word in "Usage: valimbo \[options\]" "-h, --help" "-v, --version" "--seed N" "mouse or the keyboard" "-platform" \
    "Ctrl+N, F2     Deal a new game" "Ctrl+Q         Quit"; do
    grep -q -- "$word" "$work/stdout--help" || wrong "--help" "no \"$word\""
done

# The help in the player's language as gettext chooses it, as the game's texts are; in Russian, the
# game's own language, where the player's is none of ours.
declare -A first_line=([english]="Usage: valimbo [options]" [russian]="Использование: valimbo [параметры]"
    [german]="Aufruf: valimbo [Optionen]")
while IFS='|' read -r variables first; do
    # shellcheck disable=SC2086 # the variables are words
    run_bare "${no_language[@]}" $variables "$game" --help
    what="--help with ${variables:-nothing set}"
    [ "$(cat "$work/status")" = 0 ] || wrong "$what" "status $(cat "$work/status")"
    [ "$(head -n 1 "$work/stdout")" = "${first_line[$first]}" ] ||
        wrong "$what" "the first line is not: ${first_line[$first]}"
    if [ "$first" = russian ]; then
        for word in "--seed N       Раздавать игры" "Ctrl+N, F2     Новая раздача" "Ctrl+Q         Выход" "-platform"; do
            grep -q -- "$word" "$work/stdout" || wrong "$what" "no \"$word\""
        done
    fi
done <<'TABLE'
LANG=en_US.UTF-8|english
LANG=ru_RU.UTF-8|russian
LANG=de_DE.UTF-8|german
LANG=fr_FR.UTF-8|russian
LANG=C.UTF-8|russian
LANGUAGE=de:en LANG=fr_FR.UTF-8|german
LANGUAGE=fr:en LANG=de_DE.UTF-8|english
LANGUAGE=ru:en LANG=en_US.UTF-8|russian
LANGUAGE=en LANG=C.UTF-8|english
LC_MESSAGES=en_GB.UTF-8 LANG=ru_RU.UTF-8|english
LC_ALL=de_DE.UTF-8 LC_MESSAGES=en_GB.UTF-8|german
LANG=en_XX.UTF-8|russian
TABLE

# Where the locale's character set is not UTF-8, the help and the complaints are English, in ASCII
# alone: Russian would reach such a terminal as bytes it cannot show. ru_XX is a locale that no system
# has, whose name alone tells its character set.
ascii() { ! LC_ALL=C grep -q '[^[:print:][:space:]]' "$1"; }
while IFS='|' read -r variables language; do
    what="under ${variables:-nothing set}"
    # shellcheck disable=SC2086 # the variables are words
    run_bare "${no_language[@]}" $variables "$game" --help
    [ "$(head -n 1 "$work/stdout")" = "${first_line[$language]}" ] ||
        wrong "--help $what" "the first line is not: ${first_line[$language]}"
    if [ "$language" = english ] && ! ascii "$work/stdout"; then wrong "--help $what" "not ASCII"; fi
    # shellcheck disable=SC2086 # the variables are words
    run_bare "${no_language[@]}" $variables "$game" --seed -x
    hint="${language}_hint"
    [ "$(sed -n 2p "$work/stderr")" = "${!hint//\\/}" ] || wrong "--seed -x $what" "not the $language hint"
    if [ "$language" = english ] && ! ascii "$work/stderr"; then wrong "--seed -x $what" "not ASCII"; fi
done <<'TABLE'
LANG=C|english
LANG=POSIX|english
|english
LANGUAGE=en LC_ALL=C LANG=en_US.UTF-8|english
LANG=ru_RU.KOI8-R|english
LANG=ru_RU|english
LANG=de_DE.ISO-8859-1|english
LC_CTYPE=C LANG=ru_RU.UTF-8|english
LANG=ru_XX.KOI8-R|english
LANG=ru_RU.UTF-8|russian
LANG=C.UTF-8|russian
LC_CTYPE=ru_RU.UTF-8 LANG=C|russian
LANG=ru_XX.UTF-8|russian
TABLE

# No display: the variables, then the reason on the first line. The display number has no server.
free=200
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
runtime="$work/no-compositor"
mkdir -m 700 "$runtime"
while IFS='|' read -r variables message; do
    # shellcheck disable=SC2086 # the variables are words
    run_bare "${no_language[@]}" LANG=en_US.UTF-8 XDG_RUNTIME_DIR="$runtime" $variables "$game" --seed 7
    expect_refusal "no display with ${variables:-nothing set}" 1 "valimbo: no display to show the game on: $message" \
        "Start it in a desktop session, or without a screen as: xvfb-run valimbo"
done <<TABLE
|DISPLAY is not set
DISPLAY=:$free|the X server at DISPLAY=:$free does not answer
WAYLAND_DISPLAY=nosuch|DISPLAY is not set
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch|no Wayland compositor answers at WAYLAND_DISPLAY=nosuch
QT_QPA_PLATFORM=wayland|WAYLAND_DISPLAY is not set
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=/nosuch|no Wayland compositor answers at WAYLAND_DISPLAY=/nosuch; DISPLAY is not set
QT_QPA_PLATFORM=xcb DISPLAY=:$free|the X server at DISPLAY=:$free does not answer
TABLE
run_bare "${no_language[@]}" LANG=en_US.UTF-8 DISPLAY=":$free" "$game" -display ":$((free + 1))"
expect_refusal "-display" 1 "valimbo: no display to show the game on: the X server at -display :$((free + 1)) does not answer" \
    "Start it in a desktop session, or without a screen as: xvfb-run valimbo"
# In Russian where the player reads Russian, and in English where the terminal cannot show it.
run_bare "${no_language[@]}" LANG=ru_RU.UTF-8 XDG_RUNTIME_DIR="$runtime" DISPLAY=":$free" "$game"
expect_refusal "no display under ru_RU.UTF-8" 1 "valimbo: нет экрана, чтобы показать игру: X-сервер по DISPLAY=:$free не отвечает" \
    "Запусти ее в сеансе рабочего стола или без экрана так: xvfb-run valimbo"
run_bare "${no_language[@]}" LANG=ru_RU.KOI8-R XDG_RUNTIME_DIR="$runtime" "$game"
expect_refusal "no display under ru_RU.KOI8-R" 1 "valimbo: no display to show the game on: DISPLAY is not set" \
    "Start it in a desktop session, or without a screen as: xvfb-run valimbo"

[ "$errors" -eq 0 ] || exit 1

# With a display: the root window reports every window made on it. Each run lies between two marks,
# properties set on the root window, so that the whole run has been reported once the second one is.
start_x
xev -root -event substructure -event property >"$work/xev.log" &
keep_with_session $!
mark_reported() {
    grep -q "($1)" "$work/xev.log" && return 0
    # Until xev listens, nothing is reported: set the first mark again.
    if [ "$1" = _VALIMBO_BEFORE ]; then xprop -root -f "$1" 8s -set "$1" 1; fi
    return 1
}
reported() { wait_for "the root window reporting $1" mark_reported "$1"; }
xprop -root -f _VALIMBO_BEFORE 8s -set _VALIMBO_BEFORE 1
reported _VALIMBO_BEFORE
for arguments in --bogus "--seed abc" stray --help --version; do
    status=0
    # A game that plays instead ends only by the bound, and fails.
    # shellcheck disable=SC2086 # the arguments are words
    timeout 20 "$game" $arguments >/dev/null 2>&1 || status=$?
    case $arguments in --help | --version) expected=0 ;; *) expected=2 ;; esac
    [ "$status" = "$expected" ] || fail "valimbo $arguments ended with status $status on a display, not $expected"
done
xprop -root -f _VALIMBO_AFTER 8s -set _VALIMBO_AFTER 1
reported _VALIMBO_AFTER
if grep -E 'CreateNotify|MapNotify' "$work/xev.log" >&2; then fail "a window was made for bad input, help or version"; fi
