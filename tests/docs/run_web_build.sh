#!/usr/bin/env bash
# The README's lines that build the page, the Node runner and the npm package
# from a clone, npm ci first, run as a reader copies them: each line, in a copy of the tree's
# files alone (no build folder, no node_modules), from its top folder; then
# every build-wasm/ file that the README's section names is there.
#
# usage: run_web_build.sh SOURCE_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$1" && pwd)
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/tree.sh
. "$here/../support/tree.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/a clone"
copy_tree "$src" "$tree"
"$here/doc_file.sh" "$src/README.md" "web build" >"$work/lines" || { fail "README.md shows no web build lines"; finish; }
n=0
while IFS= read -r line; do
  n=$((n + 1))
  echo "\$ $line"
  (cd "$tree" && bash -e -o pipefail -c "$line") >"$work/line-$n.log" 2>&1 \
    || { sed 's/^/    /' "$work/line-$n.log"; fail "line $n of the web build ended with an error: $line"; }
done <"$work/lines"
[ "$n" = 3 ] || fail "the web build is $n lines, not npm ci and the preset's two"
ok "the web build's $n lines ran in a copy of the tree"
# The section's files: its backquoted build-wasm/ names.
# shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
mapfile -t named < <(awk '/^## /{t = ($0 == "## In a web page, or on Node")} t' "$src/README.md" \
  | grep -oE '`build-wasm/[^`]+`' | tr -d '`' | sort -u)
[ "${#named[@]}" -gt 0 ] || fail "the README's web section names no file in build-wasm/"
for file in "${named[@]}"; do
  [ -s "$tree/$file" ] || fail "the web build wrote no $file"
done
ok "the web build wrote what the README names: ${named[*]}"
finish
