#!/usr/bin/env bash
# Each reader of the tool's lines held to the table that the tool prints them
# from (tarvok-lines.tsv, from tool/lines.hpp), so that a line changed there
# fails the check of every reader it breaks:
#   manual        the manual's DIAGNOSTICS: an entry for each line, in the
#                 table's order, its text the line's format and its first words
#                 the line's stream; and the lines it says end with a space
#   cmake-helper  the image step of the CMake package: its match of a broken
#                 header selects the head-broken line and no other
#   makefiles     the example game's Makefile and the manual's recipes: each
#                 grep of a log selects the head-broken line and no other
#
# usage: check_lines.sh LINES_TSV SOURCE_DIR manual|cmake-helper|makefiles
set -euo pipefail
table=$1
src=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"

# The table: NAME, STREAM and TEXT, the line as its reader sees it: its line
# break off, and each conversion without its length modifier (the size is
# printed as a 64-bit number, %lX here and %llX or %I64X elsewhere; the manual
# shows %X).
names=() streams=() texts=()
while IFS=$'\t' read -r name stream format; do
  [[ "$format" == *'\n' ]] || fail "$name: its format ends with no line break"
  text=${format%\\n}
  [[ "$text" != *'\n'* ]] || fail "$name: its format holds a line break before its end"
  text=$(sed -E 's/%([-+ #0]*[0-9]*)(hh|h|ll|l|j|z|t|L|I64)([diouxXs])/%\1\3/g' <<<"$text")
  names+=("$name") streams+=("$stream") texts+=("${text//\\\\/\\}")
done <"$table"
[ ${#names[@]} -gt 0 ] || fail "$table holds no line"
# The tool knows a line as listed by its name.
[ -z "$(printf '%s\n' "${names[@]}" | sort | uniq -d)" ] || fail "$table names two lines alike"

# PATTERN GREP_OPTION READER: the pattern, as READER's grep or regex reads it,
# selects the head-broken line's text alone.
selects_head_broken() {
  local i selected=()
  for i in "${!names[@]}"; do
    ! grep -q "$2" -e "$1" <<<"${texts[$i]}" || selected+=("${names[$i]}")
  done
  [ "${selected[*]}" = head-broken ] \
    || fail "$3: '$1' selects the lines [${selected[*]}], not the head-broken line alone"
}

case $3 in
  manual)
    # Each entry of DIAGNOSTICS's list as STREAM<TAB>TEXT, its roff escapes undone.
    awk '
      /^\.Sh / { on = ($0 == ".Sh DIAGNOSTICS") }
      on && /^\.El/ { exit }
      on && /^\.It Li / { text = substr($0, 8); next_is_body = 1; next }
      on && next_is_body {
        stream = /^Standard output:/ ? "stdout" : /^Standard error:/ ? "stderr" : "(no stream: " $0 ")"
        gsub(/\\ /, " ", text); gsub(/\\-/, "-", text); gsub(/\\&/, "", text); gsub(/\\e/, "\\", text)
        print stream "\t" text
        next_is_body = 0
      }
    ' "$src/doc/tarvok.1" >"$work/manual"
    for i in "${!names[@]}"; do
      printf '%s\t%s\n' "${streams[$i]}" "${texts[$i]}"
    done >"$work/declared"
    diff -u --label "tool/lines.hpp" --label "doc/tarvok.1: DIAGNOSTICS" "$work/declared" "$work/manual" \
      || fail "the manual's DIAGNOSTICS are not the tool's lines, one entry each, with their streams"
    # The lines the paragraph above the list names as ending with a space.
    mapfile -t named < <(awk '/^\.Sh DIAGNOSTICS/ {on = 1} on && /^\.Bl/ {exit}
      on && /end with a space/ {said = 1} said && /^\.Ql / {sub(/^\.Ql /, ""); sub(/ [.,]$/, ""); print}' \
      "$src/doc/tarvok.1")
    expected=() found=()
    for i in "${!names[@]}"; do
      [[ "${texts[$i]}" != *' ' ]] || expected+=("${names[$i]}")
      for word in "${named[@]}"; do
        [[ "${texts[$i]}" != *"$word"* ]] || found+=("${names[$i]}")
      done
    done
    [ "${found[*]}" = "${expected[*]}" ] \
      || fail "the manual says [${named[*]}] end with a space: lines [${found[*]}], not [${expected[*]}]"
    ok "doc/tarvok.1's DIAGNOSTICS list the tool's lines, each once, with its stream" ;;
  cmake-helper)
    helper=$src/cmake/package/tarvok-image.cmake
    mapfile -t patterns < <(sed -nE 's/.*report MATCHES "([^"]*)".*/\1/p' "$helper")
    [ ${#patterns[@]} -gt 0 ] || fail "$helper matches no line of the report"
    for pattern in "${patterns[@]}"; do
      selects_head_broken "$pattern" -E "$helper"
    done
    ok "the CMake package's image step finds a broken header by the head-broken line" ;;
  makefiles)
    "$here/doc_file.sh" "$src/doc/tarvok.1" "Makefile (strict)" >"$work/strict.mk" \
      || fail "doc/tarvok.1 shows no strict recipe"
    count=0
    for makefile in "$src/examples/Makefile" "$work/strict.mk"; do
      mapfile -t patterns < <(sed -nE "s/.*grep -q '([^']*)'.*/\\1/p" "$makefile")
      count=$((count + ${#patterns[@]}))
      for pattern in "${patterns[@]}"; do
        selects_head_broken "$pattern" -G "${makefile/#$work\/strict.mk/doc/tarvok.1: Makefile (strict)}"
      done
    done
    [ "$count" -ge 2 ] || fail "examples/Makefile and the strict recipe grep their log $count times, not once each"
    ok "examples/Makefile and the manual's strict recipe find a broken header by the head-broken line" ;;
  *) fail "no reader '$3'" ;;
esac
finish
