#!/usr/bin/env bash
# Set-up of the Windows end-to-end cases: a fresh prefix, made through the
# launcher, and a Wine server that stays up across the cases until
# `wineserver -k`. Without it the first case would start the server, and one
# started by a run under a file-size limit inherits the limit and fails.
#
# usage: fresh-prefix.sh WINESERVER LAUNCHER LAUNCHER_ARGS... (the last one the prefix)
set -euo pipefail
server=$1
shift
export WINEPREFIX=${*: -1}
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
"$@" cmd /c exit 0
# The launcher's server ends 30 s after its last program; this one stays.
"$server" -k
"$server" -w
"$server" -p >"$WINEPREFIX.server.log" 2>&1 </dev/null
# The session's helper processes live as long as the server: started now, on no
# stream that a test reads (see launch.sh).
"$@" cmd /c exit 0 >/dev/null 2>&1 </dev/null
echo "Wine prefix ready, its server kept up: $WINEPREFIX"
