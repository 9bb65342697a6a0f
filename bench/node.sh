#!/usr/bin/env bash
# Times the Node runner of the WebAssembly build, `node tarvok.mjs` on the
# sample image, side by side with `node` on an empty module, and prints both
# medians and their difference: the cost of the runner and the program beyond
# Node's own start, which no change to tarvok can take away.
#
# usage: bench/node.sh     (it runs npm ci, then builds the preset wasm, in build-wasm)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
log="$root/build-wasm.log"
(cd "$root" && npm ci --no-audit --no-fund && cmake --preset wasm && cmake --build --preset wasm --parallel "$(nproc)") >"$log" 2>&1 \
  || { cat "$log" >&2; exit 1; }
rm -f "$log"
for tool in node hyperfine python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
runner="$root/build-wasm/tarvok.mjs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty.mjs"
# The sample image, made by the native generator of a build of the bench preset.
(cd "$root" && cmake --preset bench && cmake --build --preset bench --target make_sample_image) >"$log" 2>&1 \
  || { cat "$log" >&2; exit 1; }
rm -f "$log"
"$root/build-bench/make_sample_image" "$work/demo.base"

# As bench/run.sh: in short rounds, each timing both commands, so that a change
# in the machine's load falls on both alike; the image restored before each run.
runs=${BENCH_RUNS:-120}
rounds=${BENCH_ROUNDS:-6}
for round in $(seq "$rounds"); do
  hyperfine -N --warmup 3 --runs $((runs / rounds)) --style none \
    --prepare "cp $work/demo.base $work/demo.gba" \
    --export-json "$work/$round.json" \
    -n node "node $work/empty.mjs" -n runner "node $runner $work/demo.gba" >/dev/null 2>"$work/log" \
    || { cat "$work/log" >&2; exit 1; }
done

python3 - "$work" "$rounds" <<'PY'
import json, os, statistics, sys
work, rounds = sys.argv[1], int(sys.argv[2])
medians = {"node": [], "runner": []}
for round in range(1, rounds + 1):
    with open(os.path.join(work, f"{round}.json")) as f:
        for result in json.load(f)["results"]:
            medians[result["command"]].append(result["median"])
node, runner = statistics.median(medians["node"]), statistics.median(medians["runner"])
differences = sorted((r - n) * 1e3 for n, r in zip(medians["node"], medians["runner"]))
print(f"node on an empty module: {node*1e3:.1f} ms; node tarvok.mjs on the sample image: {runner*1e3:.1f} ms")
print(f"difference: {(runner - node)*1e3:.1f} ms (each round: " + " ".join(f"{d:.1f}" for d in differences) + ")")
PY
