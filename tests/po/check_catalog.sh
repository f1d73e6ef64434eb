#!/usr/bin/env bash
# One catalog as a translator's tools check it: msgfmt --check (its header, and every translation
# keeping the %1, %2 ... of its text), and every text of the template translated, none fuzzy.
# Usage: check_catalog.sh MSGFMT MSGCMP CATALOG TEMPLATE
set -euo pipefail
msgfmt=$1
msgcmp=$2
catalog=$3
template=$4
export LC_ALL=C.UTF-8
"$msgfmt" --check --statistics --output-file=/dev/null "$catalog"
# Untranslated or fuzzy texts count as missing.
"$msgcmp" "$catalog" "$template"
echo "PASS: $catalog"
