#!/usr/bin/env bash
# The README and the manual page agree with each other and with the tool: each
# example that both show is the same text, the run they show is what the tool
# prints on a sample image fresh from the generator (not build/demo.gba, which
# the Quick start prepares in place), the manual's footer names this version,
# and the README's links lead to files that exist.
#
# usage: check_docs.sh SOURCE_DIR TARVOK MAKE_SAMPLE_IMAGE VERSION
set -euo pipefail
src=$1
tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
generator=$3
version=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/../support/steps.sh"

for name in "demo run" "Makefile (prepare)" "Makefile (strict)" "CMakeLists.txt" stop.bat stop.ps1; do
  "$here/doc_file.sh" "$src/README.md" "$name" >"$work/readme" || fail "README.md shows no '$name'"
  "$here/doc_file.sh" "$src/doc/tarvok.1" "$name" >"$work/manual" || fail "doc/tarvok.1 shows no '$name'"
  diff -u --label "README.md: $name" --label "doc/tarvok.1: $name" "$work/readme" "$work/manual" \
    || fail "'$name' differs"
done
ok "README.md and doc/tarvok.1 show the same examples"

mkdir "$work/run"
"$generator" "$work/run/demo.gba" || fail "the sample generator ended with $?"
(cd "$work/run" && "$tool" demo.gba) >"$work/printed" || fail "tarvok demo.gba ended with $?"
"$here/doc_file.sh" "$src/doc/tarvok.1" "demo run" >"$work/shown"
diff -u --label "doc/tarvok.1: demo run" --label "tarvok demo.gba" "$work/shown" "$work/printed" \
  || fail "the run the documents show is not what tarvok prints"
ok "the run shown is what tarvok prints on a fresh sample image, to the byte"

if command -v man >/dev/null; then
  footer=$(MANWIDTH=80 man -l "$src/doc/tarvok.1" 2>/dev/null | tail -n 1)
else
  footer=$(mandoc -T ascii "$src/doc/tarvok.1" | tail -n 1)
fi
[[ "$footer" == "tarvok $version "* ]] || fail "the manual's footer names no 'tarvok $version': $footer"
ok "the manual's footer: $footer"

for doc in README.md CONTRIBUTING.md bench/README.md; do
  [ -f "$src/$doc" ] || { fail "$doc is missing"; continue; }
  while read -r link; do
    [ -e "$(dirname "$src/$doc")/$link" ] || fail "$doc links to $link, which is not there"
  done < <(grep -o '](\([^)#:]*\))' "$src/$doc" | sed 's/^](\(.*\))$/\1/')
done
ok "the documents' links lead to files"
finish
