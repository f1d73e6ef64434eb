#!/usr/bin/env bash
# The page played by keys alone in a browser (firefox or chromium) with the real screen reader (Orca,
# speaking through speech-dispatcher and espeak-ng) in the locale of a language of the game's, followed
# by what it spoke (see page_by_ear.py): the page served from 127.0.0.1, a fresh profile with
# accessibility on and the browser asking for the page in that language, a seeded game.
# Usage: page_orca_test.sh SITE BROWSER [LANGUAGE], the language ru (unless told) or en. With
# VALIMBO_TRANSCRIPT=FILE, keeps there what the screen reader said, key by key.
set -euo pipefail

site=$1
browser=$2
language=${3:-ru}
here=$(dirname "$0")
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
# shellcheck source=screen_reader_session.sh
source "$here/screen_reader_session.sh"

[ -f "$site/index.html" ] || fail "no page built in $site"
# The languages the browser asks for, the game's first.
case $language in
ru) accepted=ru-RU,ru ;;
en) accepted=en-US,en ;;
*) fail "no language named $language" ;;
esac
# Orca reads a page through as it loads, moving its caret and the browser's focus with it while the keys
# begin: not here, where the keys begin as soon as the page is up.
mkdir -p "$work/orca-prefs"
cat >"$work/orca-prefs/user-settings.conf" <<'SETTINGS'
{"general": {"sayAllOnLoad": false}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}}}
SETTINGS
start_screen_reader_session --language="$language"

# The page from a port the system picks; the server says which once it listens.
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" </dev/null >"$work/server.log" 2>&1 &
keep_with_session $!
server_port() { sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | grep -q . ; }
wait_for "the page's server listening" server_port
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -n 1)

address="http://127.0.0.1:$port/?seed=42"
profile="$work/profile"
mkdir -p "$profile"
case $browser in
firefox)
    # A profile of the test's own: accessibility on whatever Firefox guesses of the desktop, the page
    # in the test's language, and none of a first run's pages or questions, nor a new tab loaded behind
    # the page (its load takes the screen reader's focus).
    cat >"$profile/user.js" <<PREFS
user_pref("accessibility.force_disabled", -1);
user_pref("intl.accept_languages", "${accepted/,/, }");
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.sessionstore.resume_from_crash", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.newtab.preload", false);
user_pref("browser.newtabpage.enabled", false);
user_pref("browser.startup.page", 0);
user_pref("datareporting.policy.firstRunURL", "");
PREFS
    GNOME_ACCESSIBILITY=1 MOZ_ENABLE_WAYLAND=0 firefox-esr --no-remote --profile "$profile" "$address" \
        </dev/null >"$work/browser.log" 2>&1 &
    ;;
chromium)
    # Its accessibility tree on the bus from the start, the page in the test's language, no first run's
    # questions nor an offer to translate the page (a bar that takes the screen reader's focus); as
    # root only without the sandbox.
    mkdir -p "$profile/Default"
    echo "{\"translate\": {\"enabled\": false}, \"intl\": {\"accept_languages\": \"$accepted\"}}" >"$profile/Default/Preferences"
    sandbox=()
    [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
    chromium "${sandbox[@]}" --force-renderer-accessibility --user-data-dir="$profile" --no-first-run \
        --no-default-browser-check --disable-gpu --lang="$language" --accept-lang="$accepted" \
        --ozone-platform=x11 --password-store=basic "$address" </dev/null >"$work/browser.log" 2>&1 &
    ;;
*) fail "no browser named $browser" ;;
esac
keep_with_session $!

/usr/bin/python3 "$here/page_by_ear.py" "$orca_log" "$work/transcript.txt" "$language" ||
    fail "the page by ear: $(cat "$work/transcript.txt")"
cat "$work/transcript.txt"
if [ -n "${VALIMBO_TRANSCRIPT:-}" ]; then cp "$work/transcript.txt" "$VALIMBO_TRANSCRIPT"; fi
echo "PASS: a whole game of the page by keys in $browser in $language, followed by what the screen reader said"
