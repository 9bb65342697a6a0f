#!/usr/bin/env bash
# Builds the example game as a game's CMake project would: examples/ as it
# stands (its CMakeLists.txt, which the manual shows, its toolchain file and its
# sources), copied and built against tarvok installed in PREFIX. Then the helper's other cases, each
# a line added to that project, and a toolchain file that keeps find_package
# inside the target's root. With EMULATOR_CHECK the prepared image is also run
# in mGBA.
#
# usage: run_downstream.sh PREFIX [EMULATOR_CHECK]     (exit 77: a tool is missing)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1
check=${2:-}
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
need_tools arm-none-eabi-as arm-none-eabi-ld
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Every game folder's path holds a space and letters outside ASCII, as a
# user's may ("My Games/Spiel für Zwei").
work="$scratch/Spiel für Zwei"
mkdir "$work"
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"
die() {
  [ -z "${2:-}" ] || sed 's/^/    /' "$2"
  echo "FAIL $1"
  exit 1
}
# SRC BUILD LOG [ARGUMENTS...]: configures the game in SRC with its toolchain
# file into BUILD, finding tarvok by the prefix path; CMake's lines go to LOG.
configure() {
  local src=$1 build=$2 log=$3
  shift 3
  cmake -S "$src" -B "$build" --toolchain "$src/arm-none-eabi.cmake" -DCMAKE_PREFIX_PATH="$prefix" "$@" \
    >"$log" 2>&1
}
# NAME [LINES]: a game's source folder as examples/ has it, LINES added to its
# CMakeLists.txt.
game() {
  local src="$work/$1"
  mkdir "$src"
  cp "$examples/crt0.s" "$examples/gba.ld" "$examples/CMakeLists.txt" "$examples/arm-none-eabi.cmake" "$src/"
  printf '%s\n' "${2:-}" >>"$src/CMakeLists.txt"
  echo "$src"
}

# The example, built as a game's folder is.
src=$(game example)
(cd "$src" && CMAKE_PREFIX_PATH="$prefix" cmake -S . -B build --toolchain arm-none-eabi.cmake \
  && cmake --build build) >"$work/build.log" 2>&1 || die "the example does not build" "$work/build.log"
image="$src/build/demo_game_image.gba"
[ "$(wc -c <"$image")" -eq 65536 ] || die "the image is not padded"
[ "$(fields "$image")" = "TARVOKDEMO  TVOK" ] || die "title and code"
[ ! -e "$image.part" ] || die "the step left its work file"
grep -q 'Preparing the cartridge image' "$work/build.log" || die "no comment for the step" "$work/build.log"
grep -q 'argv=\|TITLE=' "$work/build.log" && die "a good step printed tarvok's report" "$work/build.log"
grep -qx 'done' "$image.log" || die "tarvok's report was not kept beside the image"
if [ -n "$check" ]; then
  emulate "$image" TARVOKDEMO TVOK
fi
cmake --build "$src/build" >"$work/again.log" 2>&1
grep -q 'Preparing' "$work/again.log" && die "a second build prepared the image again" "$work/again.log"
echo "ok   the example builds quietly, keeps the report in a log, and has nothing to do twice"

# LOG: the failed step's output in LOG is a build step's, not CMake's error.
no_cmake_error() {
  ! grep -E 'CMake Error|Call Stack' "$1" || die "a failed step reads as CMake's own error" "$1"
}
# A broken header fails the build (FAIL_ON_BROKEN_HEADER), shows the report as
# tarvok wrote it, then one line that names the image and says why, unfolded,
# and leaves no image: in a fresh build, and in one whose earlier build made one.
configure "$src" "$work/broken" "$work/broken.log" -DCMAKE_ASM_FLAGS="--defsym BROKEN=1"
cmake --build "$work/broken" >"$work/broken.log" 2>&1 && die "the build went on past a broken header" "$work/broken.log"
grep -qxF 'GBA file head broken. (cheksum error data=52 sum=51) ' "$work/broken.log" \
  || die "the report was not shown as tarvok wrote it" "$work/broken.log"
grep -qxF "tarvok_add_image: $work/broken/demo_game_image.gba was not made: its header's check byte was wrong, so \
tarvok left the header alone (its report above is kept in $work/broken/demo_game_image.gba.log). Give crt0.s the \
check byte that is right for its header (0x51 for zeros with 0x96 at 0xB2), then build again." "$work/broken.log" \
  || die "no line that names the image and says why" "$work/broken.log"
no_cmake_error "$work/broken.log"
[ ! -e "$work/broken/demo_game_image.gba" ] || die "the failed step left an image"
[ ! -e "$work/broken/demo_game_image.gba.part" ] || die "the failed step left its work file"
configure "$src" "$src/build" "$work/rebuild.log" -DCMAKE_ASM_FLAGS="--defsym BROKEN=1" \
  || die "the example does not configure again" "$work/rebuild.log"
cmake --build "$src/build" >"$work/rebuild.log" 2>&1 && die "a rebuild went on past a broken header" "$work/rebuild.log"
[ ! -e "$image" ] || die "a failed rebuild left the earlier build's image"
echo "ok   a broken header stops the build, shows tarvok's report, leaves no image, not even an earlier one"

# The line names the file to mend by the executable's assembly sources (.s,
# .S, .asm), else calls it the start-up file; the example's is crt0.s, above.
# shellcheck disable=SC2016 # CMake's ${...}, not the shell's
src=$(game startup 'add_executable(boot_game start.S extra.asm)
add_executable(plain_game boot.src)
set_source_files_properties(boot.src PROPERTIES LANGUAGE ASM)
foreach(elf boot_game plain_game)
  target_link_options(${elf} PRIVATE -T "${CMAKE_CURRENT_SOURCE_DIR}/gba.ld")
  tarvok_add_image(${elf}_image ${elf} CODE BOOT FAIL_ON_BROKEN_HEADER)
endforeach()')
cp "$src/crt0.s" "$src/start.S"
cp "$src/crt0.s" "$src/boot.src"
: >"$src/extra.asm"
configure "$src" "$work/startup" "$work/startup.log" -DCMAKE_ASM_FLAGS="--defsym BROKEN=1" \
  || die "startup: does not configure" "$work/startup.log"
for row in "boot_game|start.S or extra.asm" "plain_game|the start-up file"; do
  IFS='|' read -r elf startup <<<"$row"
  cmake --build "$work/startup" --target "${elf}_image" >"$work/startup.log" 2>&1 \
    && die "startup: $elf: the build went on past a broken header" "$work/startup.log"
  grep -qxF "tarvok_add_image: $work/startup/${elf}_image.gba was not made: its header's check byte was wrong, so \
tarvok left the header alone (its report above is kept in $work/startup/${elf}_image.gba.log). Give $startup the \
check byte that is right for its header (0x51 for zeros with 0x96 at 0xB2), then build again." "$work/startup.log" \
    || die "startup: $elf: the line does not name $startup" "$work/startup.log"
done
echo "ok   a broken header's line names the executable's assembly sources, or the start-up file where it has none"

# OUTPUT in a folder that does not exist yet; a program too short for a header,
# whose failed run shows the report.
src=$(game cases "tarvok_add_image(rel_image demo_game TITLE REL CODE RELG OUTPUT out/rel.gba)
add_executable(short_game short.s)
target_link_options(short_game PRIVATE -T \"\${CMAKE_CURRENT_SOURCE_DIR}/gba.ld\")
tarvok_add_image(short_image short_game CODE SHRT)
tarvok_add_image(blank_image demo_game TITLE \"\" CODE BLNK)")
printf '.section .text.start, "ax"\n.word 0\n' >"$src/short.s"
configure "$src" "$work/cases" "$work/cases.log" || die "the cases do not configure" "$work/cases.log"
cmake --build "$work/cases" --target rel_image >"$work/cases.log" 2>&1 || die "OUTPUT in a new folder" "$work/cases.log"
[ "$(wc -c <"$work/cases/out/rel.gba")" -eq 65536 ] || die "out/rel.gba is not padded"
[ "$(fields "$work/cases/out/rel.gba")" = "REL         RELG" ] || die "out/rel.gba: title and code"
echo "ok   OUTPUT in a new subfolder: the folder is made"
cmake --build "$work/cases" --target blank_image >"$work/cases.log" 2>&1 || die "an empty TITLE" "$work/cases.log"
[ "$(fields "$work/cases/blank_image.gba")" = "            BLNK" ] || die "TITLE \"\": title and code"
echo "ok   an empty TITLE is given, as to tarvok: a title of spaces, not the target's name"
cmake --build "$work/cases" --target short_image >"$work/cases.log" 2>&1 && die "a failed tarvok run passed" "$work/cases.log"
grep -qxF "tarvok_add_image: $work/cases/short_image.gba was not made: tarvok failed (status 255); its report \
above is kept in $work/cases/short_image.gba.log." "$work/cases.log" || die "no line that says why" "$work/cases.log"
grep -qxF 'GBA file too short !! size=4 ' "$work/cases.log" || die "the report was not shown" "$work/cases.log"
no_cmake_error "$work/cases.log"
[ ! -e "$work/cases/short_image.gba" ] || die "the failed step left an image"
grep -q 'too short' "$work/cases/short_image.gba.log" || die "the report was not kept"
echo "ok   a failed tarvok run fails the step and shows its report"

# A game code that is not four letters is refused when the project is
# configured; four letters in any case pass.
refused=(
  "img2|tarvok_add_image(img2 demo_game)|'img2', from the first 4 bytes of the target name"
  "space|tarvok_add_image(space_image demo_game TITLE \"MY GAME\")|'MY G', from the first 4 bytes of TITLE"
  "digit|tarvok_add_image(digit_image demo_game TITLE MYGAME CODE AB1)|'AB1 ', from CODE"
  "empty|tarvok_add_image(empty_image demo_game TITLE MYGAME CODE \"\")|' ', from CODE"
  "blank-title|tarvok_add_image(blank_title demo_game TITLE \"\")|' ', from the first 4 bytes of TITLE"
)
for row in "${refused[@]}"; do
  IFS='|' read -r name line message <<<"$row"
  src=$(game "code-$name" "$line")
  if configure "$src" "$work/code-$name/build" "$work/code-$name.log"; then
    die "code-$name: a code that is not four letters was accepted" "$work/code-$name.log"
  fi
  said=$(tr -s ' \n' ' ' <"$work/code-$name.log") # CMake folds the message's lines
  grep -qF "the game code $message" <<<"$said" || die "code-$name: the message" "$work/code-$name.log"
  grep -qF 'Pass CODE' <<<"$said" || die "code-$name: does not ask for CODE" "$work/code-$name.log"
done
src=$(game code-letters "tarvok_add_image(letters_image demo_game TITLE mygame)")
configure "$src" "$work/code-letters/build" "$work/code-letters.log" \
  || die "code-letters: a code of four letters was refused" "$work/code-letters.log"
echo "ok   a game code with a digit or a space is refused at configure time; small letters pass"

# A title over 12 bytes, given or taken from the target's name, is said at
# configure time in one line, counted in bytes (ü is two), with the 12 bytes
# that the header keeps in hexadecimal; the build goes on, and the header
# keeps them. 12 bytes pass in silence.
long=(
  "given|tarvok_add_image(long_image demo_game TITLE MEINSPIELFUERZWEI CODE MSFZ)|long_image.gba|MEINSPIELFUEMSFZ|\
tarvok_add_image(long_image): the title 'MEINSPIELFUERZWEI' is 17 bytes; the header keeps its first 12, \
'MEINSPIELFUE' (4D 45 49 4E 53 50 49 45 4C 46 55 45). Pass a TITLE of 12 bytes or fewer to choose them."
  "bytes|tarvok_add_image(bytes_image demo_game TITLE SpielFürZwei CODE SFZW)|bytes_image.gba|SpielFürZweSFZW|\
tarvok_add_image(bytes_image): the title 'SpielFürZwei' is 13 bytes; the header keeps its first 12, \
'SpielFürZwe' (53 70 69 65 6C 46 C3 BC 72 5A 77 65). Pass a TITLE of 12 bytes or fewer to choose them."
  "name|tarvok_add_image(mein_spiel_image demo_game CODE MSPI)|mein_spiel_image.gba|mein_spiel_iMSPI|\
tarvok_add_image(mein_spiel_image): the title 'mein_spiel_image', taken from the target name, is 16 bytes; \
the header keeps its first 12, 'mein_spiel_i' (6D 65 69 6E 5F 73 70 69 65 6C 5F 69). Pass a TITLE of 12 bytes or fewer to choose them."
  "twelve|tarvok_add_image(twelve_image demo_game TITLE SpielFürZwe CODE SFZW)|twelve_image.gba|SpielFürZweSFZW|"
)
for row in "${long[@]}"; do
  IFS='|' read -r name line image header said <<<"$row"
  src=$(game "title-$name" "$line")
  configure "$src" "$work/title-$name/build" "$work/title-$name.log" \
    || die "title-$name: does not configure" "$work/title-$name.log"
  if [ -n "$said" ]; then
    grep -qxF "$said" "$work/title-$name.log" || die "title-$name: no line that says what the header keeps" \
      "$work/title-$name.log"
  else
    grep -q 'tarvok_add_image' "$work/title-$name.log" && die "title-$name: 12 bytes were not let through" \
      "$work/title-$name.log"
  fi
  cmake --build "$work/title-$name/build" --target "${image%.gba}" >"$work/title-$name.log" 2>&1 \
    || die "title-$name: does not build" "$work/title-$name.log"
  [ "$(fields "$work/title-$name/build/$image")" = "$header" ] || die "title-$name: title and code"
done
echo "ok   a TITLE over 12 bytes, given or from the name, is said in one line at configure time, with its bytes"

# A toolchain file that keeps find_package inside the target's root: the
# prefix path does not find the tool, its package folder does.
src=$(game root-only)
cat >>"$src/arm-none-eabi.cmake" <<'CMAKE'
set(CMAKE_FIND_ROOT_PATH "${CMAKE_CURRENT_LIST_DIR}/sysroot")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
CMAKE
if configure "$src" "$work/root-only/prefix-path" "$work/root-only.log"; then
  die "root-only: found through the prefix path, so the case shows nothing" "$work/root-only.log"
fi
configure "$src" "$work/root-only/build" "$work/root-only.log" -Dtarvok_DIR="$prefix/lib/cmake/tarvok" \
  || die "root-only: tarvok_DIR did not find the package" "$work/root-only.log"
cmake --build "$work/root-only/build" >"$work/root-only.log" 2>&1 || die "root-only: the build" "$work/root-only.log"
[ "$(fields "$work/root-only/build/demo_game_image.gba")" = "TARVOKDEMO  TVOK" ] || die "root-only: title and code"
echo "ok   under CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY, tarvok_DIR finds the tool"

# Called from a function of the game's own that has arguments of its own, a
# call with no options takes none of them: the title and code come from the
# name, not from the wrapper's TITLE "". A keyword with no value is refused.
# shellcheck disable=SC2016 # CMake's ${...}, not the shell's
src=$(game wrapper 'function(game_image name elf)
  tarvok_add_image(${name} ${elf})
endfunction()
game_image(wrapped_image demo_game TITLE "")')
configure "$src" "$work/wrapper/build" "$work/wrapper.log" || die "wrapper: does not configure" "$work/wrapper.log"
cmake --build "$work/wrapper/build" --target wrapped_image >"$work/wrapper.log" 2>&1 \
  || die "wrapper: does not build" "$work/wrapper.log"
[ "$(fields "$work/wrapper/build/wrapped_image.gba")" = "wrapped_imagWRAP" ] || die "wrapper: title and code"
# A keyword with no value is refused, and so is a title or code that is a
# keyword's name, which reads as that keyword: the message says both.
bare=(
  "bare-title|tarvok_add_image(bare_image demo_game CODE BARE TITLE)|bare_image|TITLE"
  "keyword-title|tarvok_add_image(keyword_title demo_game CODE ABCD TITLE FAIL_ON_BROKEN_HEADER)|keyword_title|TITLE"
  "keyword-code|tarvok_add_image(keyword_code demo_game CODE FAIL_ON_BROKEN_HEADER TITLE X)|keyword_code|CODE"
)
for row in "${bare[@]}"; do
  IFS='|' read -r name line image keyword <<<"$row"
  src=$(game "$name" "$line")
  configure "$src" "$work/$name/build" "$work/$name.log" && die "$name: accepted" "$work/$name.log"
  said=$(tr -s ' \n' ' ' <"$work/$name.log") # CMake folds the message's lines
  grep -qF "tarvok_add_image($image): $keyword without a value; an empty TITLE or CODE is written TITLE \"\" or \
CODE \"\", and one that is TITLE, CODE, OUTPUT or FAIL_ON_BROKEN_HEADER reads as that keyword" <<<"$said" \
    || die "$name: the message" "$work/$name.log"
done
echo "ok   a call from a wrapper function reads only its own arguments; TITLE with no value is refused"
echo "ok   a TITLE or CODE that is a keyword's name is refused, with a message that says why"

# A new tarvok prepares the images again, though the ELF has not changed; with
# nothing new, a build does nothing.
cp -a "$prefix" "$scratch/newer"
src=$(game newer)
prefix="$scratch/newer" configure "$src" "$work/newer/build" "$work/newer.log" \
  || die "newer: does not configure" "$work/newer.log"
cmake --build "$work/newer/build" >"$work/newer.log" 2>&1 || die "newer: does not build" "$work/newer.log"
cmake --build "$work/newer/build" >"$work/newer.log" 2>&1
grep -q 'Preparing' "$work/newer.log" && die "newer: a build with nothing new prepared the image" "$work/newer.log"
touch -d '+1 second' "$scratch/newer/bin/tarvok"
cmake --build "$work/newer/build" >"$work/newer.log" 2>&1 || die "newer: the rebuild failed" "$work/newer.log"
grep -q 'Preparing the cartridge image' "$work/newer.log" || die "newer: a new tarvok did not prepare the image again" "$work/newer.log"
[ "$(fields "$work/newer/build/demo_game_image.gba")" = "TARVOKDEMO  TVOK" ] || die "newer: title and code"
echo "ok   a new tarvok prepares the image again; nothing new, nothing done"
