#!/usr/bin/env bash
# Makes a fresh Wine prefix for the Windows runs of the end-to-end suite and
# waits until Wine has finished setting it up.
#
# usage: prepare-prefix.sh WINE_LOADER PREFIX
set -euo pipefail
loader=$1
# Without Mono and Gecko, nothing in the set-up waits for their installers;
# the tool needs neither.
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
server="$(dirname "$loader")/wineserver"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# The wineserver that Wine starts inherits the standard streams; with them on
# a file, nothing that waits for this script's output waits for the server too.
"$loader" wineboot --init >"$WINEPREFIX.log" 2>&1
"$server" -w
test -d "$WINEPREFIX/dosdevices"
echo "Wine prefix ready: $WINEPREFIX"
