#!/usr/bin/env bash
# Builds the release twice, from two copies of the tree in different folders,
# and requires the same bytes from both: the Linux tool, its .tar.gz and .deb,
# the source package, where MinGW-w64 is installed tarvok.exe and its .zip, and
# where clang 14's WASI libraries are the WebAssembly build's three files and
# its .zip and npm package, with the SHA256SUMS beside them. SOURCE_DATE_EPOCH
# defaults to the time of the last commit; it is what the usage line then shows
# as the build's date. A step of either build that fails ends the script with
# that build's log; a package that either build lacks is a difference.
#
# usage: tests/packaging/reproducible.sh
#   A build whose compilers are missing is left out, and said to be; with
#   TARVOK_REQUIRE_TOOLS=ON in the environment, as CI has it, that fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows=no
command -v x86_64-w64-mingw32-g++-posix >/dev/null && windows=yes
wasm=no
[ -f /usr/lib/wasm32-wasi/libc++.a ] && command -v clang++-14 >/dev/null && wasm=yes
folders=(build)
[ "$windows" = no ] || folders+=(build-win)
[ "$wasm" = no ] || folders+=(build-wasm)
left_out() {
  echo "not compared: $1" >&2
  # True as CMake takes an option's value.
  case "${TARVOK_REQUIRE_TOOLS:-}" in
    [1-9]* | [Oo][Nn] | [Yy] | [Yy][Ee][Ss] | [Tt][Rr][Uu][Ee]) echo "TARVOK_REQUIRE_TOOLS is set: every build must be compared" >&2; exit 1 ;;
  esac
}
[ "$windows" = yes ] || left_out "tarvok.exe and the .zip (x86_64-w64-mingw32-g++-posix not installed)"
[ "$wasm" = yes ] || left_out "the WebAssembly build and its .zip (clang-14 or the WASI libraries not installed)"

# LOG COMMAND...: runs it with its output in LOG; a failure shows the log and
# ends the script.
step() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || {
    cat "$log"
    echo "a release build failed: $*" >&2
    exit 1
  }
}
# SOURCE_COPY: the release built in SOURCE_COPY/build, and build-win and
# build-wasm where their compilers are, its log beside it.
release() {
  local src=$1 log=$1.log
  mkdir -p "$src"
  git -C "$root" ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$src")
  step "$log" cmake -S "$src" -B "$src/build" -DTARVOK_BUILD_TESTS=OFF
  step "$log" cmake --build "$src/build" --parallel "$(nproc)"
  step "$log" cmake -E chdir "$src/build" cpack
  step "$log" cmake -E chdir "$src/build" cpack --config CPackSourceConfig.cmake
  if [ "$windows" = yes ]; then
    step "$log" cmake -S "$src" -B "$src/build-win" --toolchain cmake/mingw-w64.cmake -DTARVOK_BUILD_TESTS=OFF
    step "$log" cmake --build "$src/build-win" --parallel "$(nproc)"
    step "$log" cmake -E chdir "$src/build-win" cpack
  fi
  if [ "$wasm" = yes ]; then
    step "$log" cmake -E chdir "$src" npm ci --no-audit --no-fund
    step "$log" cmake -S "$src" -B "$src/build-wasm" --toolchain cmake/wasm32-wasi.cmake
    step "$log" cmake --build "$src/build-wasm" --parallel "$(nproc)"
    step "$log" cmake -E chdir "$src/build-wasm" cpack
  fi
}
a=$work/one/tarvok
b=$work/second/place/src
# The two at once, each in its own folders: where one waits on a configure
# step, the other has the cores.
release "$a" &
first=$!
release "$b" &
second=$!
built=0
wait "$first" || built=1
wait "$second" || built=1
[ "$built" = 0 ] || exit 1

# What is compared: the programs, and every file that either build made in a
# packages folder, among them those that each must make: SHA256SUMS in each,
# and the source package.
files=(build/tarvok)
[ "$windows" = no ] || files+=(build-win/tarvok.exe)
[ "$wasm" = no ] || files+=(build-wasm/tarvok.wasm build-wasm/tarvok.mjs build-wasm/tarvok-web.html)
files+=("${folders[@]/%//packages/SHA256SUMS}")
while read -r f; do
  [[ " ${files[*]} " == *" $f "* ]] || files+=("$f")
done < <(for tree in "$a" "$b"; do (cd "$tree" && find "${folders[@]/%//packages}" -type f); done | sort -u)
differ=0
for f in "${files[@]}"; do
  if [ ! -f "$a/$f" ] || [ ! -f "$b/$f" ]; then
    echo "MISSING: $f, in the $( [ -f "$a/$f" ] && echo second || echo first ) build" >&2
    differ=1
  elif cmp -s "$a/$f" "$b/$f"; then
    echo "identical: $(basename "$f")  $(sha256sum <"$a/$f" | cut -c1-16)"
  else
    echo "DIFFERENT: $f" >&2
    differ=1
  fi
done
[ -n "$(compgen -G "$a/build/packages/tarvok-*-Source.tar.gz")" ] || { echo "MISSING: the source package" >&2; differ=1; }
echo "usage line of the release: $("$a/build/tarvok" 2>&1 | head -1)"
[ "$differ" = 0 ]
