#!/usr/bin/env bash
# Runs one of the manual's Makefile recipes as a user has it: copied from the
# manual page as it stands, as the Makefile of a folder that holds the linked
# game, and taken through the sequences of a game's build that every Makefile
# goes through (tests/game/sequences.txt's "makefile" ones), then those of its
# kind: a recipe that lets a broken header through (lenient) or stops on it
# (strict). This script takes the text out of the manual; tests/game/run.sh
# runs the sequences over the file it is given.
#
# usage: run_recipe.sh MANUAL RECIPE lenient|strict TARVOK_DIR [EMULATOR_CHECK]     (exit 77: a tool is missing)
#   RECIPE: the example's name in the manual, "Makefile (prepare)" or "Makefile (strict)"
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
manual=$1
recipe=$2
kind=$3
tarvok_dir=$4
check=${5:-}
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
need_tools make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$here/doc_file.sh" "$manual" "$recipe" >"$work/Makefile" || { fail "the manual shows no '$recipe'"; finish; }
mapfile -t sequences < <("$here/../game/run.sh" --list makefile)
mapfile -t own < <("$here/../game/run.sh" --list "$kind-makefile")
[ "${#sequences[@]}" -gt 0 ] || fail "the game's table has no sequences for a Makefile"
[ "${#own[@]}" -gt 0 ] || fail "the game's table has no sequences for a $kind Makefile"
sequences+=("${own[@]}")
for sequence in "${sequences[@]}"; do
  status=0
  "$here/../game/run.sh" --tarvok "$tarvok_dir" ${check:+--emulator "$check"} --makefile "$work/Makefile" \
    "$sequence" || status=$?
  [ "$status" = 0 ] || fail "$recipe: the sequence $sequence ended with $status"
done
ok "$recipe, as the manual shows it, through ${#sequences[@]} sequences of a game's build: ${sequences[*]}"
finish
