#!/usr/bin/env bash
# The CMake helper's titles and codes under one generator: the example game's
# project, built against tarvok installed in PREFIX, with a tarvok_add_image
# call for each of a table of titles and codes that make, Ninja or CMake would
# read as their own ($(HOME), $<0:X>, a lone $, ;, #, quotes, a backslash, a
# carriage return before a line feed) and of titles generated from printable
# bytes and letters outside ASCII, with a fixed seed. Each image must be the
# one tarvok itself makes of the same program with that title and code; a
# title over 12 bytes is said at configure time with the bytes the header
# holds. A second build, and one after a configure run, prepare nothing; a
# changed title or code prepares that image alone.
#
# usage: run_titles.sh PREFIX GENERATOR     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(cd "$1" && pwd)
generator=$2
check=""
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
case $generator in
  Ninja) need_tools cmake ninja arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy ;;
  *) need_tools cmake make arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy ;;
esac
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src="$scratch/Spiel für Zwei"
build="$scratch/build"
mkdir "$src"
cp "$examples/crt0.s" "$examples/gba.ld" "$examples/CMakeLists.txt" "$examples/arm-none-eabi.cmake" "$src/"

# Each case a title and a code, 0x1F between them; an empty code is no CODE
# at all, the code then being the title's first four bytes.
sep=$'\x1f'
cases=(
  "\$(HOME)${sep}ABCD"
  "\$<0:X>Y#${sep}ABCD\$<1:x>"
  "\$x \$\$ \${x}\$ENV{HOME}${sep}WXYZ\$"
  "A;B\\;C${sep}ABCD;E"
  "#x %:= |${sep}ABCD#"
  "'\"\\\"'${sep}ABCD\\"
  $'A\r\nB\tC\n'"${sep}ABCD"
  "@TITLE@ [==[x]==]${sep}abcd"
  "${sep}BLNK"
  "Abcd\$(x)${sep}"
  "SpielFürZwü${sep}SFZW"
)
fixed=${#cases[@]}
# Titles of 0 to 16 bytes, each byte as likely one of those above as any
# printable byte, and now and then a letter outside ASCII (which a cut at 12
# bytes may split); codes of four letters of either case and up to four
# bytes more, which tarvok does not read but which the step must pass.
while IFS= read -r row; do
  cases+=("$row")
done < <(SPECIAL="\$()<>;#\\'\" {}[]@=,:|%" awk -v sep="$sep" 'BEGIN {
  srand(20261218)
  special = ENVIRON["SPECIAL"]
  split("ü é ß 日 Ω", wide, " ")
  letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
  for (n = 0; n < 48; n++) {
    title = ""
    length_ = int(rand() * 17)
    for (i = 0; i < length_; i++) title = title pick()
    code = ""
    for (i = 0; i < 4; i++) code = code substr(letters, int(rand() * 52) + 1, 1)
    tail = int(rand() * 5)
    for (i = 0; i < tail; i++) code = code pick()
    print title sep code
  }
}
function pick(r) {
  r = rand()
  if (r < 0.1) return wide[int(rand() * 5) + 1]
  if (r < 0.55) return substr(special, int(rand() * length(special)) + 1, 1)
  return sprintf("%c", 32 + int(rand() * 95))
}')

# TEXT: TEXT as a quoted argument of CMake's, as a game's CMakeLists.txt
# would write it.
cmake_quoted() {
  local text=$1
  text=${text//\\/\\\\}
  text=${text//\"/\\\"}
  text=${text//\$/\\\$}
  text=${text//$'\r'/\\r}
  text=${text//$'\n'/\\n}
  printf '"%s"' "$text"
}
# The project: the example's, and a call for each case.
write_project() {
  local i title code
  cp "$examples/CMakeLists.txt" "$src/CMakeLists.txt"
  for i in "${!cases[@]}"; do
    title=${cases[i]%"$sep"*}
    code=${cases[i]#*"$sep"}
    printf 'tarvok_add_image(t%d demo_game TITLE %s' "$i" "$(cmake_quoted "$title")"
    [ -z "$code" ] || printf ' CODE %s' "$(cmake_quoted "$code")"
    printf ')\n'
  done >>"$src/CMakeLists.txt"
}
# LOG: configure and build the project, what they print into LOG.
build_project() {
  cmake -G "$generator" -S "$src" -B "$build" --toolchain "$src/arm-none-eabi.cmake" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$1" 2>&1 && cmake --build "$build" --parallel 4 >>"$1" 2>&1
}
# Says what the build printed too.
show_fail() {
  fail "$1"
  sed 's/^/    /' "$2"
}
# I: case I's image is the one tarvok makes of the program with its title and
# code; its title's message, where it is over 12 bytes, names its length and
# the bytes the header holds, and there is none for 12 bytes or fewer.
image_is_native() {
  local title=${cases[$1]%"$sep"*} code=${cases[$1]#*"$sep"} line bytes
  native_image "$prefix/bin/tarvok" "$build/demo_game" "$scratch/native.gba" "$title" ${code:+"$code"}
  cmp -s "$build/t$1.gba" "$scratch/native.gba" || fail "t$1: the image of TITLE '$title' CODE '$code' is not tarvok's"
  line=$(grep -aF "tarvok_add_image(t$1): " "$scratch/configure.log" || true)
  if [ "$(printf '%s' "$title" | wc -c)" -le 12 ]; then
    [ -z "$line" ] || fail "t$1: a title of 12 bytes or fewer was said: $line"
    return 0
  fi
  bytes=$(od -An -v -tx1 -j 160 -N 12 "$build/t$1.gba" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F)
  [[ "$line" == *" is $(printf '%s' "$title" | wc -c) bytes; the header keeps its first 12, '"* ]] \
    || fail "t$1: the message does not give the title's length: $line"
  [[ "$line" == *"' ($bytes). Pass a TITLE of 12 bytes or fewer to choose them." ]] \
    || fail "t$1: the message does not give the header's bytes ($bytes): $line"
}
# LOG: the image names that the build in LOG prepared, in order.
prepared() { sed -n 's|.*Preparing the cartridge image .*/\([^/]*\)\.gba$|\1|p' "$1" | sort | tr '\n' ' '; }

write_project
build_project "$scratch/configure.log" || { show_fail "the project does not build" "$scratch/configure.log"; exit 1; }
for i in "${!cases[@]}"; do
  image_is_native "$i"
done
ok "$generator: ${#cases[@]} titles and codes ($fixed fixed, $((${#cases[@]} - fixed)) generated) reach tarvok as they are"

cmake --build "$build" --parallel 4 >"$scratch/again.log" 2>&1 || show_fail "a second build failed" "$scratch/again.log"
[ -z "$(prepared "$scratch/again.log")" ] || show_fail "a second build prepared images" "$scratch/again.log"
if ! { cmake "$build" && cmake --build "$build" --parallel 4; } >"$scratch/again.log" 2>&1; then
  show_fail "a build after a configure run failed" "$scratch/again.log"
fi
[ -z "$(prepared "$scratch/again.log")" ] || show_fail "a build after a configure run prepared images" \
  "$scratch/again.log"
ok "$generator: a second build, and one after a configure run, prepare nothing"

# A new title for one generated case, a new code for another: those two are
# prepared again, and no other.
first=$fixed second=$((fixed + 1))
cases[first]="\$(HOME) \$\$x;'${sep}${cases[first]#*"$sep"}"
cases[second]="${cases[second]%"$sep"*}${sep}Neue\$<1:x>"
write_project
cmake --build "$build" --parallel 4 >"$scratch/changed.log" 2>&1 || show_fail "the build after the change failed" \
  "$scratch/changed.log"
[ "$(prepared "$scratch/changed.log")" = "t$first t$second " ] \
  || show_fail "a new title and a new code did not prepare those two images alone" "$scratch/changed.log"
cp "$scratch/changed.log" "$scratch/configure.log"
image_is_native "$first"
image_is_native "$second"
ok "$generator: a changed title and a changed code prepare those images again, and only those"
finish
