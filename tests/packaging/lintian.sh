#!/usr/bin/env bash
# lintian over the Debian packages given: no error and no warning on any.
# lintian (2.116) fails to open the files it has unpacked when TMPDIR's path has
# a letter outside ASCII, as a whole CI run's has, so it is given a folder of
# its own under /tmp.
#
# usage: tests/packaging/lintian.sh DEB...
set -euo pipefail
scratch=$(mktemp -d /tmp/tarvok-lintian.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" lintian --fail-on error,warning "$@"
echo "lintian: no error, no warning, in $# packages: $*"
