#!/usr/bin/env bash
# Prints one example as a reader copies it from a document: in Markdown the
# fenced block after the line "<!-- file: NAME -->", in the manual page the
# literal display after the line '.\" file: NAME', its roff escapes undone.
#
# usage: doc_file.sh DOCUMENT NAME     (exit 1: the document shows no such example)
set -euo pipefail
doc=$1
name=$2
case "$doc" in
  *.md) marker="<!-- file: $name -->" ;;
  *) marker=".\\\" file: $name" ;;
esac
MARKER=$marker awk '
  $0 == ENVIRON["MARKER"] { state = 1; next }
  state == 1 && (/^```/ || /^\.Bd -literal/) { state = 2; next }
  state == 1 { exit 1 }
  state == 2 && (/^```$/ || /^\.Ed$/) { found = 1; exit }
  state == 2 && FILENAME ~ /\.md$/ { print; next }
  state == 2 { sub(/^\\&/, ""); sub(/\\&$/, ""); gsub(/\\-/, "-"); gsub(/\\e/, "\\"); print }
  END { exit !found }
' "$doc"
