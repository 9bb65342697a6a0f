#!/usr/bin/env bash
# Times tarvok side by side with the I/O floor (bench/io_floor.c) on three images
# and prints each mean, its ratio to the floor and peak memory.
#
# usage: bench/run.sh [BUILD_DIR]     (default: build; run after the README's build)
set -euo pipefail
build=${1:-build}
tool="$build/tarvok"
floor="$build/bench/io_floor"
for exe in "$tool" "$floor"; do
  [ -x "$exe" ] || { echo "missing $exe: build first (cmake --build $build)" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Images with a right check byte, so that tarvok writes its header as the floor does.
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
for name, size in (("c0", 0xC0), ("3a123", 0x3A123), ("32m", 0x2000000)):
    data = bytearray(os.urandom(size))
    data[0xBD] = (-sum(data[0xA0:0xBD]) - 0x19) & 0xFF
    with open(os.path.join(work, name + ".base"), "wb") as f:
        f.write(data)
PY

# -N runs each command without a shell, so that no shell start-up is timed; the
# prepare step restores the image (and syncs it, so that write-back of the copy
# does not fall into the timed run) and is not timed itself.
runs=${BENCH_RUNS:-300}
for name in c0 3a123 32m; do
  base="$work/$name.base"
  img="$work/$name.gba"
  hyperfine -N --warmup 20 --runs "$runs" --style none \
    --prepare "sh -c 'cp $base $img && sync $img'" \
    --export-json "$work/$name.json" \
    -n floor "$floor $img" -n tarvok "$tool $img" >/dev/null 2>"$work/$name.log" \
    || { cat "$work/$name.log" >&2; exit 1; }
done

peak() { # peak resident set size in KiB
  cp "$2" "$3"
  /usr/bin/time -v "$1" "$3" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}
floorPeak=$(peak "$floor" "$work/3a123.base" "$work/m.gba")
toolPeak=$(peak "$tool" "$work/3a123.base" "$work/m.gba")

python3 - "$work" "$floorPeak" "$toolPeak" <<'PY'
import json, os, sys
work, floor_kib, tool_kib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
means = {}
print(f"{'image':<10}{'floor (ms)':>12}{'tarvok (ms)':>13}{'ratio':>8}")
for name, label in (("c0", "0xC0"), ("3a123", "0x3A123"), ("32m", "32 MiB")):
    with open(os.path.join(work, name + ".json")) as f:
        results = {r["command"]: r["mean"] for r in json.load(f)["results"]}
    means[name] = results
    print(f"{label:<10}{results['floor']*1e3:>12.3f}{results['tarvok']*1e3:>13.3f}"
          f"{results['tarvok']/results['floor']:>8.2f}")
print(f"tarvok 32 MiB / tarvok 0xC0: {means['32m']['tarvok']/means['c0']['tarvok']:.2f}")
print(f"peak resident memory: floor {floor_kib} KiB, tarvok {tool_kib} KiB,"
      f" difference {tool_kib - floor_kib} KiB")
PY
