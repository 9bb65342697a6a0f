#!/usr/bin/env bash
# Runs the manual's batch lines as a user copies them, as stop.bat under Wine's
# cmd beside tarvok.exe: with no game.gba the failed run (-1) must end the batch
# file with 1, as the manual says, and with a good image it must end with 0.
#
# usage: run_stop_lines.sh MANUAL TARVOK_EXE GOOD_IMAGE LAUNCHER...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manual=$1
exe=$2
image=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/doc_file.sh" "$manual" stop.bat | sed 's/$/\r/' >"$work/stop.bat"
cp "$exe" "$work/tarvok.exe"
# NAME STATUS: runs the batch file, which must end with STATUS; its output is
# in NAME.log.
batch() {
  local status=0
  (cd "$work" && "${launcher[@]}" cmd /c stop.bat) >"$work/$1.log" 2>&1 || status=$?
  [ "$status" = "$2" ] || { cat "$work/$1.log"; echo "FAIL $1: the batch file ended with $status"; exit 1; }
}
launcher=("$@")
batch missing 1
echo "ok   a failed run stops the batch file (status 1)"
cp "$image" "$work/game.gba"
batch good 0
grep -q '^done' "$work/good.log" || { cat "$work/good.log"; echo "FAIL good: tarvok did not run"; exit 1; }
echo "ok   a good run lets the batch file go on (status 0)"
