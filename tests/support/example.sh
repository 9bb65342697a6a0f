# shellcheck shell=bash disable=SC2154 # check is the sourcing script's
# What the checks of the example game share, sourced by them: the example game,
# examples/, as it stands in the tree, its files less what a build left, the
# GBA tools they need, and mGBA's run of an image, which must show the screen
# that the game paints. `emulate` expects `check` (the emulator check, or
# empty where libmgba is missing).
examples=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)
# The colour the game paints the screen, as its crt0.s names it.
colour=$(sed -n 's/^ *\.equ *COLOUR, *\(0x[0-9A-Fa-f]*\).*/\1/p' "$examples/crt0.s")
[ -n "$colour" ] || { echo "examples/crt0.s names no COLOUR" >&2; exit 1; }
# IMAGE TITLE CODE: mGBA runs the image: the screen is the game's colour, and
# the header holds TITLE and CODE as tarvok writes them. Status 0 when so.
emulate() { "$check" "$1" "$2" "$3" "$colour"; }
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
built='\.(o|args|elf|gba|log|part)$'
# The game's own files, one name a line: examples/ less what a build left.
example_sources() { (cd "$examples" && ls -A) | grep -vE "$built" || true; }
# FOLDER: a copy of the game's files in FOLDER, which is made.
copy_examples() {
  local file
  mkdir -p "$1"
  while read -r file; do
    cp -R "$examples/$file" "$1/"
  done < <(example_sources)
}
