#!/usr/bin/env bash
# Takes the tool's checks out one at a time (tests/mutants/mutants.txt) and runs
# the case that each line names against that build: every mutant must be killed
# by its own case. One that is not is run against the whole of both suites, to
# say whether it died elsewhere or survived; either fails the check. Works on a
# copy of the tracked files as they stand in the working tree.
#
# usage: tests/mutants/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
git -C "$root" ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$work/src")

sep='[[:space:]]+[|][[:space:]]+' # a lone bar between spaces; the code's || is not one
field() { awk -F "$sep" -v n="$2" '{print $n}' <<<"$1"; }
lines=()
while read -r line; do
  case "$line" in ''|'#'*) continue ;; esac
  lines+=("$line")
done <"$root/tests/mutants/mutants.txt"

# What the killers need built: both suites, and the target of each test that a
# line names by its ctest name (a test bears its target's name).
targets=(tool_tests header_tests)
for line in "${lines[@]}"; do
  target=$(field "$line" 5)
  target=${target%%:*}
  [[ " ${targets[*]} " == *" $target "* ]] || targets+=("$target")
done
# [TARGET...]: builds those, or all that the killers need.
build() {
  cmake --build "$work/build" --parallel "$(nproc)" --target "${@:-${targets[@]}}" >"$work/build.log" 2>&1
}
# BINARY [CASE]: the named case, or the whole suite; status 0 when all pass.
# Each suite is built in its folder of tests/.
declare -A folder_of=([tool_tests]=e2e [header_tests]=unit)
suite() {
  "$work/build/tests/${folder_of[$1]}/$1" --gtest_brief=1 ${2:+--gtest_filter="$2"} >"$work/suite.log" 2>&1
}
# KILLER: BINARY:CASE, that GoogleTest case, or NAME, the ctest test of that
# name; status 0 when it passes, and `ran` is the number of cases that ran.
run_killer() {
  local status=0
  case "$1" in
    *:*)
      suite "${1%%:*}" "${1#*:}" || status=$?
      ran=$(grep -oE '^\[==========\] [0-9]+ tests? ' "$work/suite.log" | awk '{print $2}') ;;
    *)
      ctest --test-dir "$work/build" -R "^$1\$" --output-on-failure >"$work/suite.log" 2>&1 || status=$?
      ran=$(sed -nE 's/^[0-9]+% tests passed, [0-9]+ tests? failed out of ([0-9]+)$/\1/p' "$work/suite.log") ;;
  esac
  return "$status"
}

cmake -S "$work/src" -B "$work/build" >"$work/build.log" 2>&1
build || { cat "$work/build.log"; echo "the unchanged tool does not build" >&2; exit 1; }
for binary in tool_tests header_tests; do
  suite "$binary" || { cat "$work/suite.log"; echo "$binary fails on the unchanged tool" >&2; exit 1; }
done
echo "unchanged tool: both suites pass"

# Every named case exists and passes on the unchanged tool.
for line in "${lines[@]}"; do
  killer=$(field "$line" 5)
  run_killer "$killer" || { cat "$work/suite.log"; echo "$killer fails unchanged" >&2; exit 1; }
  [ "$ran" = 1 ] || { echo "$(field "$line" 1): $killer names no one case" >&2; exit 1; }
done

unkilled=0
for line in "${lines[@]}"; do
  name=$(field "$line" 1)
  file="$work/src/$(field "$line" 2)"
  killer=$(field "$line" 5)
  cp "$file" "$file.orig"
  if ! LINE=$line perl -0777 -i -pe '
      (undef, undef, $t, $m) = split /\s+\|\s+/, $ENV{LINE}, 5;
      $n = () = /\Q$t\E/g;
      die "found $n times\n" unless $n == 1;
      s/\Q$t\E/$m/;' "$file"; then
    echo "$name: the text to change is not in the file once; update mutants.txt" >&2
    exit 1
  fi
  # The killer's own target first; both suites only if it lets the mutant live.
  if ! build "${killer%%:*}"; then
    cat "$work/build.log"
    echo "$name: the mutant does not build" >&2
    exit 1
  fi
  if ! run_killer "$killer"; then
    echo "killed   $name by $killer"
  else
    unkilled=$((unkilled + 1))
    build tool_tests header_tests || { cat "$work/build.log"; echo "$name: the suites do not build" >&2; exit 1; }
    elsewhere=()
    for binary in tool_tests header_tests; do
      suite "$binary" && continue
      mapfile -t -O "${#elsewhere[@]}" elsewhere < <(grep -E '^\[  FAILED  \] [^ ]+(,| \()' "$work/suite.log" |
                                                     awk -v b="$binary" '{sub(/,$/, "", $4); print b ":" $4}' | sort -u)
    done
    if [ ${#elsewhere[@]} -gt 0 ]; then
      echo "ELSEWHERE $name: not killed by $killer, but by ${elsewhere[*]}"
    else
      echo "SURVIVED $name: no case fails without this check"
    fi
  fi
  # A copy, not a move: the restored file must be newer than the mutant's object.
  cp "$file.orig" "$file"
  rm "$file.orig"
done
[ "$unkilled" -eq 0 ] || { echo "$unkilled mutants were not killed by the case they name" >&2; exit 1; }
echo "every mutant was killed by the case it names"
