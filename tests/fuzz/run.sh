#!/usr/bin/env bash
# Runs one fuzz target from the seed corpus in tests/fuzz/corpus and the saved
# regressions (which stay as they are: new inputs go to a scratch folder).
#
# usage: tests/fuzz/run.sh BUILD_DIR TARGET runs=N [SEED]       (TARGET: header or driver)
#        tests/fuzz/run.sh BUILD_DIR TARGET seconds=S [SEED]
#   runs=N executes N inputs; with a SEED, two runs execute the same inputs in
#   the same order, which is what CI does. seconds=S explores for S seconds, as
#   far as the machine gets, which is the way to run it by hand for longer;
#   without a SEED each such run explores anew.
#
# A crash or a broken property stops the run with a non-zero status and leaves
# the input in BUILD_DIR/fuzz-artifacts/. Keep it as a regression case: copy it
# into tests/fuzz/regressions/<target>/, where the test suite replays it.
set -euo pipefail
usage="usage: tests/fuzz/run.sh BUILD_DIR header|driver runs=N|seconds=S [SEED]"
build=${1:?$usage}
target=${2:?$usage}
limit=${3:?$usage}
seed=${4:-0} # 0: libFuzzer picks one
case "$limit" in
  # Nothing but the seed may decide which inputs a run of N executes: no
  # reloading of the corpus folder once a second, no address layout that
  # changes from run to run, and no mutations from the values that the code
  # compares, which include addresses, and so depend on the build's folder
  # (libFuzzer also files them by the comparison's address).
  runs=[0-9]*)
    bound=(-runs="${limit#runs=}" -reload=0 -use_cmp=0)
    fixed=(setarch "$(uname -m)" -R)
    ;;
  seconds=[0-9]*) bound=(-max_total_time="${limit#seconds=}"); fixed=() ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
artifacts="$(cd "$build" && pwd)/fuzz-artifacts" # the driver target runs in a folder of its own
mkdir -p "$artifacts"
exe="$build/tests/fuzz/fuzz_$target"
[ -x "$exe" ] || { echo "missing $exe: configure with the fuzz preset and build" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seeds=("$here/corpus/$target")
[ -d "$here/regressions/$target" ] && seeds+=("$here/regressions/$target")
echo "fuzz_$target: $limit, seed $seed"
if ! "${fixed[@]}" "$exe" -seed="$seed" "${bound[@]}" -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$scratch" "${seeds[@]}" >"$artifacts/$target.log" 2>&1; then
  tail -40 "$artifacts/$target.log"
  echo "fuzz_$target FAILED; the input is in $artifacts/" >&2
  exit 1
fi
# What was run and how far it reached: with runs=N and a seed, the same on every run.
grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units' "$artifacts/$target.log"
