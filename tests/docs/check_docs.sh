#!/usr/bin/env bash
# The README, the manual page, the example game and the page's words agree
# with each other and with the tool: each example shown twice is the same text,
# the check byte's advice is in the same words wherever it stands, the runs
# shown are what the tool prints on a sample image fresh from the generator
# (not build/demo.gba, which the Quick start prepares in place), every mention
# of a release names this version, and the documents' links lead to files and
# headings that exist.
#
# usage: check_docs.sh SOURCE_DIR TARVOK MAKE_SAMPLE_IMAGE VERSION
set -euo pipefail
src=$1
tool=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
generator=$3
version=$4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"

# Each example that the README shows and the manual page shows too is the same
# text; the run of the Quick start is one of them.
# WORD ITEM...: whether WORD is one of the items. A loop, not `printf | grep -q`,
# whose early exit could end printf with SIGPIPE and, under pipefail, fail.
among() {
  local item
  for item in "${@:2}"; do
    [ "$item" != "$1" ] || return 0
  done
  return 1
}
mapfile -t shown < <(sed -n 's/^<!-- file: \(.*\) -->$/\1/p' "$src/README.md")
among "demo run" "${shown[@]}" || fail "README.md shows no 'demo run'"
for name in "${shown[@]}"; do
  "$here/doc_file.sh" "$src/doc/tarvok.1" "$name" >"$work/manual" || continue
  "$here/doc_file.sh" "$src/README.md" "$name" >"$work/readme"
  diff -u --label "README.md: $name" --label "doc/tarvok.1: $name" "$work/readme" "$work/manual" \
    || fail "'$name' differs"
done
ok "README.md and doc/tarvok.1 show the same examples"

# The example game holds the manual's CMakeLists.txt as it is and its strict
# recipe, and the README's one CMake line stands in that CMakeLists.txt.
"$here/doc_file.sh" "$src/doc/tarvok.1" CMakeLists.txt >"$work/manual" || fail "doc/tarvok.1 shows no CMakeLists.txt"
diff -u --label "doc/tarvok.1: CMakeLists.txt" --label examples/CMakeLists.txt "$work/manual" \
  "$src/examples/CMakeLists.txt" || fail "examples/CMakeLists.txt is not the manual's"
recipe=$("$here/doc_file.sh" "$src/doc/tarvok.1" "Makefile (strict)") || fail "doc/tarvok.1 shows no strict recipe"
for makefile in examples/Makefile examples/c-game/Makefile; do
  [[ "$(cat "$src/$makefile")" == *"$recipe"* ]] || fail "$makefile does not hold the manual's strict recipe"
done
"$here/doc_file.sh" "$src/README.md" "the CMake line" >"$work/readme" || fail "README.md shows no CMake line"
while read -r line; do
  grep -qxF "$line" "$src/examples/CMakeLists.txt" || fail "README.md's CMake line is not examples/CMakeLists.txt's: $line"
done <"$work/readme"
ok "examples/ holds the manual's CMakeLists.txt and strict recipe, and the README's CMake line"

# The C game's start-up file lays out the header as the first game's does:
# the same lines for each field after the entry point's branch, and the same
# check byte.
header_lines() { grep -E '@ 0x(0[4-9A-F]|[1-9A-F][0-9A-F]): ' "$1"; }
diff -u --label examples/crt0.s --label examples/c-game/crt0.s <(header_lines "$src/examples/crt0.s") \
  <(header_lines "$src/examples/c-game/crt0.s") || fail "examples/c-game/crt0.s lays out another header"
ok "examples/c-game/crt0.s lays out the header in the first game's lines"

# How make records the image's values, so that different ones never read the
# same, stands in the example's Makefile and in both of the manual's recipes:
# the same lines in each, from the comment on FILE,TEXT,MADE to the image's record.
# FILE: those lines of it.
record_lines() {
  awk '/^# FILE,TEXT,MADE:/ {on = 1} on {print} on && /^\$\(call record,\$\(IMAGE\)\.args,/ {found = 1; exit}
       END {exit !found}' "$1"
}
record_lines "$src/examples/Makefile" >"$work/record.Makefile" || fail "examples/Makefile records no image"
for recipe in prepare strict; do
  "$here/doc_file.sh" "$src/doc/tarvok.1" "Makefile ($recipe)" >"$work/$recipe.mk" || continue
  record_lines "$work/$recipe.mk" >"$work/record.$recipe" || { fail "the $recipe recipe records no image"; continue; }
  diff -u --label examples/Makefile --label "doc/tarvok.1: Makefile ($recipe)" "$work/record.Makefile" \
    "$work/record.$recipe" || fail "the $recipe recipe records the image otherwise than examples/Makefile"
done
ok "examples/Makefile and the manual's two recipes record the image's values in the same lines"

# The advice for a start-up file's check byte, worked out here from the rule
# rather than copied, stands in the same words wherever it stands: at length
# in the documents, the start-up file and the page, short in the lines that the
# builds print. FILE's text, comment marks and line breaks out, and a string
# that the page's code joins with + made one.
flat() {
  sed -E 's/^[[:space:]]*(@|#|\/\/)[[:space:]]?//' "$1" | tr '\n' ' ' | tr -s ' ' | sed 's/" + "//g'
}
# The header a start-up file lays out: 0xA0 to 0xBC zero but 0x96 at 0xB2.
head -c 192 /dev/zero >"$work/placeholders"
printf '\x96' | dd of="$work/placeholders" bs=1 seek=$((0xB2)) conv=notrunc status=none
byte=$(check_byte "$work/placeholders")
long="with 0xA0 to 0xBC all zero but the fixed value 0x96 at 0xB2, that is $byte"
short="($byte for zeros with 0x96 at 0xB2)"
advice=(
  "README.md|long" "doc/tarvok.1|long short" "examples/README.md|long" "examples/crt0.s|long"
  "web/catalogues/en.js|long" "examples/Makefile|short" "cmake/package/tarvok-image.cmake|short"
  "examples/c-game/crt0.s|long" "examples/c-game/Makefile|short"
)
for row in "${advice[@]}"; do
  IFS='|' read -r file forms <<<"$row"
  text=$(flat "$src/$file")
  phrases=0
  for form in $forms; do
    [ "$form" = long ] && phrase=$long || phrase=$short
    [[ "$text" == *"$phrase"* ]] || fail "$file does not say '$phrase'"
    phrases=$((phrases + $(grep -oF "$phrase" <<<"$text" | wc -l)))
  done
  [ "$(grep -oF "$byte" <<<"$text" | wc -l)" = "$phrases" ] || fail "$file names $byte in other words too"
done
while read -r file; do
  among "${file#"$src"/}" "${advice[@]%%|*}" || fail "${file#"$src"/} gives the advice, unchecked"
done < <(grep -rlzP '0x96\s+at\s+0xB2' "$src" --exclude-dir='build*' --exclude-dir=node_modules --exclude-dir=.git \
           --exclude-dir=tests)
ok "the check byte's advice ($byte) stands in the same words in ${#advice[@]} places, and nowhere else"

"$here/doc_file.sh" "$src/README.md" npm >"$work/readme" || fail "README.md shows no npm lines"
"$here/doc_file.sh" "$src/web/README.npm.md" npm >"$work/npm" || fail "web/README.npm.md shows no npm lines"
diff -u --label "README.md: npm" --label "web/README.npm.md: npm" "$work/readme" "$work/npm" \
  || fail "the npm package's README shows other npm lines than the README"
ok "the npm package's README shows the README's npm lines"

# The README's Install table is the one doc/packages.txt makes, whole.
"$here/install_table.sh" "$src/doc/packages.txt" >"$work/install.made"
awk '/^## / {on = ($0 == "## Install")} on && /^\|/ {print}' "$src/README.md" >"$work/install.readme"
diff -u --label "tests/docs/install_table.sh doc/packages.txt" --label "README.md: ## Install" "$work/install.made" \
  "$work/install.readme" || fail "README.md's Install table is not the one doc/packages.txt makes: put that in"
ok "README.md's Install table is the one doc/packages.txt makes"

# The README names the page's languages as its menu does: the names in the
# table of web/languages.js, in its order, whole.
sed -n 's/^ *{ code: "[^"]*", name: "\([^"]*\)", catalogue: [A-Za-z]* },$/\1/p' "$src/web/languages.js" \
  >"$work/languages.table"
tr -s ' \n' '  ' <"$src/README.md" | grep -o 'its languages, each as the menu names it: [^.]*\.' \
  | sed 's/^[^:]*: //; s/\.$//; s/, /\n/g' >"$work/languages.readme"
[ -s "$work/languages.table" ] || fail "web/languages.js holds no table of languages that this reads"
diff -u --label "web/languages.js: LANGUAGES" --label "README.md: the page's languages" "$work/languages.table" \
  "$work/languages.readme" || fail "README.md names other languages of the page than its table has"
ok "README.md names the page's $(wc -l <"$work/languages.table") languages as its menu does"

# CONTRIBUTING's table of each stage's time names the stages of .ci/run, in
# their order, whole.
bash "$src/.ci/run" --list | cut -d ' ' -f 1 >"$work/stages.ci"
# shellcheck disable=SC2016 # the table's backquotes, not the shell's
sed -n 's/^| `\([a-z-]*\)` | [0-9]* s |$/\1/p' "$src/CONTRIBUTING.md" >"$work/stages.contributing"
diff -u --label ".ci/run --list" --label "CONTRIBUTING.md: each stage's time" "$work/stages.ci" \
  "$work/stages.contributing" || fail "CONTRIBUTING.md gives the times of other stages than .ci/run has"
ok "CONTRIBUTING.md gives the time of each of the $(wc -l <"$work/stages.ci") stages of .ci/run"

# The README's table of runs on a file: what tarvok prints for each command,
# run on a sample image in a scratch folder that has it as game.gba and
# build/game.gba.
mkdir -p "$work/usage/build"
rows=0
# CELL: the text between a table cell's first and last backquote.
unquoted() {
  local text=${1#*\`}
  printf '%s' "${text%\`*}"
}
while IFS='|' read -r _ command printed _; do
  command=$(unquoted "$command")
  printed=$(unquoted "$printed")
  "$generator" "$work/usage/game.gba" || fail "the sample generator ended with $?"
  "$generator" "$work/usage/build/game.gba" || fail "the sample generator ended with $?"
  read -ra words <<<"${command#tarvok }"
  got=$(cd "$work/usage" && "$tool" "${words[@]}" | grep '^TITLE=') || fail "$command: no TITLE line"
  [ "$got" = "$printed" ] || fail "README.md's table: $command prints $got, not $printed"
  rows=$((rows + 1))
done < <(awk '/^## /{t = ($0 == "## A file")} t && /^\| `tarvok /' "$src/README.md")
[ "$rows" -gt 0 ] || fail "README.md's section 'A file' shows no run of tarvok"
ok "the README's $rows runs on a file show what tarvok prints"

mkdir "$work/run"
"$generator" "$work/run/demo.gba" || fail "the sample generator ended with $?"
(cd "$work/run" && "$tool" demo.gba) >"$work/printed" || fail "tarvok demo.gba ended with $?"
"$here/doc_file.sh" "$src/doc/tarvok.1" "demo run" >"$work/shown"
diff -u --label "doc/tarvok.1: demo run" --label "tarvok demo.gba" "$work/shown" "$work/printed" \
  || fail "the run the documents show is not what tarvok prints"
ok "the run shown is what tarvok prints on a fresh sample image, to the byte"

if command -v man >/dev/null; then
  footer=$(MANWIDTH=80 man -l "$src/doc/tarvok.1" 2>/dev/null | tail -n 1)
else
  footer=$(mandoc -T ascii "$src/doc/tarvok.1" | tail -n 1)
fi
[[ "$footer" == "tarvok $version "* ]] || fail "the manual's footer names no 'tarvok $version': $footer"
ok "the manual's footer: $footer"

# The version stands in CMakeLists.txt's project() alone; every other mention of
# a release (a package's name, the manual's footer, the changelog's newest
# entry) names it, and the version a game's find_package asks for has its major.
while IFS=: read -r file line mention; do
  [[ "$mention" =~ [0-9]+\.[0-9]+\.[0-9]+ ]]
  [ "${BASH_REMATCH[0]}" = "$version" ] || fail "${file#"$src"/}:$line names $mention, not $version"
done < <(grep -rnoE 'tarvok[-_ ][0-9]+\.[0-9]+\.[0-9]+' "$src" --exclude-dir='build*' --exclude-dir=node_modules \
           --exclude-dir=.git --exclude=package-lock.json --exclude=changelog)
while IFS=: read -r file line mention; do
  [ "${mention#find_package(tarvok }" = "${version%%.*}" ] || fail "${file#"$src"/}:$line asks for $mention.x, not ${version%%.*}.x"
done < <(grep -rnoE 'find_package\(tarvok [0-9]+' "$src" --exclude-dir='build*' --exclude-dir=node_modules --exclude-dir=.git)
newest=$(head -n 1 "$src/doc/changelog")
[[ "$newest" == "tarvok ($version) "* ]] || fail "doc/changelog's newest entry is not $version: $newest"
ok "every mention of the release names $version"

# HEADINGS FILE: the anchors of a Markdown file's headings, as GitHub makes them
# (small letters, no punctuation, a hyphen for each space); code blocks have none.
anchors() {
  awk '/^```/ {code = !code} !code && /^#+ / {sub(/^#+ /, ""); print}' "$1" | tr '[:upper:]' '[:lower:]' \
    | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}
for doc in README.md CONTRIBUTING.md bench/README.md examples/README.md web/README.npm.md; do
  [ -f "$src/$doc" ] || { fail "$doc is missing"; continue; }
  while read -r link; do
    target=${link%%#*}
    [ -e "$(dirname "$src/$doc")/${target:-$(basename "$doc")}" ] || { fail "$doc links to $link, which is not there"; continue; }
    [[ "$link" == *"#"* ]] || continue
    grep -qxF "${link#*#}" <<<"$(anchors "$(dirname "$src/$doc")/${target:-$(basename "$doc")}")" \
      || fail "$doc links to $link, and no heading there has that anchor"
  done < <(grep -o '](\([^):]*\))' "$src/$doc" | sed 's/^](\(.*\))$/\1/')
done
ok "the documents' links lead to files, and to headings there"

# Each block of the documents is run as a reader copies it, or compared with
# what it shows, by a file of tests/docs, which names it: this file outside
# this table, which names them all. A block this table lacks, or one it names
# that is gone, fails. One that cannot run here says why, and the line below
# says it too.
blocks=(
  "README.md|quick start|quick_start.sh" "README.md|demo run|quick_start.sh" "README.md|demo run|check_docs.sh"
  "README.md|the CMake line|check_docs.sh" "README.md|npm|run_npm_lines.sh" "README.md|web build|run_web_build.sh"
  "web/README.npm.md|npm|check_docs.sh"
  "examples/README.md|tarvok for the examples|run_examples.sh" "examples/README.md|build with Make|run_examples.sh"
  "examples/README.md|what Make prints|run_examples.sh" "examples/README.md|build with CMake|run_examples.sh"
  "examples/README.md|a broken header with Make|run_examples.sh"
  "examples/README.md|a broken header with CMake|run_examples.sh"
  "examples/README.md|build the C game with Make|run_examples.sh"
  "examples/README.md|build the C game with CMake|run_examples.sh"
  "doc/tarvok.1|stop.bat|run_stop_lines.sh" "doc/tarvok.1|stop.ps1|- no PowerShell here to run it"
  "doc/tarvok.1|demo run|check_docs.sh" "doc/tarvok.1|Makefile (prepare)|CMakeLists.txt"
  "doc/tarvok.1|Makefile (strict)|CMakeLists.txt" "doc/tarvok.1|CMakeLists.txt|check_docs.sh"
)
unrun=()
for row in "${blocks[@]}"; do
  IFS='|' read -r doc name checker <<<"$row"
  "$here/doc_file.sh" "$src/$doc" "$name" >/dev/null || fail "$doc shows no block '$name'"
  case $checker in
    -*) unrun+=("$doc: $name (${checker#- })") ;;
    *)
      # Into a file, not `sed | grep -q`, whose early exit could end sed with
      # SIGPIPE and, under pipefail, fail.
      sed '/^blocks=($/,/^)$/d' "$here/$checker" >"$work/checker"
      grep -qF -- "$name" "$work/checker" || fail "tests/docs/$checker does not name $doc's block '$name'"
      ;;
  esac
done
for doc in README.md web/README.npm.md examples/README.md doc/tarvok.1 CONTRIBUTING.md bench/README.md; do
  while read -r name; do
    among "$doc|$name" "${blocks[@]%|*}" || fail "$doc shows the block '$name', which no check runs"
  done < <(sed -n -e 's/^<!-- file: \(.*\) -->$/\1/p' -e 's/^\.\\" file: \(.*\)$/\1/p' "$src/$doc")
done
ok "every block of the documents is run or compared by tests/docs; not run here: ${unrun[*]:-none}"
finish
