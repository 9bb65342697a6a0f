#!/usr/bin/env bash
# Starts a Windows program under Wine, in the prefix PREFIX, which it first makes
# when it is not there yet (one caller at a time makes it; the others wait), as
# a copy of the one this Wine made there before, kept as it was made. It
# is the build's CMAKE_CROSSCOMPILING_EMULATOR for Windows, and the end-to-end
# suite's launcher for tarvok.exe. A WINEPREFIX in the environment wins, and
# is the caller's own: used as it is, never made or removed here.
#
# usage: launch.sh WINE_LOADER PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail
loader=$1
prefix=$2
export WINEPREFIX=${WINEPREFIX:-$prefix}
shift 2
# No debug chatter on standard error, which the tests read. Without Mono and
# Gecko nothing waits for their installers; the tool needs neither. UTF-8, so
# that Wine hands the program's bytes over as they are.
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= LANG=C.UTF-8
server="$(dirname "$loader")/wineserver"
if [ "$WINEPREFIX" = "$prefix" ] && [ ! -f "$WINEPREFIX/.tarvok-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.tarvok-ready" ]; then
    rm -rf "$WINEPREFIX"
    # The copy takes a second where wineboot takes several: a fresh prefix for
    # each run of the end-to-end cases (fresh-prefix.sh) costs little. Each
    # copy is made beside its place and then renamed into it, so that one cut
    # short (a full disk, a signal) is never taken for a whole prefix.
    made=$WINEPREFIX.made version=$("$loader" --version)
    rm -rf "$WINEPREFIX.copy" "$made.copy"
    if [ "$(cat "$made/.tarvok-ready" 2>/dev/null)" = "$version" ]; then
      cp -a "$made" "$WINEPREFIX.copy"
      mv "$WINEPREFIX.copy" "$WINEPREFIX"
    else
      rm -rf "$made"
      mkdir -p "$WINEPREFIX"
      # The wineserver that Wine starts inherits the standard streams; with them
      # on a file, nothing that waits for this script's output waits for it too.
      "$loader" wineboot --init >"$WINEPREFIX.log" 2>&1 </dev/null
      "$server" -w
      test -d "$WINEPREFIX/dosdevices"
      echo "$version" >"$WINEPREFIX/.tarvok-ready"
      cp -a "$WINEPREFIX" "$made.copy"
      mv "$made.copy" "$made"
    fi
  fi
  exec 9>&-
fi
# The first program of a Wine session starts its helper processes (services,
# explorer), which live as long as the server and keep that program's standard
# streams open: whoever reads them (ctest) would wait until the server ends. So
# where no server is up, one is started here, and the helpers with it, on no
# stream of the caller's. The server stays 30 s after its last program.
if "$server" -p30 >/dev/null 2>&1 </dev/null; then
  "$loader" cmd /c exit 0 >/dev/null 2>&1 </dev/null
fi
exec "$loader" "$@"
