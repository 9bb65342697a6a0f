#!/usr/bin/env bash
# Runs the manual's two Makefile recipes as a user has them: each copied from
# the manual page into a folder of its own as the Makefile, beside the linked test
# program, and run with plain make (no variable on the command line or in the
# environment). Checks each case's status, messages and image; with
# EMULATOR_CHECK the prepared image is also run in mGBA.
#
# usage: run_make.sh MANUAL TARVOK_DIR [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manual=$1
tarvok_dir=$(cd "$2" && pwd)
export PATH="$tarvok_dir:$PATH"
check=${3:-}
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
need_tools make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The programs the cases link: the example game, the same with its check byte
# off by one, a 4-byte program (too short for a header), and a file that is no
# ELF at all, which objcopy refuses.
mkdir "$work/elf"
arm-none-eabi-as -o "$work/elf/good.o" "$examples/crt0.s"
arm-none-eabi-as --defsym BROKEN=1 -o "$work/elf/broken.o" "$examples/crt0.s"
printf '.section .text.start, "ax"\n.word 0\n' | arm-none-eabi-as -o "$work/elf/short.o"
for kind in good broken short; do
  arm-none-eabi-ld -T "$examples/gba.ld" -o "$work/elf/$kind.elf" "$work/elf/$kind.o"
done
printf 'not an ELF\n' >"$work/elf/garbage.elf"
for recipe in prepare strict; do
  "$here/../docs/doc_file.sh" "$manual" "Makefile ($recipe)" >"$work/$recipe.mk"
done
# The commands the recipes need, tarvok left out, for the cases where it is
# not on the PATH.
tools="$work/tools"
mkdir "$tools"
for tool in make arm-none-eabi-objcopy sh rm mv cat grep; do
  ln -s "$(command -v "$tool")" "$tools/$tool"
done

# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# Says what make printed too.
show_fail() {
  fail "$1"
  sed 's/^/    /' "$dir/make.log"
}
# make [ARGUMENTS...]: runs make in the case's folder, as a user would, with
# $case_path as the PATH where it is set; the status goes to $status and what
# it printed to make.log.
make_in_case() {
  status=0
  (cd "$dir" && env -u OBJCOPY -u IMAGE -u MAKEFLAGS -u MAKELEVEL PATH="${case_path:-$PATH}" \
    make --no-print-directory "$@") >"$dir/make.log" 2>&1 || status=$?
}
# CASE RECIPE ELF: a fresh folder with the recipe as its Makefile and the ELF.
new_case() {
  name=$1
  dir="$work/$1"
  mkdir "$dir"
  cp "$work/$2.mk" "$dir/Makefile"
  cp "$work/elf/$3.elf" "$dir/game.elf"
}
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"
expect_status() { # 0, or "failed"
  if { [ "$1" = 0 ] && [ "$status" != 0 ]; } || { [ "$1" != 0 ] && [ "$status" = 0 ]; }; then
    show_fail "$name: make ended with $status"
  fi
}

for recipe in prepare strict; do
  new_case "$recipe-prepared" "$recipe" good
  make_in_case
  expect_status 0
  [ "$(wc -c <"$dir/game.gba")" -eq 65536 ] || show_fail "$name: the image is not padded"
  [ "$(fields "$dir/game.gba")" = "MYGAME      AMGE" ] || show_fail "$name: title and code"
  grep -q '^done$' "$dir/make.log" || show_fail "$name: tarvok's lines were not shown"
  [ ! -e "$dir/game.gba.part" ] || show_fail "$name: the work file was left"
  grep -qx "file open:'game.gba.part'" "$dir/make.log" || show_fail "$name: tarvok did not work on game.gba.part"
  make_in_case
  expect_status 0
  grep -q "'game.gba' is up to date" "$dir/make.log" || show_fail "$name: a second make did work"
  # TITLE and CODE on the command line, then the Makefile's own again.
  make_in_case TITLE=ROTSPIEL CODE=ROTS
  expect_status 0
  [ "$(fields "$dir/game.gba")" = "ROTSPIEL    ROTS" ] || show_fail "$name: TITLE=ROTSPIEL CODE=ROTS"
  make_in_case
  [ "$(fields "$dir/game.gba")" = "MYGAME      AMGE" ] || show_fail "$name: the make after TITLE=ROTSPIEL"
  ok "$recipe: a fresh build prepares the image; a second make has nothing to do; TITLE and CODE are followed"

  # Values that a record of the bare words would run together: after one make,
  # the other prepares the image anew, in either order, and each image is the
  # one tarvok itself makes for its values. A title with a $ (written $$ on
  # make's command line, as make reads it), quotes and spaces reaches tarvok as
  # it is, and the same make again has nothing to do.
  runs=("X CODE=Y|Z" "X|Y CODE=Z" "X CODE=Y|Z" "It's \$\$5 \"A\"|AMGE" "It's \$\$5 \"A\"|AMGE")
  new_case "$recipe-values" "$recipe" good
  previous=""
  for run in "${runs[@]}"; do
    IFS='|' read -r title code <<<"$run"
    make_in_case "TITLE=$title" "CODE=$code"
    expect_status 0
    if [ "$run" = "$previous" ]; then
      grep -qx "make: 'game.gba' is up to date." "$dir/make.log" || show_fail "$name: the same make again did work"
    else
      grep -q 'up to date' "$dir/make.log" && show_fail "$name: TITLE='$title' CODE='$code' was found up to date"
    fi
    native_image "$tarvok_dir/tarvok" "$dir/game.elf" "$work/native.gba" "${title//\$\$/\$}" "$code"
    cmp -s "$dir/game.gba" "$work/native.gba" || show_fail "$name: TITLE='$title' CODE='$code' is not tarvok's image"
    previous=$run
  done
  ok "$recipe: TITLE='X CODE=Y' CODE=Z and TITLE=X CODE='Y CODE=Z' each rebuild after the other; \$, quotes, spaces"

  # A step that fails leaves no image, and the next make runs it again rather
  # than take a stale or broken image for up to date.
  for elf in garbage short; do
    new_case "$recipe-$elf" "$recipe" "$elf"
    for attempt in first second; do
      make_in_case
      expect_status failed
      [ ! -e "$dir/game.gba" ] || show_fail "$name: the $attempt make left an image"
      [ ! -e "$dir/game.gba.part" ] || show_fail "$name: the $attempt make left its work file"
      grep -q 'up to date' "$dir/make.log" && show_fail "$name: the $attempt make found the image up to date"
    done
    if [ "$elf" = short ]; then
      grep -q 'GBA file too short !! size=4 ' "$dir/make.log" || show_fail "$name: tarvok's failure not shown"
    fi
  done
  ok "$recipe: after a failed objcopy and a failed tarvok run, no image, and the next make fails again"

  # A failed step after a good build leaves no image either, not the earlier
  # build's.
  new_case "$recipe-stale" "$recipe" good
  make_in_case
  cp "$work/elf/garbage.elf" "$dir/game.elf"
  touch -d '+1 second' "$dir/game.elf"
  for attempt in first second; do
    make_in_case
    expect_status failed
    [ ! -e "$dir/game.gba" ] || show_fail "$name: the $attempt make left the earlier build's image"
  done
  ok "$recipe: a failed objcopy after a good build stops make and leaves no image"

  # A tarvok that make cannot start (not on the PATH: status 127; not
  # executable: Permission denied) fails the step without leaving an image, so
  # that the make after it, with tarvok in place, prepares the image.
  for kind in missing not-executable; do
    new_case "$recipe-tarvok-$kind" "$recipe" good
    mkdir "$dir/bin"
    case_path="$dir/bin:$tools"
    if [ "$kind" = not-executable ]; then
      cp "$tarvok_dir/tarvok" "$dir/bin/tarvok"
      chmod a-x "$dir/bin/tarvok"
    fi
    make_in_case
    expect_status failed
    # make's own line for a failed recipe line names the line that runs tarvok.
    line=$(grep -n $'^\ttarvok ' "$dir/Makefile" | cut -d: -f1)
    grep -qE "^make: \*\*\* \[Makefile:$line: game\.gba\] Error [0-9]+$" "$dir/make.log" \
      || show_fail "$name: make did not stop at the line that runs tarvok (line $line)"
    [ ! -e "$dir/game.gba" ] || show_fail "$name: a make that could not start tarvok left an image"
    [ ! -e "$dir/game.gba.part" ] || show_fail "$name: a make that could not start tarvok left its work file"
    rm -f "$dir/bin/tarvok"
    ln -s "$tarvok_dir/tarvok" "$dir/bin/tarvok"
    make_in_case
    expect_status 0
    grep -q 'up to date' "$dir/make.log" && show_fail "$name: the make after it found the image up to date"
    [ "$(fields "$dir/game.gba")" = "MYGAME      AMGE" ] || show_fail "$name: the make after it did not prepare the image"
    unset case_path
  done
  ok "$recipe: with tarvok missing, then not executable, no image; the next make with tarvok prepares it"

  # make splits a name at its spaces: an IMAGE with one is refused, as an
  # empty one is, before anything runs.
  for image in "" "my game.gba"; do
    new_case "$recipe-image-${image// /-}" "$recipe" good
    make_in_case "IMAGE=$image"
    expect_status failed
    grep -qF "IMAGE must be one file name with no space, not '$image'" "$dir/make.log" \
      || show_fail "$name: no message"
    grep -q 'Usage: TARVOK' "$dir/make.log" && show_fail "$name: tarvok ran without a file"
    [ "$(ls "$dir")" = "$(printf 'Makefile\ngame.elf\nmake.log')" ] || show_fail "$name: make wrote a file"
  done
  ok "$recipe: an empty IMAGE, and one with a space, stop make before anything runs"
done

if [ -n "$check" ]; then
  dir="$work/prepare-prepared"
  emulate "$dir/game.gba" MYGAME AMGE >"$dir/make.log" 2>&1 || show_fail "prepared: mGBA"
  # The control: the same program as the linker left it does not pass, yet
  # mGBA, on its own start-up code, runs it: only the header shows tarvok's work.
  arm-none-eabi-objcopy -O binary "$dir/game.elf" "$dir/raw.gba"
  emulate "$dir/raw.gba" MYGAME AMGE >"$dir/make.log" 2>&1 && show_fail "unprepared image passed in mGBA"
  grep -q '^ok   the program ran' "$dir/make.log" || show_fail "mGBA did not run the unprepared image"
  grep -qxF "mGBA reports the title '' and the code 'AGB-'" "$dir/make.log" || show_fail "unprepared: mGBA's title and code"
  ok "mGBA runs the prepared image and sees its header; the unprepared one runs, with an empty title and code"
fi

new_case broken-let-through prepare broken
make_in_case
expect_status 0
grep -q 'head broken' "$dir/make.log" || show_fail "$name: no warning"
[ "$(fields "$dir/game.gba" | tr -d '\0')" = "" ] || show_fail "$name: the header was written"
ok "prepare: a broken header goes through, as tarvok's status is 0"

new_case broken-stopped strict broken
make_in_case
expect_status failed
grep -q 'head broken' "$dir/make.log" || show_fail "$name: no warning shown"
[ ! -e "$dir/game.gba" ] || show_fail "$name: the failed step left the image"
[ ! -e "$dir/game.gba.part" ] || show_fail "$name: the failed step left its work file"
# The recipe's own line says why, and make's names the recipe's line.
tail -n 2 "$dir/make.log" | head -n 1 | grep -qx "game.gba: not made: its header's check byte was wrong, so tarvok left the header alone. Give crt0.s the check byte that is right for its header (0x51 for zeros with 0x96 at 0xB2), then make again." \
  || show_fail "$name: the line before make's own does not say why"
tail -n 1 "$dir/make.log" | grep -qE '^make: \*\*\* \[Makefile:[0-9]+: game\.gba\] Error 1$' \
  || show_fail "$name: make's own line is not the last"
ok "strict: a broken header stops make, says why in a line of its own, and removes the image"

finish
