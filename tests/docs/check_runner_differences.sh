#!/usr/bin/env bash
# The manual's list of the ways the Node runner differs from the native tool
# (under WebAssembly, as mandoc renders it) is doc/runner-differences.txt's
# items, whole and in order; tests/web/runner_differences_test.mjs runs a case
# for each of those.
#
# usage: check_runner_differences.sh SOURCE_DIR MANDOC
set -euo pipefail
src=$1
mandoc=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"

# Each item of the list, on one line, its spaces squeezed: an item begins with
# its bullet, and the subsection ends at the next heading (awk reads on to the
# end, so that mandoc never writes to a closed pipe).
"$mandoc" -T ascii -O width=400 "$src/doc/tarvok.1" | col -bx | awk '
  $0 == "   WebAssembly" && !done { on = 1; next }
  on && (/^[^ ]/ || /^   [^ ]/) { on = 0; done = 1 }
  on && /^     o   / { if (item != "") print item; item = substr($0, 10); next }
  on && item != "" && /^         / { sub(/^ +/, ""); item = item " " $0; next }
  on && item != "" && /^ *$/ { print item; item = "" }
  END { if (item != "") print item }' | tr -s ' ' >"$work/manual"
grep -v '^#' "$src/doc/runner-differences.txt" | cut -f2- | tr -s ' ' >"$work/data"
[ -s "$work/data" ] || fail "doc/runner-differences.txt holds no item"
diff -u --label "doc/tarvok.1: WebAssembly's list" --label "doc/runner-differences.txt" "$work/manual" "$work/data" \
  || fail "the manual's list under WebAssembly is not doc/runner-differences.txt's items: make them one"
ok "the manual's list under WebAssembly is doc/runner-differences.txt's $(wc -l <"$work/data") items"
finish
