#!/usr/bin/env bash
# The Node runner's own statuses and lines, as the manual's EXIT STATUS gives
# them after the program's: the statuses are the ones web/runner_statuses.mjs
# names, and each status's entry quotes the lines that web/runner_lines.mjs
# declares with it, in their formats, and no other.
#
# usage: check_runner.sh SOURCE_DIR NODE
set -euo pipefail
src=$1
node=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"

awk '/^\.Sh /{on = ($0 == ".Sh EXIT STATUS")} on && /^\.Pp/{runner = 1} on && runner' "$src/doc/tarvok.1" \
  >"$work/runner.1"
sed -n 's/^\.It \([0-9]*\)$/\1/p' "$work/runner.1" | sort -n -u >"$work/manual.statuses"
# Each quoted line as STATUS<TAB>FORMAT, under the status whose entry quotes it.
awk '/^\.It [0-9]+$/ { status = $2 } status && sub(/^\.Pq Ql /, "") && sub(/ [.,]$/, "") { print status "\t" $0 }' \
  "$work/runner.1" | sort >"$work/manual.lines"
"$node" --input-type=module -e 'const statuses = await import(process.argv[1]);
  for (const status of Object.values(statuses)) console.log(status);' "$src/web/runner_statuses.mjs" \
  | sort -n -u >"$work/runner.statuses"
# shellcheck disable=SC2016 # JavaScript's ${...}, not the shell's
"$node" --input-type=module -e 'const { RUNNER_LINES } = await import(process.argv[1]);
  for (const line of Object.values(RUNNER_LINES)) console.log(`${line.status}\t${line.format}`);' \
  "$src/web/runner_lines.mjs" | sort >"$work/runner.lines"
[ -s "$work/manual.statuses" ] || fail "the manual's EXIT STATUS gives no status of the Node runner's"
diff -u --label "doc/tarvok.1: the runner's statuses" --label "web/runner_statuses.mjs" "$work/manual.statuses" \
  "$work/runner.statuses" || fail "the manual gives other statuses of the runner's than web/runner_statuses.mjs"
diff -u --label "doc/tarvok.1: the runner's lines" --label "web/runner_lines.mjs" "$work/manual.lines" \
  "$work/runner.lines" || fail "the manual gives other lines of the runner's, or with other statuses, than it declares"
ok "the manual gives the Node runner's statuses ($(paste -sd ' ' "$work/manual.statuses")) and lines, as it has them"
finish
