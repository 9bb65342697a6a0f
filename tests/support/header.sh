# shellcheck shell=bash
# What the shell checks read of an image's header, sourced by them:
# `fields IMAGE` prints its title and game code, bytes 0xA0-0xAF, as they are;
# `check_byte IMAGE` the check byte that its bytes 0xA0-0xBC call for, as
# 0xHH. The check byte is worked out here alone for the shell checks.
#
# fields: one read of 16 bytes at 0xA0 (ten blocks of 16 in), with no pipe: a
# reader that leaves a pipe early can end its writer with SIGPIPE, which
# pipefail turns into a failure.
fields() { dd if="$1" bs=16 skip=10 count=1 status=none; }
# check_byte: zero less the sum of the 29 bytes and 0x19, in 8 bits.
check_byte() {
  local sum=0 byte
  for byte in $(od -An -v -tu1 -j $((0xA0)) -N 29 "$1"); do
    sum=$((sum + byte))
  done
  printf '0x%02X\n' $(((-sum - 0x19) & 0xFF))
}
