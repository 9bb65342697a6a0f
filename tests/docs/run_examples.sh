#!/usr/bin/env bash
# Runs examples/README.md's blocks as a newcomer copies them, from the top
# folder of a clone, as it says: a copy of the tree, examples/ as it stands,
# with a link to the build of tarvok as its build/, in a folder whose path has
# a space and letters outside ASCII, each block in a shell of its own after
# the one that installs tarvok into ~/.local (HOME being the case's own). What
# the README says each build prints and makes is what it prints and makes:
# for the first game, with Make and with CMake, the image and the lines, and a
# header whose check byte is wrong; with EMULATOR_CHECK, what its "What you
# see" says mGBA shows of each image, and of the image as the linker left it;
# for the C game, each build's image, and mGBA's box on it, at -O2 (Make's)
# and with no optimisation (CMake's, with no build type). The changes it tells
# of (a second make, TITLE and CODE, make clean) are the game sequences' of
# the games' Makefiles (tests/game/sequences.txt).
#
# usage: run_examples.sh TARVOK_BUILD_DIR first|c [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
game=$2
check=${3:-}
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
case $game in
  first) need_tools make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy ;;
  c) need_tools make cmake arm-none-eabi-gcc arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy ;;
  *) echo "no game '$game': first or c" >&2; exit 2 ;;
esac
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/tree.sh
. "$here/../support/tree.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
top="$scratch/Meine Spiele/Spiel für Zwei"
# The tree's examples/ less what a person's build left there, whatever git or a
# source package holds.
copy_tree "$examples/.." "$top"
rm -rf "$top/examples"
copy_examples "$top/examples"
ln -s "$build" "$top/build"
readme="$examples/README.md"

# NAME: the block of examples/README.md of that name.
block() { "$here/doc_file.sh" "$readme" "$1"; }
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

# WHAT LOG IMAGE TITLE CODE EMULATE: the blocks whose lines are in LOG ended
# with 0 and made IMAGE, 64 KiB, its header holding TITLE and CODE, which
# with EMULATOR_CHECK passes mGBA's check EMULATE (emulate, or emulate_box for
# the C game).
built() {
  [ "$status" = 0 ] || show_fail "$1: ended with $status" "$2"
  [ "$(wc -c <"$3")" = 65536 ] || fail "$1: $(basename "$3") is not 64 KiB"
  [ "$(fields "$3")" = "$(printf '%-12s%s' "$4" "$5")" ] || fail "$1: title and code"
  if [ -n "$check" ]; then
    "$6" "$3" "$4" "$5" >"$scratch/mgba.log" 2>&1 || show_fail "$1: mGBA" "$scratch/mgba.log"
  fi
}
# WHAT LOG IMAGE: the lines in LOG hold CMake's step that prepared IMAGE.
prepared() {
  grep -qF "Preparing the cartridge image $3" "$2" || show_fail "$1: no line of the step that names the image" "$2"
}

# The C game: each build's image, the title and code the README gives, and
# mGBA's box.
if [ "$game" = c ]; then
  run_blocks "$scratch/make.log" "build the C game with Make"
  built "the C game with make" "$scratch/make.log" "$top/examples/c-game/game.gba" MYGAME AMGE emulate_box
  grep -qF -- '-O2 ' "$scratch/make.log" || show_fail "the C game with make: not compiled at -O2" "$scratch/make.log"
  ok "the C game with Make, in '$top': the image; mGBA shows the box at its start, then moving"
  run_blocks "$scratch/cmake.log" "build the C game with CMake"
  image="$top/build-c-game/box_game_image.gba"
  built "the C game with CMake" "$scratch/cmake.log" "$image" BOXGAME ABXE emulate_box
  prepared "the C game with CMake" "$scratch/cmake.log" "$image"
  ok "the C game with CMake, in '$top': the image; mGBA shows the box at its start, then moving"
  finish
  exit
fi

run_blocks "$scratch/make.log" "build with Make"
image="$top/examples/game.gba"
built make "$scratch/make.log" "$image" MYGAME AMGE emulate
block "what Make prints" >"$scratch/make.expected"
[ -s "$scratch/make.expected" ] || fail "examples/README.md shows nothing that make prints"
tail -n "$(wc -l <"$scratch/make.expected")" "$scratch/make.log" | diff -u "$scratch/make.expected" - \
  || fail "make: what it prints is not what examples/README.md shows"
if [ -n "$check" ]; then
  # The image as the linker left it does not pass, yet mGBA, on its own
  # start-up code, runs it, with an empty title and AGB- alone for the code:
  # only the header shows tarvok's work.
  arm-none-eabi-objcopy -O binary "$top/examples/game.elf" "$scratch/raw.gba"
  emulate "$scratch/raw.gba" MYGAME AMGE >"$scratch/mgba.log" 2>&1 && fail "the image as linked passed in mGBA"
  grep -q '^ok   the program ran' "$scratch/mgba.log" || show_fail "mGBA did not run the image as linked" \
    "$scratch/mgba.log"
  grep -qxF "mGBA reports the title '' and the code 'AGB-'" "$scratch/mgba.log" \
    || show_fail "the image as linked: mGBA's title and code" "$scratch/mgba.log"
fi
ok "examples with Make, in '$top': the image, what make prints; mGBA runs it, and the image as linked"

run_blocks "$scratch/make-broken.log" "a broken header with Make"
[ "$status" != 0 ] || show_fail "make: a broken header did not stop it" "$scratch/make-broken.log"
grep -qxF 'GBA file head broken. (cheksum error data=52 sum=51) ' "$scratch/make-broken.log" \
  || show_fail "make: tarvok's report is not shown" "$scratch/make-broken.log"
tail -n 2 "$scratch/make-broken.log" | head -n 1 | grep -q "^game.gba: not made: its header's check byte was wrong" \
  || show_fail "make: the line before make's own does not say why" "$scratch/make-broken.log"
[ ! -e "$image" ] || fail "make: a broken header left an image"
grep -q 'head broken' "$image.log" || fail "make: game.gba.log does not stay and say why"
ok "examples with Make, BROKEN=1: stopped, with tarvok's report and a line that says why, no image, its log"

run_blocks "$scratch/cmake.log" "build with CMake"
image="$top/build-game/demo_game_image.gba"
built CMake "$scratch/cmake.log" "$image" TARVOKDEMO TVOK emulate
prepared CMake "$scratch/cmake.log" "$image"
grep -qx 'done' "$image.log" || fail "CMake: tarvok's report is not kept beside the image"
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
