# shellcheck shell=bash disable=SC2154 # check is the sourcing script's
# What the checks of the example game share, sourced by them: the example game,
# examples/, as it stands in the tree, with the C game in examples/c-game, the
# files of each less what a build left, the GBA tools they need, and mGBA's
# run of an image, which must show the screen that the game paints. `emulate` expects `check` (the emulator check, or
# empty where libmgba is missing).
examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)
# The colour the game paints the screen, as its crt0.s names it.
colour=$(sed -n 's/^ *\.equ *COLOUR, *\(0x[0-9A-Fa-f]*\).*/\1/p' "$examples/crt0.s")
[ -n "$colour" ] || { echo "examples/crt0.s names no COLOUR" >&2; exit 1; }
# IMAGE TITLE CODE: mGBA runs the image: the screen is the game's colour, and
# the header holds TITLE and CODE as tarvok writes them. Status 0 when so.
emulate() { "$check" "$1" "$2" "$3" "$colour"; }
# The C game, in examples/c-game: its screen's colour, and its box's start,
# side and colour, as its main.c gives them, by the names of video.h.
c_game="$examples/c-game"
# NAME: the value of the colour NAME in video.h.
c_colour() { sed -n "s/^#define $1 \(0x[0-9A-Fa-f]*\)\$/\1/p" "$c_game/video.h"; }
# FIELD: the value of FIELD in main.c's initialiser of box.
box_field() { sed -n "s/^} box = {.*\.$1 = \([0-9A-Za-z_]*\).*/\1/p" "$c_game/main.c"; }
background=$(c_colour "$(sed -n 's/^#define BACKGROUND \([A-Z]*\)$/\1/p' "$c_game/main.c")")
box=("$(box_field x)" "$(box_field y)" "$(sed -n 's/^#define SIZE \([0-9]*\) .*/\1/p' "$c_game/main.c")"
     "$(c_colour "$(box_field colour)")")
for value in "$background" "${box[@]}"; do
  [ -n "$value" ] || { echo "examples/c-game/main.c names no BACKGROUND, box or SIZE that video.h's colours give" >&2; exit 1; }
done
# IMAGE TITLE CODE: mGBA runs the C game's image: the first frame that shows
# the box shows it at its start, the next one a pixel to the right, and the
# header holds TITLE and CODE as tarvok writes them. Status 0 when so.
emulate_box() { "$check" "$1" "$2" "$3" "$background" "${box[@]}"; }
# TARVOK ELF OUT TITLE [CODE]: OUT is the image that the native tool TARVOK
# makes of ELF with those arguments, its report dropped: what a build's image
# of the same program and values must be, byte for byte.
native_image() {
  arm-none-eabi-objcopy -O binary "$2" "$3"
  "$1" "$3" "${@:4}" >/dev/null
}
# TOOL...: each is on the PATH, or the case is skipped, saying which and
# Debian's package of it (77).
need_tools() {
  local tool package
  for tool in "$@"; do
    case $tool in
      arm-none-eabi-gcc) package=gcc-arm-none-eabi ;;
      arm-none-eabi-*) package=binutils-arm-none-eabi ;;
      ninja) package=ninja-build ;;
      *) package=$tool ;;
    esac
    command -v "$tool" >/dev/null || {
      echo "SKIPPED: $tool is not installed (apt-get install $package)"
      exit 77
    }
  done
}
# What a build of the game leaves beside its sources (the Makefile's clean
# removes it; .gitignore names it too): a person's own make in examples/ is no
# part of the game that the checks copy and compare.
built='\.(o|d|args|elf|gba|log|part)$'
# [GAME]: the game's own files, one name a line: the first game's, in
# examples/, or those of the game in its folder GAME, less what a build left.
example_sources() { (cd "$examples/${1-}" && ls -A) | grep -vE "$built" | grep -vx c-game || true; }
# Every file of both games, as a path in examples/, one a line, sorted as
# sort(1) sorts them here.
example_files() { { example_sources; example_sources c-game | sed 's|^|c-game/|'; } | sort; }
# FOLDER [GAME]: a copy of the game's files in FOLDER, which is made.
copy_game() {
  local file
  mkdir -p "$1"
  while read -r file; do
    cp "$examples/${2-}/$file" "$1/"
  done < <(example_sources "${2-}")
}
# FOLDER: a copy of examples/ as it stands, both games, in FOLDER.
copy_examples() {
  copy_game "$1"
  copy_game "$1/c-game" c-game
}
