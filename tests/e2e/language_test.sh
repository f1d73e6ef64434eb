#!/usr/bin/env bash
# The real program under a locale and openbox: a whole game read through the accessibility bus
# (language.py), its texts and its boxes' buttons in the language the locale asks for, and each box's
# title whole on its frame. The locales are made for the test with localedef, in a directory of its
# own. Usage: language_test.sh GAME LOCALE LANGUAGE (see language.py).
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
locale=$2
language=$3
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# A locale of the test's own, made from the system's sources, unless it is the C library's own.
if [ "${locale%%.*}" != C ]; then
    mkdir -p "$work/locales"
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$work/locales/$locale" 2>"$work/localedef.log" ||
        fail "no locale $locale: $(cat "$work/localedef.log")"
    export LOCPATH="$work/locales"
fi
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=$locale
[ "$(LC_ALL=$locale locale charmap 2>/dev/null)" = UTF-8 ] || fail "the locale $locale does not take"

start_x
start_window_manager
start_accessibility_bus
start_game "$golden_caption" "$game" --seed 31
/usr/bin/python3 "$(dirname "$0")/language.py" "$language" ||
    fail "the game's texts under $locale"
xdotool key ctrl+q
ends_cleanly_after "Ctrl+Q"
echo "PASS: under $locale"
