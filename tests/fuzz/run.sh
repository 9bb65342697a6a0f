#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, starting from the seed corpus in
# tests/fuzz/corpus (which stays as it is: new inputs go to a scratch folder).
#
# usage: tests/fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET [SEED]]
#   SECONDS_PER_TARGET defaults to 60. SEED fixes libFuzzer's random seed, so
#   that a run can be repeated (CI passes 1); without it each run explores anew,
#   which is the way to run it by hand for longer.
#
# A crash or a broken property stops the run with a non-zero status and leaves
# the input in BUILD_DIR/fuzz-artifacts/. Keep it as a regression case: copy it
# into tests/fuzz/regressions/<target>/, where the test suite replays it.
set -euo pipefail
build=${1:?usage: tests/fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET [SEED]]}
seconds=${2:-60}
seed=${3:-0} # 0: libFuzzer picks one
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
for target in header driver; do
  exe="$build/tests/fuzz/fuzz_$target"
  [ -x "$exe" ] || { echo "missing $exe: configure with -DTARVOK_FUZZ=ON and build" >&2; exit 2; }
  scratch=$(mktemp -d)
  seeds=("$here/corpus/$target")
  [ -d "$here/regressions/$target" ] && seeds+=("$here/regressions/$target")
  echo "fuzz_$target: ${seconds}s, seed $seed"
  if ! "$exe" -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
      "$scratch" "${seeds[@]}" >"$artifacts/$target.log" 2>&1; then
    tail -40 "$artifacts/$target.log"
    echo "fuzz_$target FAILED; the input is in $artifacts/" >&2
    rm -rf "$scratch"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$artifacts/$target.log" || true
  rm -rf "$scratch"
done
