#!/usr/bin/env bash
# Runs one of the sequences a game's build goes through, from the table beside
# this script (sequences.txt): builds, changes, and what the image's fields,
# the build's lines and the folder must be after each. A sequence runs over
# one of these, each in a folder whose path has a space and a letter outside
# ASCII, as a user's may:
#   example           a copy of examples/, its own Makefile, which makes its ELF
#   c-example         a copy of examples/c-game, the C game, its own Makefile
#   makefile          a Makefile given (--makefile) beside a linked game.elf,
#                     with tarvok from --tarvok on the PATH; lenient-makefile
#                     and strict-makefile are the sequences for one that lets
#                     a broken header through, or stops on it
#   cmake             the example's CMake project against tarvok installed in
#                     --prefix (a copy of it), under --generator (makefiles or
#                     ninja)
#   c-cmake           the C game's CMake project, as cmake is the first game's
# With --emulator, the images that a sequence names also run in mGBA.
#
# usage: run.sh [--tarvok DIR] [--prefix PREFIX] [--generator makefiles|ninja] [--makefile FILE]
#               [--emulator EMULATOR_CHECK] SEQUENCE     (exit 77: a tool is missing)
#        run.sh --list PROJECT     the names of the table's sequences over PROJECT
set -euo pipefail
# The table's words are the shell's: none is a pattern.
set -f
here=$(cd "$(dirname "$0")" && pwd)
table="$here/sequences.txt"
tarvok_dir=
installed=
generator=makefiles
makefile=
check=
while [ $# -gt 1 ]; do
  case $1 in
    --tarvok) tarvok_dir=$(cd "$2" && pwd) ;;
    --prefix) installed=$(cd "$2" && pwd) ;;
    --generator) generator=$2 ;;
    --makefile) makefile=$(cd "$(dirname "$2")" && pwd)/$(basename "$2") ;;
    --emulator) check=$2 ;;
    --list)
      awk -v project="$2" '$1 == "sequence" && $3 == project {print $2}' "$table"
      exit 0
      ;;
    *) break ;;
  esac
  shift 2
done
[ $# = 1 ] || { echo "usage: run.sh [OPTION VALUE]... SEQUENCE" >&2; exit 2; }
sequence=$1
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
# shellcheck source=../support/header.sh
. "$here/../support/header.sh"
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"

# The sequence's lines in the table: its header, then its steps, with no
# comment or blank line, each line ending in \ joined with the next.
mapfile -t lines < <(awk -v name="$sequence" '
  $1 == "sequence" { on = ($2 == name); if (on) { found = 1; print }; next }
  !on || /^[[:space:]]*(#|$)/ { next }
  { sub(/^[[:space:]]+/, ""); line = line $0 }
  line ~ /\\$/ { sub(/\\$/, "", line); next }
  { print line; line = "" }
  END { exit !found }' "$table" || true)
[ "${#lines[@]}" -gt 0 ] || { echo "the table has no sequence '$sequence'" >&2; exit 2; }
read -r _ _ project _ <<<"${lines[0]}"
# The sequence's scratch folder, then what it runs over, a kind at a time: the
# arguments and tools it needs (status 2 where an argument is missing, 77
# where a tool is), the tarvok its steps run, and for a Makefile the programs
# its game.elf may be.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/Spiel für Zwei"
mkdir "$root" "$scratch/logs" "$scratch/bin"
gba_tools=(arm-none-eabi-as arm-none-eabi-ld arm-none-eabi-objcopy)
# The C game's: the compiler too, and what reads its ELF.
c_tools=(arm-none-eabi-gcc arm-none-eabi-objdump)
# The tarvok of --tarvok, the build's, first on the PATH.
built_tarvok() {
  [ -x "$tarvok_dir/tarvok" ] || { echo "$sequence runs the built tarvok: --tarvok DIR" >&2; exit 2; }
  tool="$tarvok_dir/tarvok"
  default_path="$tarvok_dir:$PATH"
}
case $project in
  example)
    need_tools make "${gba_tools[@]}"
    built_tarvok
    ;;
  c-example)
    need_tools make "${gba_tools[@]}" "${c_tools[@]}"
    built_tarvok
    ;;
  makefile | lenient-makefile | strict-makefile)
    [ -f "$makefile" ] || { echo "$sequence runs over a Makefile: --makefile FILE" >&2; exit 2; }
    need_tools make "${gba_tools[@]}"
    built_tarvok
    # The programs a Makefile's game.elf may be: the example game, the same
    # with its check byte off by one, a 4-byte program (too short for a
    # header), and a file that is no ELF at all, which objcopy refuses.
    mkdir "$scratch/elf"
    arm-none-eabi-as -o "$scratch/elf/good.o" "$examples/crt0.s"
    arm-none-eabi-as --defsym BROKEN=1 -o "$scratch/elf/broken.o" "$examples/crt0.s"
    printf '.section .text.start, "ax"\n.global _start\n_start: .word 0\n' | arm-none-eabi-as -o "$scratch/elf/short.o"
    for kind in good broken short; do
      arm-none-eabi-ld -T "$examples/gba.ld" -o "$scratch/elf/$kind.elf" "$scratch/elf/$kind.o"
    done
    printf 'not an ELF\n' >"$scratch/elf/garbage.elf"
    # The commands the recipes need, tarvok left out, for the steps that take
    # it off the PATH.
    mkdir "$scratch/tools"
    for name in make arm-none-eabi-objcopy sh rm mv cat grep; do
      ln -s "$(command -v "$name")" "$scratch/tools/$name"
    done
    ;;
  cmake | c-cmake)
    [ -d "$installed" ] || { echo "$sequence runs against an installed tarvok: --prefix PREFIX" >&2; exit 2; }
    tools=("${gba_tools[@]}")
    [ "$project" = cmake ] || tools+=("${c_tools[@]}")
    case $generator in
      ninja)
        need_tools cmake ninja "${tools[@]}"
        generator_name=Ninja
        ;;
      makefiles)
        need_tools cmake make "${tools[@]}"
        generator_name="Unix Makefiles"
        ;;
      *) echo "no generator '$generator': makefiles or ninja" >&2; exit 2 ;;
    esac
    # A copy of its own, which a sequence may date anew.
    cp -a "$installed" "$scratch/prefix"
    prefix="$scratch/prefix"
    tool="$prefix/bin/tarvok"
    default_path=$PATH
    ;;
  *) echo "$sequence: no project '$project'" >&2; exit 2 ;;
esac

# The steps. A run step runs a command in the game's folder as a person would
# (none of make's variables in the environment), what it printed going to its
# own log; it must end with 0, or after `fails` with another status. A check
# holds the last run step's outcome, or the folder, to what it names; `ok
# WHAT` ends a group of steps. Paths are the game folder's ($game); $prefix
# is the installed tarvok's.
ran="the start"
runs=0
want=0
log=/dev/null
config_log=/dev/null
last_make=()
# WHAT: a failed check of the last run step, with what it printed.
show_fail() {
  fail "$ran: $1"
  sed 's/^/    /' "$log"
}
# COMMAND...: a run step's command, run in the game's folder.
run() {
  local status=0
  runs=$((runs + 1))
  log="$scratch/logs/$runs.log"
  (cd "$game" && env -u MAKEFLAGS -u MAKELEVEL -u TITLE -u CODE -u ASFLAGS -u OBJCOPY -u IMAGE -u AS -u LD -u LDFLAGS -u CC \
    -u CFLAGS -u CPPFLAGS -u LDLIBS PATH="$path" "$@") \
    >"$log" 2>&1 || status=$?
  if [ "$want" = 0 ] && [ "$status" != 0 ]; then
    show_fail "ended with $status"
  elif [ "$want" != 0 ] && [ "$status" = 0 ]; then
    show_fail "ended with 0, where it must fail"
  fi
  want=0
  # The lines that a configure run printed, for the checks of its messages.
  if grep -q '^-- Configuring done' "$log"; then
    config_log=$log
  fi
}
# STEP...: the run step, which must fail.
step_fails() {
  want=failed
  "step_$1" "${@:2}"
}
# [ARGUMENT...]: make.
step_make() {
  last_make=("$@")
  run make "$@"
}
# The last make once more, which has nothing to do.
step_again() {
  run make "${last_make[@]}"
  grep -qxF "make: 'game.gba' is up to date." "$log" || show_fail "the same make again did work"
}
# BUILD [ARGUMENT...]: CMake configures the project into BUILD.
step_configure() {
  run cmake -G "$generator_name" -S . -B "$1" --toolchain arm-none-eabi.cmake -DCMAKE_PREFIX_PATH="$prefix" "${@:2}"
}
# BUILD [TARGET]: CMake builds it, or only TARGET.
step_build() {
  run cmake --build "$1" --parallel 4 ${2:+--target "$2"}
}

# NAME: a new game folder, NAME, as the project has it: a copy of examples/
# or of examples/c-game, the example's CMake project (its CMakeLists.txt, toolchain file and
# sources), or the Makefile given beside the example's linked game.elf. The
# steps after it work there, with the tarvok that the sequence began with.
step_project() {
  game="$root/$1"
  added=()
  titles=()
  codes=()
  case $project in
    example) copy_game "$game" ;;
    c-example | c-cmake) copy_game "$game" c-game ;;
    cmake)
      mkdir "$game"
      cp "$examples/crt0.s" "$examples/gba.ld" "$examples/CMakeLists.txt" "$examples/arm-none-eabi.cmake" "$game/"
      ;;
    *)
      mkdir "$game"
      cp "$makefile" "$game/Makefile"
      cp "$scratch/elf/good.elf" "$game/game.elf"
      ;;
  esac
  sources=$(cd "$game" && LC_ALL=C ls -A)
  rm -f "$scratch/bin/tarvok"
  path=$default_path
}
# KIND: game.elf is that program now (good, broken, short or garbage), dated
# after the image where there is one, so that make takes it for newer.
step_elf() {
  cp "$scratch/elf/$1.elf" "$game/game.elf"
  if [ -e "$game/game.gba" ]; then
    touch -r "$game/game.gba" -d '+1 second' "$game/game.elf"
  fi
}
# FILE...: each dated a second ahead, as what a make wrote is on a file
# system whose clock ticks by the second, where the next make's records are
# then no newer than it.
step_tick() {
  local file
  for file in "$@"; do
    touch -d '+1 second' "$game/$file"
  done
}
# FILE: FILE is edited after the last build: what the build left in the
# folder is dated two seconds back, FILE now.
step_edited() {
  local file
  while read -r file; do
    grep -qxF -- "$file" <<<"$sources" || touch -d '-2 seconds' "$game/$file"
  done < <(cd "$game" && ls -A)
  touch "$game/$1"
}
# N TITLE CODE TITLE CODE: two makes in a row, with the first title and code,
# then the second, N times, on two cores where taskset gives them (where the
# time between two makes is shortest): each image is the one tarvok makes of
# game.elf with its make's values.
step_in_a_row() {
  local i cores=()
  if command -v taskset >/dev/null && taskset -c 0,1 true 2>/dev/null; then
    cores=(taskset -c "0,1")
  else
    echo "note: taskset cannot give this run cores 0 and 1; its makes run on the cores it has"
  fi
  native_image "$tool" "$game/game.elf" "$scratch/first.gba" "$2" "$3"
  native_image "$tool" "$game/game.elf" "$scratch/second.gba" "$4" "$5"
  for ((i = 1; i <= $1; i++)); do
    run "${cores[@]}" make "TITLE=$2" "CODE=$3"
    cmp -s "$game/game.gba" "$scratch/first.gba" || { show_fail "run $i: not the image of TITLE '$2' CODE '$3'"; return 0; }
    run "${cores[@]}" make "TITLE=$4" "CODE=$5"
    cmp -s "$game/game.gba" "$scratch/second.gba" || { show_fail "run $i: not the image of TITLE '$4' CODE '$5'"; return 0; }
  done
}
# LINE NEW: the Makefile's line LINE, which it must hold, is NEW now.
step_edit() {
  grep -qxF -- "$1" "$game/Makefile" || fail "the Makefile has no line '$1'"
  awk -v line="$1" -v new="$2" '$0 == line {$0 = new} {print}' "$game/Makefile" >"$scratch/Makefile"
  mv "$scratch/Makefile" "$game/Makefile"
}
# gba.ld is the first game's, which puts everything in cartridge space, with
# the symbols that crt0.s reads set so that it copies and clears nothing: as
# a newcomer's start-up for that script would have it.
step_first_linker_script() {
  cat "$examples/gba.ld" - >"$game/gba.ld" <<'EOF'
__data_load = 0; __data_start = 0; __data_end = 0; __bss_start = 0; __bss_end = 0;
__sp_irq = 0x03007FA0; __sp_system = 0x03007F00;
EOF
}
# missing | not-executable | linked | newer: the tarvok that the steps after
# it find: none on the PATH (which then holds only what the recipes need), a
# copy that cannot be executed, the built one linked in its place; newer
# dates the installed one a second later.
step_tarvok() {
  case $1 in
    missing)
      rm -f "$scratch/bin/tarvok"
      path="$scratch/bin:$scratch/tools"
      ;;
    not-executable)
      rm -f "$scratch/bin/tarvok"
      cp "$tool" "$scratch/bin/tarvok"
      chmod a-x "$scratch/bin/tarvok"
      path="$scratch/bin:$scratch/tools"
      ;;
    linked) ln -sf "$tool" "$scratch/bin/tarvok" ;;
    newer)
      # The installed copy of the sequence's own, never the build's tarvok.
      [[ "$project" == *cmake ]] || { echo "tarvok newer dates an installed tarvok: cmake only" >&2; exit 2; }
      touch -d '+1 second' "$tool"
      ;;
    *) echo "no tarvok '$1'" >&2; exit 2 ;;
  esac
}
# The project's CMakeLists.txt: the example's, the lines added, and a
# tarvok_add_image call for each title.
write_project() {
  local i
  {
    cat "$examples/CMakeLists.txt"
    printf '%s\n' "${added[@]}"
    for i in "${!titles[@]}"; do
      printf 'tarvok_add_image(t%d demo_game TITLE %s' "$i" "$(cmake_quoted "${titles[i]}")"
      [ "${codes[i]}" = "$sep" ] || printf ' CODE %s' "$(cmake_quoted "${codes[i]}")"
      printf ')\n'
    done
  } >"$game/CMakeLists.txt"
}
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
# A code that stands for none: the call then has no CODE.
sep=$'\x1f'
# LINE: a line more in the project's CMakeLists.txt.
step_add() {
  added+=("$1")
  write_project
}
# LINE: a line more in the project's toolchain file.
step_toolchain() { printf '%s\n' "$1" >>"$game/arm-none-eabi.cmake"; }
# FILE TEXT: a file of the game's, holding TEXT.
step_write() { printf '%s' "$2" >"$game/$1"; }
# FILE COPY: COPY is a copy of the game's FILE.
step_copy() { cp "$game/$1" "$game/$2"; }
# TITLE [CODE]: a call more, t0, t1 and on, with that title, and that code or
# none.
step_title() {
  titles+=("$1")
  codes+=("${2-$sep}")
  write_project
}
# SEED COUNT: as many calls more, of titles of 0 to 16 bytes, each byte as
# likely one that make, Ninja or CMake would read as their own as any
# printable byte, and now and then a letter outside ASCII (which a cut at 12
# bytes may split); codes of four letters of either case and up to four bytes
# more, which tarvok does not read but which the step must pass.
step_titles() {
  local row
  while IFS= read -r row; do
    titles+=("${row%"$sep"*}")
    codes+=("${row#*"$sep"}")
  done < <(SPECIAL="\$()<>;#\\'\" {}[]@=,:|%" awk -v sep="$sep" -v seed="$1" -v count="$2" 'BEGIN {
    srand(seed)
    special = ENVIRON["SPECIAL"]
    split("ü é ß 日 Ω", wide, " ")
    letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    for (n = 0; n < count; n++) {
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
  write_project
}
# N TITLE: call N has that title now.
step_retitle() {
  titles[$1]=$2
  write_project
}
# N CODE: call N has that code now.
step_recode() {
  codes[$1]=$2
  write_project
}

# FILE FIELDS: the image FILE is there, its title and code the 16 bytes
# FIELDS, its check byte right for its header, 64 KiB; its work file is gone.
step_image() {
  local file="$game/$1" found
  [ -e "$file" ] || { show_fail "no $1"; return 0; }
  [ "$(fields "$file")" = "$2" ] || fail "$ran: $1's title and code are '$(fields "$file")', not '$2'"
  found=0x$(od -An -tx1 -j $((0xBD)) -N 1 "$file" | tr -d ' ' | tr a-f A-F)
  [ "$found" = "$(check_byte "$file")" ] \
    || fail "$ran: $1's check byte is $found, where its header calls for $(check_byte "$file")"
  [ "$(wc -c <"$file")" = 65536 ] || fail "$ran: $1 is not 64 KiB"
  [ ! -e "$file.part" ] || fail "$ran: the work file $1.part was left"
}
# FILE: there is no image FILE, and no work file of it.
step_no_image() {
  [ ! -e "$game/$1" ] || fail "$ran: $1 was left"
  [ ! -e "$game/$1.part" ] || fail "$ran: the work file $1.part was left"
}
# FILE: the image's title and code are the zero bytes that the start-up file
# left: tarvok wrote no header.
step_unwritten() {
  [ -z "$(fields "$game/$1" | tr -d '\0')" ] || fail "$ran: $1's header was written"
}
# FILE ELF TITLE [CODE]: the image FILE is the one tarvok makes of ELF with
# that title and code.
step_native() {
  native_image "$tool" "$game/$2" "$scratch/native.gba" "${@:3}"
  cmp -s "$game/$1" "$scratch/native.gba" || fail "$ran: $1 is not tarvok's image of $2 with ${*:3}"
}
# FILE TITLE CODE: mGBA runs the image and sees that title and code, and the
# game's screen: the first game's colour, or the C game's box at its start,
# then moving.
step_mgba() {
  [ -n "$check" ] || return 0
  mgba_run "$@" || {
    fail "$ran: mGBA on $1"
    sed 's/^/    /' "$scratch/mgba.log"
  }
}
mgba_run() {
  case $project in
    c-*) emulate_box "$game/$1" "$2" "$3" ;;
    *) emulate "$game/$1" "$2" "$3" ;;
  esac >"$scratch/mgba.log" 2>&1
}
# FILE TITLE CODE LINE: mGBA's check of the image fails, and LINE is one of
# its lines.
step_mgba_fails() {
  [ -n "$check" ] || return 0
  ! mgba_run "$@" || fail "$ran: mGBA's check passed on $1"
  grep -qxF -- "$4" "$scratch/mgba.log" || {
    fail "$ran: mGBA's check on $1 did not say '$4'"
    sed 's/^/    /' "$scratch/mgba.log"
  }
}
# ELF IMAGE: the ELF's .data and .bss are in the GBA's RAM (EWRAM or IWRAM),
# .data loaded from cartridge space, where the image holds its bytes.
step_in_ram() {
  local name vma lma
  arm-none-eabi-objdump -h "$game/$1" >"$scratch/sections" || { fail "$ran: objdump cannot read $1"; return 0; }
  for name in .data .bss; do
    read -r vma lma < <(awk -v name="$name" '$2 == name {print $4, $5}' "$scratch/sections")
    [ -n "$vma" ] || { fail "$ran: $1 has no $name"; continue; }
    in_ram "0x$vma" || fail "$ran: $1's $name is at 0x$vma, not in RAM"
  done
  read -r vma lma < <(awk '$2 == ".data" {print $4, $5}' "$scratch/sections")
  [ $((0x$lma >> 24)) = 8 ] || fail "$ran: $1's .data is loaded from 0x$lma, not from cartridge space"
  arm-none-eabi-objcopy -O binary --only-section=.data "$game/$1" "$scratch/data"
  [ -s "$scratch/data" ] || fail "$ran: $1's .data is empty"
  tail -c +$((0x$lma - 0x08000000 + 1)) "$game/$2" | head -c "$(wc -c <"$scratch/data")" >"$scratch/loaded"
  cmp -s "$scratch/data" "$scratch/loaded" || fail "$ran: $2 does not hold $1's .data at 0x$lma"
}
# ADDRESS: it is in EWRAM (256 KiB from 0x02000000) or IWRAM (32 KiB from
# 0x03000000).
in_ram() { (($1 >= 0x02000000 && $1 < 0x02040000)) || (($1 >= 0x03000000 && $1 < 0x03008000)); }
# The make did work: it found no image up to date.
step_rebuilt() { ! grep -q 'up to date' "$log" || show_fail "it found the image up to date"; }
# TEXT: a line of the run's holds it.
step_printed() { grep -qF -- "$1" "$log" || show_fail "no line holds '$1'"; }
# LINE: a line of the run's is LINE.
step_printed_line() { grep -qxF -- "$1" "$log" || show_fail "no line is '$1'"; }
# TEXT: no line of the run's holds it.
step_not_printed() { ! grep -qF -- "$1" "$log" || show_fail "a line holds '$1'"; }
# TEXT: the run's lines hold it, each run of spaces and line ends as one space
# (CMake folds a message's lines).
step_printed_folded() { grep -qF -- "$1" <<<"$(tr -s ' \n' ' ' <"$log")" || show_fail "it did not say '$1'"; }
# LINE: the line before make's last is LINE.
step_said_before_stop() {
  local last
  mapfile -t last < <(tail -n 2 "$log")
  [ "${last[0]-}" = "$1" ] || show_fail "the line before make's last is not '$1'"
}
# TEXT STATUS: make's last line says that it stopped at the Makefile's first
# line that holds TEXT, which ended with STATUS.
step_stopped_at() {
  local line
  line=$(grep -m 1 -nF -- "$1" "$game/Makefile" | cut -d: -f1)
  [ "$(tail -n 1 "$log")" = "make: *** [Makefile:$line: game.gba] Error $2" ] \
    || show_fail "make's last line does not say it stopped at line $line ($1) with $2"
}
# FILE LINE: the file FILE holds the line LINE.
step_file_line() { grep -qxF -- "$2" "$game/$1" || fail "$ran: $1 has no line '$2'"; }
# FILE TEXT: a line of the file FILE holds TEXT.
step_file_has() { grep -qF -- "$2" "$game/$1" || fail "$ran: no line of $1 holds '$2'"; }
# [FILE...]: the game's folder holds its files and FILEs, and no other.
step_left() {
  local got expected=
  [ $# = 0 ] || expected=$(printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ')
  got=$(LC_ALL=C comm -13 <(printf '%s\n' "$sources") <(cd "$game" && LC_ALL=C ls -A) | tr '\n' ' ')
  [ "$got" = "$expected" ] || fail "$ran: the folder holds '$got' besides the game's files, not '$expected'"
}
# [NAME...]: the images that the last build prepared, by name, are NAMEs.
step_prepared() {
  local got expected=
  got=$(sed -n 's|.*Preparing the cartridge image .*/\([^/]*\)\.gba$|\1|p' "$log" | LC_ALL=C sort | tr '\n' ' ')
  [ $# = 0 ] || expected=$(printf '%s\n' "$@" | LC_ALL=C sort | tr '\n' ' ')
  [ "$got" = "$expected" ] || show_fail "it prepared '$got', not '$expected'"
}
# BUILD [N...]: the image of each call, or of calls N, in BUILD, is the one
# tarvok makes of the program with its title and code; its title's message,
# where it is over 12 bytes, names its length and the bytes the header
# holds, and there is none for 12 bytes or fewer.
step_titles_native() {
  local build=$1 i title code line bytes
  shift
  [ $# -gt 0 ] || set -- "${!titles[@]}"
  for i in "$@"; do
    title=${titles[i]}
    code=${codes[i]}
    [ "$code" != "$sep" ] || code=
    native_image "$tool" "$game/$build/demo_game" "$scratch/native.gba" "$title" ${code:+"$code"}
    cmp -s "$game/$build/t$i.gba" "$scratch/native.gba" \
      || fail "$ran: t$i: the image of TITLE '$title' CODE '$code' is not tarvok's"
    line=$(grep -aF "tarvok_add_image(t$i): " "$config_log" || true)
    if [ "$(printf '%s' "$title" | wc -c)" -le 12 ]; then
      [ -z "$line" ] || fail "$ran: t$i: a title of 12 bytes or fewer was said: $line"
      continue
    fi
    bytes=$(od -An -v -tx1 -j 160 -N 12 "$game/$build/t$i.gba" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//' | tr a-f A-F)
    [[ "$line" == *" is $(printf '%s' "$title" | wc -c) bytes; the header keeps its first 12, '"* ]] \
      || fail "$ran: t$i: the message does not give the title's length: $line"
    [[ "$line" == *"' ($bytes). Pass a TITLE of 12 bytes or fewer to choose them." ]] \
      || fail "$ran: t$i: the message does not give the header's bytes ($bytes): $line"
  done
}
# WHAT: the steps since the last `ok` showed what WHAT says.
step_ok() { ok "$sequence: $1"; }

step_project "$sequence"
words=()
for line in "${lines[@]:1}"; do
  # An ok line's words are its text as it stands.
  if [[ "$line" == "ok "* ]]; then
    step_ok "${line#ok }"
    continue
  fi
  # Another line's words, as the shell reads them; its $game and $prefix are
  # the sequence's.
  eval "words=($line)"
  declare -F "step_${words[0]}" >/dev/null || { echo "$sequence: no step '${words[0]}': $line" >&2; exit 2; }
  [ "${words[0]}" != fails ] || declare -F "step_${words[1]-}" >/dev/null \
    || { echo "$sequence: no step '${words[1]-}': $line" >&2; exit 2; }
  case ${words[0]} in
    fails | make | again | configure | build | in_a_row) ran=$line ;;
  esac
  "step_${words[0]}" "${words[@]:1}"
done
finish
