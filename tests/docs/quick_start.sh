#!/usr/bin/env bash
# Runs line N of the README's Quick start as a reader copies it, from the top
# of the tree, its output shown as it comes; the Quick start is two lines, each
# a command. Line 1 must end with the README's demo run: in full where
# build/demo.gba was not there before (a fresh clone), without its `size fix`
# line where it was (the image is prepared already).
#
# usage: tests/docs/quick_start.sh N
#   A case of the suite that line 2 runs says where a tool it needs is missing
#   and is skipped; with TARVOK_REQUIRE_TOOLS=ON in the environment of a first
#   configure, such a case fails instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../.."
n=${1:?usage: tests/docs/quick_start.sh N}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

block=$("$here/doc_file.sh" README.md "quick start") || { echo "README.md shows no Quick start" >&2; exit 1; }
mapfile -t lines <<<"$block"
[ "${#lines[@]}" = 2 ] || { echo "the README's Quick start has ${#lines[@]} lines, not 2" >&2; exit 1; }
[[ "$n" =~ ^[12]$ ]] || { echo "the Quick start has lines 1 and 2, not '$n'" >&2; exit 2; }
line=${lines[$((n - 1))]}
read -r first _ <<<"$line"
if [ -z "$first" ] || ! command -v "$first" >/dev/null || ! bash -n -c "$line"; then
  echo "line $n of the README's Quick start is no command: '$line'" >&2
  exit 1
fi

fresh=yes
[ ! -e build/demo.gba ] || fresh=no
echo "$line"
bash -o pipefail -ec "$line" | tee "$work/log"
[ "$n" = 1 ] || exit 0

"$here/doc_file.sh" README.md "demo run" >"$work/expected" || { echo "README.md shows no demo run" >&2; exit 1; }
if [ "$fresh" = no ]; then
  grep -v '^size fix ' "$work/expected" >"$work/again" || true
  mv "$work/again" "$work/expected"
fi
[ -s "$work/expected" ] || { echo "the README's demo run is empty: nothing to compare with" >&2; exit 1; }
tail -n "$(wc -l <"$work/expected")" "$work/log" | diff -u --label "README.md: demo run" --label "line 1's output" \
  "$work/expected" -
if [ "$fresh" = yes ]; then
  echo "line 1 on no build/demo.gba: it ends with the README's demo run"
else
  echo "line 1 again: the image is prepared already, and it ends with the demo run but its size fix line"
fi
