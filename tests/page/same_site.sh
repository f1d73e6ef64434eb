#!/usr/bin/env bash
# The page's site follows from its sources alone: no file of it names a folder of the machine that built
# it, and the same sources copied to another folder and built in a build folder of another name give the
# same site, byte for byte.
# Usage: same_site.sh SOURCE BUILD   (BUILD: a build of the preset "web", its site already made)
set -euo pipefail
source_dir=$1
build_dir=$2
site=$build_dir/site

named=$(grep -rlF -e "$source_dir" -e "$build_dir" "$site" "$build_dir/test-site" || true)
if [ -n "$named" ]; then
  echo "these files of the site name the build's folders ($source_dir, $build_dir):" >&2
  echo "$named" >&2
  exit 1
fi

again=$build_dir/same-site
rm -rf "$again"
mkdir -p "$again/sources"
trap 'rm -rf "$again"' EXIT
tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude=node_modules -cf - . | tar -C "$again/sources" -xf -
cmake --preset web -S "$again/sources" -B "$again/elsewhere" >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build "$again/elsewhere" --target valimbo_web_site -j "$(bash "$source_dir/scripts/jobs")" >/dev/null
if ! diff -r "$site" "$again/elsewhere/site"; then
  echo "the site built in $again/elsewhere from a copy of the sources differs from $site" >&2
  exit 1
fi
echo "the site of $build_dir and that of another build from other folders are the same"
