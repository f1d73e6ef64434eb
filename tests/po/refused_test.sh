#!/usr/bin/env bash
# The build's step that compiles a catalog refuses a broken one, saying which and why, and makes no
# .mo of it; a sound one it compiles. Usage: refused_test.sh CMAKE MSGFMT COMPILE.cmake FIXTURES
set -euo pipefail
cmake=$1
msgfmt=$2
compile=$3
fixtures=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
errors=0

compile() {
    "$cmake" -DMSGFMT="$msgfmt" -DPO="$fixtures/$1" -DMO="$work/$1.mo" -DCODE="$2" -P "$compile" \
        >"$work/out" 2>&1
}

# Each row: the fixture, its language, where msgfmt is to place the fault, and what it is to say of it.
while IFS='|' read -r fixture code where said; do
    if compile "$fixture" "$code"; then
        echo "FAIL: $fixture was compiled" >&2
        errors=$((errors + 1))
    elif ! grep -qF "The catalog $fixtures/$fixture is refused" "$work/out" || ! grep -qF "$where" "$work/out" ||
        ! grep -qF "$said" "$work/out"; then
        echo "FAIL: $fixture refused without saying \"$where ... $said\":" >&2
        cat "$work/out" >&2
        errors=$((errors + 1))
    elif [ -e "$work/$fixture.mo" ]; then
        echo "FAIL: $fixture refused, but its .mo was made" >&2
        errors=$((errors + 1))
    fi
done <<'TABLE'
lost_argument.po|de|lost_argument.po:15:|for argument 2 doesn't exist in 'msgstr'
unknown_argument.po|de|unknown_argument.po:19:|for argument 3, as in 'msgstr', doesn't exist in 'msgid'
sound.po|en|sound.po|its header does not say "Language: en\n"
TABLE

if ! compile sound.po de || [ ! -s "$work/sound.po.mo" ]; then
    echo "FAIL: sound.po was not compiled:" >&2
    cat "$work/out" >&2
    errors=$((errors + 1))
fi
[ "$errors" -eq 0 ] || exit 1
echo "PASS: broken catalogs refused"
