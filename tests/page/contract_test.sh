#!/usr/bin/env bash
# The page's JavaScript and the module agree (page_contract.py, which the build runs): the sources as
# they are pass, and each way the two sides can drift apart, made in a copy of them, is refused with
# what drifted.
# Usage: contract_test.sh WEB_SOURCES   (src/web)
set -euo pipefail
web=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The contract of the sources in FOLDER, the libraries as linked written into $work/out.
contract() {
  python3 "$web/page_contract.py" --header "$1/PageImports.h" --exports "$1/Project1.cpp" --out "$work/out" \
    "$1/page.js" "$1/page_test.js"
}

contract "$web"
# The libraries as linked keep no name of the header's values: each has its number.
if grep -nE '\<(PageString|Viewport|BoxKind)\.|\<KeyNameSize\>' "$work/out/page.js"; then
  echo "the library as linked still names the header's values" >&2
  exit 1
fi

# FILE|sed's change|what the refusal says
drifts=(
  "PageImports.h|s/void vb_remove(const char\* id);/void vb_remove(const char* id, int gone);/|vb_remove takes 2 parameters"
  "PageImports.h|s/^void vb_reload();//|page.js defines vb_reload, which PageImports.h does not declare"
  "page.js|s/^  vb_reload: function/  vb_reloaded: function/|declares vb_reload, which no library defines"
  "page_test.js|s/^  vb_test_hooks: function/  vb_remove: function/|vb_remove is defined in page.js and again in page_test.js"
  "page.js|s/PageString.SeedCount/PageString.Count/|names PageString.Count, which the header does not give"
  "PageImports.h|s/Width = 0, Height = 1/Width, Height = 1/|Viewport::Width has no value of its own"
  "Project1.cpp|s/EMSCRIPTEN_KEEPALIVE void vb_answer/void vb_answer/|calls _vb_answer, which the module does not export"
)
failed=0
for drift in "${drifts[@]}"; do
  IFS='|' read -r file change said <<<"$drift"
  cp "$web/PageImports.h" "$web/Project1.cpp" "$web/page.js" "$web/page_test.js" "$work/"
  sed -i "$change" "$work/$file"
  if cmp -s "$web/$file" "$work/$file"; then
    echo "the change '$change' changed nothing in $file" >&2
    failed=1
  elif output=$(contract "$work" 2>&1); then
    echo "'$change' in $file drifts the two sides apart, and was taken" >&2
    failed=1
  elif [[ $output != *"$said"* ]]; then
    echo "'$change' in $file was refused with '$output', not '$said'" >&2
    failed=1
  fi
done
exit "$failed"
