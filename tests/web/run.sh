#!/usr/bin/env bash
# Runs the page's test in Chromium (page_test.mjs), or says what is missing.
#
# usage: run.sh PAGE NATIVE_TOOL SCREENSHOT     (exit 77: Chromium, fontconfig or playwright-core is missing)
# The screenshots, SCREENSHOT and others beside it, are taken where
# TARVOK_SCREENSHOTS is set (to anything).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
chromium=${TARVOK_CHROMIUM:-$(command -v chromium || true)}
if [ -z "$chromium" ]; then
  echo "SKIPPED: no chromium on the PATH (apt-get install chromium, or set TARVOK_CHROMIUM)"
  exit 77
fi
# Whether each character shown has a glyph is asked of fontconfig, through
# which Chromium finds its fonts.
if ! command -v fc-list >/dev/null; then
  echo "SKIPPED: no fc-list on the PATH (apt-get install fontconfig)"
  exit 77
fi
if [ ! -d "$here/../../node_modules/playwright-core" ]; then
  echo "SKIPPED: playwright-core is not installed (npm ci, at the top of the tree)"
  exit 77
fi
# The page's modules, run under Node to say what the page must say, take the
# program from beside the page, where the build writes both.
TARVOK_PAGE=$1 TARVOK_TOOL=$2 TARVOK_SCREENSHOT=$3 TARVOK_CHROMIUM=$chromium \
  TARVOK_WASM=$(dirname "$1")/tarvok.wasm node --test "$here/page_test.mjs"
[ -z "${TARVOK_SCREENSHOTS:-}" ] || echo "the screenshots, beside that of a run: $3"
