#!/usr/bin/env bash
# Times tarvok side by side with the I/O floor (bench/io_floor.c) on three images
# and prints the medians, the ratio of tarvok to the floor (the median of the
# ratios of several rounds) and peak memory. Medians, not means: on a shared
# machine a few slow runs would move a mean by more than what is measured.
#
# usage: bench/run.sh     (it builds the bench preset, in build-bench, and times
#                         the tool and the floor built there)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
tool="$build/tarvok"
floor="$build/bench/io_floor"
log="$build.log"
(cd "$root" && cmake --preset bench && cmake --build --preset bench --parallel "$(nproc)" \
  --target tarvok io_floor make_sample_image) >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
rm -f "$log"
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Images with a right check byte, so that tarvok writes its header as the floor
# does: the sample image's generator, at each size.
for image in c0:0xC0 3a123:0x3A123 32m:0x2000000; do
  "$build/make_sample_image" "$work/${image%%:*}.base" "${image#*:}"
done

# -N runs each command without a shell, so that no shell start-up is timed; the
# prepare step restores the image (and syncs it, so that write-back of the copy
# does not fall into the timed run) and is not timed itself. hyperfine times all
# the runs of one command before the other's, so the pair is timed in several
# short rounds, one image after another: a change in the machine's load then
# falls on both commands of a round alike.
runs=${BENCH_RUNS:-300}
rounds=${BENCH_ROUNDS:-6}
for round in $(seq "$rounds"); do
  for name in c0 3a123 32m; do
    base="$work/$name.base"
    img="$work/$name.gba"
    hyperfine -N --warmup 5 --runs $((runs / rounds)) --style none \
      --prepare "sh -c 'cp $base $img && sync $img'" \
      --export-json "$work/$name.$round.json" \
      -n floor "$floor $img" -n tarvok "$tool $img" >/dev/null 2>"$work/$name.log" \
      || { cat "$work/$name.log" >&2; exit 1; }
  done
done

peak() { # peak resident set size in KiB
  cp "$2" "$3"
  /usr/bin/time -v "$1" "$3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}
floorPeak=$(peak "$floor" "$work/3a123.base" "$work/m.gba")
toolPeak=$(peak "$tool" "$work/3a123.base" "$work/m.gba")

python3 - "$work" "$rounds" "$floorPeak" "$toolPeak" <<'PY'
import json, os, statistics, sys
work, rounds, floor_kib, tool_kib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
def median_of(name, command):
    return statistics.median(r["median"] for r in rounds_of(name) if r["command"] == command)
def rounds_of(name):
    for round in range(1, rounds + 1):
        with open(os.path.join(work, f"{name}.{round}.json")) as f:
            yield from json.load(f)["results"]
def ratios(name):
    for round in range(1, rounds + 1):
        with open(os.path.join(work, f"{name}.{round}.json")) as f:
            results = {r["command"]: r["median"] for r in json.load(f)["results"]}
        yield results["tarvok"] / results["floor"]
print(f"{'image':<10}{'floor (ms)':>12}{'tarvok (ms)':>13}{'ratio':>8}   ratio of each round")
tool_ms = {}
for name, label in (("c0", "0xC0"), ("3a123", "0x3A123"), ("32m", "32 MiB")):
    floor, tool = median_of(name, "floor"), median_of(name, "tarvok")
    tool_ms[name] = tool
    each = sorted(ratios(name))
    print(f"{label:<10}{floor*1e3:>12.3f}{tool*1e3:>13.3f}{statistics.median(each):>8.2f}   "
          + " ".join(f"{r:.2f}" for r in each))
print(f"tarvok 32 MiB / tarvok 0xC0: {tool_ms['32m']/tool_ms['c0']:.2f}")
print(f"peak resident memory: floor {floor_kib} KiB, tarvok {tool_kib} KiB,"
      f" difference {tool_kib - floor_kib} KiB")
PY
