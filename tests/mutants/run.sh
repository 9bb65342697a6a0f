#!/usr/bin/env bash
# Takes the tool's checks out one at a time (tests/mutants/mutants.txt) and runs
# the end-to-end suite on each such build: every one must make a case fail.
# Works on a copy of the tracked files as they stand in the working tree.
#
# usage: tests/mutants/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git -C "$root" ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$work/src")

build() { cmake --build "$work/build" --parallel --target tool_tests >"$work/build.log" 2>&1; }
suite() { "$work/build/tests/tool_tests" --gtest_brief=1 >"$work/suite.log" 2>&1; }

cmake -S "$work/src" -B "$work/build" >"$work/build.log" 2>&1
build || { cat "$work/build.log"; echo "the unchanged tool does not build" >&2; exit 1; }
suite || { cat "$work/suite.log"; echo "the suite fails on the unchanged tool" >&2; exit 1; }
echo "unchanged tool: the suite passes"

survivors=0
sep='[[:space:]]+[|][[:space:]]+' # a lone bar between spaces; the code's || is not one
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  name=$(awk -F "$sep" '{print $1}' <<<"$line")
  file="$work/src/$(awk -F "$sep" '{print $2}' <<<"$line")"
  cp "$file" "$file.orig"
  if ! LINE=$line perl -0777 -i -pe '
      (undef, undef, $t, $m) = split /\s+\|\s+/, $ENV{LINE}, 4; $m =~ s/\s+$//;
      $n = () = /\Q$t\E/g;
      die "found $n times\n" unless $n == 1;
      s/\Q$t\E/$m/;' "$file"; then
    echo "$name: the text to change is not in the file once; update mutants.txt" >&2
    exit 1
  fi
  if ! build; then
    cat "$work/build.log"
    echo "$name: the mutant does not build" >&2
    exit 1
  fi
  if suite; then
    echo "SURVIVED $name: no case fails without this check"
    survivors=$((survivors + 1))
  else
    failed=$(grep -E '^\[  FAILED  \] [^ ]+(,| \()' "$work/suite.log" | awk '{print $4}' | sort -u | wc -l)
    echo "killed   $name: $failed failing"
  fi
  # A copy, not a move: the restored file must be newer than the mutant's object.
  cp "$file.orig" "$file"
  rm "$file.orig"
done <"$root/tests/mutants/mutants.txt"
[ "$survivors" -eq 0 ] || { echo "$survivors mutants survived" >&2; exit 1; }
echo "every mutant was killed"
