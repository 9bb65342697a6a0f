#!/usr/bin/env bash
# The example game's Makefile as a person changes a first game: in a copy of
# examples/ under a path with a space and letters outside ASCII, one make after
# another, each checked for what it leaves: make; the broken-header demo as
# examples/README.md gives it, then make; make TITLE=ROTSPIEL CODE=ROTS, then
# make; an edit of the Makefile's TITLE, then make. Each image has the title,
# code and check byte it should, each second make has nothing to do, and a
# failed make leaves no work file, only its log.
#
# With EMULATOR_CHECK the image of the new title also runs in mGBA.
#
# usage: run_changes.sh TARVOK_DIR [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tarvok_dir=$(cd "$1" && pwd)
export PATH="$tarvok_dir:$PATH"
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
game="$scratch/Mein Spiel/für Zwei/examples"
copy_examples "$game"
sources=$(cd "$game" && ls -A)

# WHAT STATUS [MAKE ARGUMENTS...]: runs make in the copy, as a person would,
# and expects its status (0, or "failed"); what it printed goes to $log.
run_make() {
  local what=$1 want=$2 status=0
  shift 2
  log="$scratch/$what.log"
  (cd "$game" && env -u MAKEFLAGS -u MAKELEVEL -u TITLE -u CODE -u ASFLAGS make "$@") >"$log" 2>&1 || status=$?
  if { [ "$want" = 0 ] && [ "$status" != 0 ]; } || { [ "$want" != 0 ] && [ "$status" = 0 ]; }; then
    fail "$what: make ended with $status"
    sed 's/^/    /' "$log"
  fi
}
# WHAT TITLE CODE: the image holds them, 12 and 4 bytes, and the check byte
# that is right for its header; the folder holds the image and no work file.
image_is() {
  local found
  [ "$(fields "$game/game.gba")" = "$2$3" ] || fail "$1: title and code are '$(fields "$game/game.gba")'"
  found=$(od -An -tx1 -j $((0xBD)) -N 1 "$game/game.gba" | tr -d ' ' | tr a-f A-F)
  [ "0x$found" = "$(check_byte "$game/game.gba")" ] \
    || fail "$1: the check byte is 0x$found, where the header calls for $(check_byte "$game/game.gba")"
  [ "$(wc -c <"$game/game.gba")" = 65536 ] || fail "$1: the image is not 64 KiB"
  [ ! -e "$game/game.gba.part" ] || fail "$1: the work file was left"
}
# WHAT [MAKE ARGUMENTS...]: a second make has nothing to do.
up_to_date() {
  local what=$1
  shift
  run_make "$what, again" 0 "$@"
  grep -qx "make: 'game.gba' is up to date." "$log" || fail "$what: a second make did work"
}

run_make make 0
image_is make "MYGAME      " AMGE
up_to_date make
ok "make: MYGAME/AMGE with a right check byte; a second make has nothing to do"

# The demo's command as examples/README.md gives it, from the top folder.
demo=$("$here/../docs/doc_file.sh" "$examples/README.md" "a broken header with Make" | grep -v '^cd examples$')
[[ "$demo" == "make "* ]] || fail "examples/README.md's broken-header demo is not one make: $demo"
args=()
eval "args=(${demo#make })"
run_make "the broken demo" failed "${args[@]}"
grep -qxF 'GBA file head broken. (cheksum error data=52 sum=51) ' "$log" || fail "the broken demo: no report"
[ ! -e "$game/game.gba" ] || fail "the broken demo left an image"
left=$(comm -13 <(printf '%s\n' "$sources") <(cd "$game" && ls -A) | tr '\n' ' ')
[ "$left" = "crt0.o crt0.o.args game.elf game.gba.args game.gba.log " ] \
  || fail "the broken demo left other files than the build's own and the log: $left"
grep -q 'head broken' "$game/game.gba.log" || fail "the broken demo's log does not say why"
run_make "make after the broken demo" 0
image_is "make after the broken demo" "MYGAME      " AMGE
up_to_date "make after the broken demo"
ok "the broken demo ($demo) stops, leaves no work file but its log; the plain make after it mends it"

run_make "make TITLE=ROTSPIEL CODE=ROTS" 0 TITLE=ROTSPIEL CODE=ROTS
image_is "make TITLE=ROTSPIEL CODE=ROTS" "ROTSPIEL    " ROTS
up_to_date "make TITLE=ROTSPIEL CODE=ROTS" TITLE=ROTSPIEL CODE=ROTS
if [ -n "$check" ]; then
  emulate "$game/game.gba" ROTSPIEL ROTS >"$scratch/mgba.log" 2>&1 || { fail "ROTSPIEL: mGBA"; sed 's/^/    /' "$scratch/mgba.log"; }
fi
run_make "make after TITLE=ROTSPIEL" 0
image_is "make after TITLE=ROTSPIEL" "MYGAME      " AMGE
up_to_date "make after TITLE=ROTSPIEL"
ok "make TITLE=ROTSPIEL CODE=ROTS makes ROTSPIEL/ROTS; the plain make after it the Makefile's own again"

grep -qx 'TITLE = MYGAME' "$game/Makefile" || fail "the Makefile sets no 'TITLE = MYGAME'"
sed -i 's/^TITLE = MYGAME$/TITLE = NEUSPIEL/' "$game/Makefile"
run_make "make after an edit of the Makefile's TITLE" 0
image_is "make after an edit of the Makefile's TITLE" "NEUSPIEL    " AMGE
up_to_date "make after an edit of the Makefile's TITLE"
ok "an edit of the Makefile's TITLE is built at once, and only once"
finish
