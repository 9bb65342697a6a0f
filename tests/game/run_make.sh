#!/usr/bin/env bash
# Runs the README's two Makefile recipes (prepare.mk, strict.mk) with real make
# on the test program, built by the GBA assembler and linker: each case's
# status, messages and image. With EMULATOR_CHECK, the prepared image is also
# run in mGBA.
#
# usage: run_make.sh TARVOK_DIR [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export PATH="$1:$PATH"
check=${2:-}
for tool in make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy; do
  command -v "$tool" >/dev/null || {
    echo "SKIPPED: $tool is not installed (apt-get install make binutils-arm-none-eabi)"
    exit 77
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# CASE RECIPE EXPECTED_STATUS MAKE_ARGUMENTS...: runs make in a folder of its own.
case_dir=
run() {
  local name=$1 recipe=$2 expected=$3
  shift 3
  case_dir="$work/$name"
  mkdir "$case_dir"
  local status=0
  (cd "$case_dir" && make --no-print-directory -f "$here/game.mk" RECIPE="$recipe" "$@") \
    >"$case_dir/make.log" 2>&1 || status=$?
  if { [ "$expected" = 0 ] && [ "$status" != 0 ]; } || { [ "$expected" != 0 ] && [ "$status" = 0 ]; }; then
    fail "$name: make ended with $status"
  fi
}
fail() {
  echo "FAIL $1"
  sed 's/^/    /' "$case_dir/make.log"
  failed=1
}
fields() { tail -c +161 "$1" | head -c 16; } # title and game code, 0xA0-0xAF

run prepared prepare.mk 0
[ "$(stat -c %s "$case_dir/game.gba")" = 65536 ] || fail "prepared: the image is not padded"
[ "$(fields "$case_dir/game.gba")" = "MYGAME      AMGE" ] || fail "prepared: title and code"
if [ -n "$check" ]; then
  "$check" "$case_dir/game.gba" MYGAME AMGE >"$case_dir/make.log" 2>&1 || fail "prepared: mGBA"
  # The control: the same program as the linker left it does not pass.
  arm-none-eabi-objcopy -O binary "$case_dir/game.elf" "$case_dir/raw.gba"
  "$check" "$case_dir/raw.gba" MYGAME AMGE >"$case_dir/make.log" 2>&1 && fail "unprepared image passed in mGBA"
  echo "ok   mGBA runs the prepared image and sees its header; the unprepared one fails the check"
fi
echo "ok   prepare.mk makes a prepared image"

run empty-image prepare.mk 2 IMAGE=
grep -q 'IMAGE is empty' "$case_dir/make.log" || fail "empty-image: no message"
grep -q 'Usage: TARVOK' "$case_dir/make.log" && fail "empty-image: tarvok ran without a file"
echo "ok   prepare.mk stops on an empty IMAGE before tarvok runs"

run broken-let-through prepare.mk 0 BROKEN=1
grep -q 'head broken' "$case_dir/make.log" || fail "broken-let-through: no warning"
[ "$(fields "$case_dir/game.gba" | tr -d '\0')" = "" ] || fail "broken-let-through: the header was written"
echo "ok   prepare.mk lets a broken header through, as its status is 0"

run broken-stopped strict.mk 2 BROKEN=1
grep -q 'head broken' "$case_dir/make.log" || fail "broken-stopped: no warning shown"
[ ! -e "$case_dir/game.gba" ] || fail "broken-stopped: .DELETE_ON_ERROR left the image"
echo "ok   strict.mk stops on a broken header and removes the image"

run strict-prepared strict.mk 0
[ "$(fields "$case_dir/game.gba")" = "MYGAME      AMGE" ] || fail "strict-prepared: title and code"
grep -q '^done$' "$case_dir/make.log" || fail "strict-prepared: the log was not shown"
echo "ok   strict.mk makes a prepared image and shows tarvok's lines"

[ "$failed" = 0 ]
