#!/usr/bin/env bash
# Builds the example game as examples/README.md tells a newcomer to: examples/
# as it stands, copied beside a link to the build of tarvok, in a folder whose
# path has a space and letters outside ASCII, and the README's blocks run as
# copied from it, each in a shell of its own after the one that installs tarvok
# into ~/.local (HOME being the case's own). With Make and with CMake: the
# image, what make prints, a second make, make clean, a header whose check byte
# is wrong; with EMULATOR_CHECK each image also runs in mGBA.
#
# usage: run_examples.sh TARVOK_BUILD_DIR [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
check=${2:-}
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
need_tools make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
top="$scratch/Meine Spiele/Spiel für Zwei"
copy_examples "$top/examples"
ln -s "$build" "$top/build"
readme="$examples/README.md"

# NAME: the block of examples/README.md of that name.
block() { "$here/../docs/doc_file.sh" "$readme" "$1"; }
# LOG BLOCK...: the README's install block, then the blocks named, run in one
# shell from the top folder, as a newcomer would; the status goes to $status
# and the output to LOG.
run_blocks() {
  local log=$1 name
  shift
  {
    block "tarvok for the examples"
    for name in "$@"; do
      block "$name"
    done
  } >"$scratch/script.sh"
  status=0
  (cd "$top" && env -u MAKEFLAGS -u MAKELEVEL HOME="$scratch/home" bash -e "$scratch/script.sh") >"$log" 2>&1 \
    || status=$?
}
# SAY LOG: a failed check, with what the build printed.
show_fail() {
  fail "$1"
  sed 's/^/    /' "$2"
}

run_blocks "$scratch/make.log" "build with Make"
image="$top/examples/game.gba"
[ "$status" = 0 ] || show_fail "make: ended with $status" "$scratch/make.log"
block "what Make prints" >"$scratch/make.expected"
[ -s "$scratch/make.expected" ] || fail "examples/README.md shows nothing that make prints"
tail -n "$(wc -l <"$scratch/make.expected")" "$scratch/make.log" | diff -u "$scratch/make.expected" - \
  || fail "make: what it prints is not what examples/README.md shows"
[ "$(wc -c <"$image")" = 65536 ] || fail "make: game.gba is not 64 KiB"
[ "$(fields "$image")" = "MYGAME      AMGE" ] || fail "make: title and code"
if [ -n "$check" ]; then
  emulate "$image" MYGAME AMGE >"$scratch/mgba.log" 2>&1 || show_fail "make: mGBA" "$scratch/mgba.log"
fi
(cd "$top/examples" && PATH="$scratch/home/.local/bin:$PATH" make) >"$scratch/again.log" 2>&1 \
  || show_fail "make: a second make failed" "$scratch/again.log"
grep -qx "make: 'game.gba' is up to date." "$scratch/again.log" || show_fail "make: a second make did work" "$scratch/again.log"
(cd "$top/examples" && make clean) >"$scratch/clean.log" 2>&1 || show_fail "make clean failed" "$scratch/clean.log"
diff <(example_sources) <(cd "$top/examples" && ls -A) || fail "make clean: the folder is not as it was"
ok "examples with Make, in '$top': the image, what make prints, mGBA, a second make, make clean"

run_blocks "$scratch/make-broken.log" "a broken header with Make"
[ "$status" != 0 ] || show_fail "make: a broken header did not stop it" "$scratch/make-broken.log"
grep -qxF 'GBA file head broken. (cheksum error data=52 sum=51) ' "$scratch/make-broken.log" \
  || show_fail "make: tarvok's report is not shown" "$scratch/make-broken.log"
tail -n 2 "$scratch/make-broken.log" | head -n 1 | grep -q "^game.gba: not made: its header's check byte was wrong" \
  || show_fail "make: the line before make's own does not say why" "$scratch/make-broken.log"
[ ! -e "$image" ] || fail "make: a broken header left an image"
ok "examples with Make, BROKEN=1: stopped, with tarvok's report and a line that says why, no image"

run_blocks "$scratch/cmake.log" "build with CMake"
image="$top/build-game/demo_game_image.gba"
[ "$status" = 0 ] || show_fail "CMake: ended with $status" "$scratch/cmake.log"
grep -qF "Preparing the cartridge image $image" "$scratch/cmake.log" \
  || show_fail "CMake: no line of the step that names the image" "$scratch/cmake.log"
[ "$(wc -c <"$image")" = 65536 ] || fail "CMake: the image is not 64 KiB"
[ "$(fields "$image")" = "TARVOKDEMO  TVOK" ] || fail "CMake: title and code"
grep -qx 'done' "$image.log" || fail "CMake: tarvok's report is not kept beside the image"
if [ -n "$check" ]; then
  emulate "$image" TARVOKDEMO TVOK >"$scratch/mgba.log" 2>&1 || show_fail "CMake: mGBA" "$scratch/mgba.log"
fi
ok "examples with CMake, in '$top': the image, its report kept, mGBA"

run_blocks "$scratch/cmake-broken.log" "a broken header with CMake"
image="$top/build-broken/demo_game_image.gba"
[ "$status" != 0 ] || show_fail "CMake: a broken header did not stop it" "$scratch/cmake-broken.log"
grep -qxF 'GBA file head broken. (cheksum error data=52 sum=51) ' "$scratch/cmake-broken.log" \
  || show_fail "CMake: tarvok's report is not shown" "$scratch/cmake-broken.log"
grep -qF "tarvok_add_image: $image was not made: its header's check byte was wrong" "$scratch/cmake-broken.log" \
  || show_fail "CMake: no line that names the image and says why" "$scratch/cmake-broken.log"
! grep -E 'CMake Error|Call Stack' "$scratch/cmake-broken.log" || fail "CMake: the failed step reads as CMake's error"
[ ! -e "$image" ] || fail "CMake: a broken header left an image"
ok "examples with CMake, BROKEN=1: stopped, with tarvok's report and a line that says why, no image"
finish
