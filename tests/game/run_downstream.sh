#!/usr/bin/env bash
# Builds the test program as a game's CMake project would (tests/game's
# CMakeLists.txt, the README's example), against tarvok installed in PREFIX,
# and checks the prepared image; with EMULATOR_CHECK it also runs it in mGBA.
#
# usage: run_downstream.sh PREFIX [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
check=${2:-}
command -v arm-none-eabi-as >/dev/null || {
  echo "SKIPPED: arm-none-eabi-as is not installed (apt-get install binutils-arm-none-eabi)"
  exit 77
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here" -B "$work" --toolchain "$here/arm-none-eabi.cmake" -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work"
image="$work/demo_game_image.gba"
[ "$(stat -c %s "$image")" = 65536 ]
[ "$(tail -c +161 "$image" | head -c 16)" = "TARVOKDEMO  TVOK" ]
[ ! -e "$image.part" ]
if [ -n "$check" ]; then
  "$check" "$image" TARVOKDEMO TVOK
fi
# A second build has nothing to do.
cmake --build "$work" | grep -q 'Preparing' && { echo "a second build prepared the image again"; exit 1; }

# A broken header fails the build (FAIL_ON_BROKEN_HEADER), and leaves no image.
cmake -S "$here" -B "$work/broken" --toolchain "$here/arm-none-eabi.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_ASM_FLAGS="--defsym BROKEN=1"
if cmake --build "$work/broken" >"$work/broken.log" 2>&1; then
  cat "$work/broken.log"
  echo "the build went on past a broken header"
  exit 1
fi
grep -q 'found the header .* broken' "$work/broken.log"
[ ! -e "$work/broken/demo_game_image.gba" ]
[ ! -e "$work/broken/demo_game_image.gba.part" ]
echo "ok: a game's CMake build made the image, and stopped on a broken header"
