# shellcheck shell=bash
# `fields IMAGE` prints the image's title and game code, bytes 0xA0-0xAF, as
# they are; sourced by the shell checks that read them. One read of 16 bytes
# at 0xA0 (ten blocks of 16 in), with no pipe: a reader that leaves a pipe
# early can end its writer with SIGPIPE, which pipefail turns into a failure.
fields() { dd if="$1" bs=16 skip=10 count=1 status=none; }
