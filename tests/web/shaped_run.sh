#!/usr/bin/env bash
# Runs a tarvok command with its standard output as a shell gives it in one
# SHAPE, for the tests that hold the Node runner and the npm package's command
# to the native tool (shaped_run.mjs): a file; a pipe whose reader stops after
# K bytes (head -c), after the first line (head -n 1) or at the first "argv"
# (grep -q, whose status is the output); a pipe whose reader was gone before
# the run; the image itself, opened to append; a file, with the command's
# system calls that write traced by strace into DIR/trace. Standard error goes
# to a file.
# What the reader read goes into DIR/out, standard error into DIR/err, the
# command's status into DIR/status. IMAGE and each word of COMMAND come as the
# hexadecimal of their bytes, as Node's spawn passes only text, and go on as
# those bytes, any but NUL.
#
# usage: shaped_run.sh SHAPE K DIR IMAGE COMMAND...     (run where IMAGE lies)
set -euo pipefail
export LC_ALL=C
shape=$1
k=$2
dir=$3
shift 3
words=()
for hex in "$@"; do
  # The dot keeps a trailing line break from the command substitution.
  word=$(printf '%b' "$(printf '%s' "$hex" | sed 's/../\\x&/g')"; printf .)
  words+=("${word%.}")
done
image=${words[0]}
set -- "${words[@]:1}"
: >"$dir/out"
# The command, its status kept; it runs in a pipeline's subshell as well.
run() {
  local status=0
  "$@" 2>"$dir/err" || status=$?
  echo "$status" >"$dir/status"
}
case "$shape" in
  file) run "$@" >"$dir/out" ;;
  bytes) run "$@" | head -c "$k" >"$dir/out" ;;
  line) run "$@" | head -n 1 >"$dir/out" ;;
  grep) run "$@" | { found=0; grep -q argv || found=$?; echo "grep: $found" >"$dir/out"; } ;;
  gone)
    # A FIFO opened both ways gives a write end without waiting; with the
    # read end closed, no reader is left before the command starts.
    mkfifo "$dir/fifo"
    # shellcheck disable=SC2094 # the one FIFO, opened both ways on purpose
    exec 3<>"$dir/fifo" 4>"$dir/fifo" 3<&-
    run "$@" >&4 4>&-
    ;;
  append) run "$@" >>"$image" ;;
  traced) run strace -f -qq -e trace=write,writev -e signal=none -o "$dir/trace" "$@" >"$dir/out" ;;
  *)
    echo "shaped_run.sh: no shape $shape" >&2
    exit 2
    ;;
esac
