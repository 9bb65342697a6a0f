#!/usr/bin/env bash
# Builds the release twice, from two copies of the tree in different folders,
# and requires the same bytes from both: the Linux tool, its .tar.gz and .deb,
# the source package, where MinGW-w64 is installed tarvok.exe and its .zip, and
# where clang 14's WASI libraries are the WebAssembly build's three files and its
# .zip and npm package, with the SHA256SUMS beside them. SOURCE_DATE_EPOCH defaults to the time of
# the last commit; it is what the usage line then shows as the build's date.
#
# usage: tests/reproducible.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windows=no
command -v x86_64-w64-mingw32-g++-posix >/dev/null && windows=yes
wasm=no
[ -f /usr/lib/wasm32-wasi/libc++.a ] && command -v clang++-14 >/dev/null && wasm=yes

release() { # SOURCE_COPY: builds in SOURCE_COPY/build and SOURCE_COPY/build-win
  local src=$1
  mkdir -p "$src"
  git -C "$root" ls-files -z | (cd "$root" && xargs -0 cp --parents -t "$src")
  cmake -S "$src" -B "$src/build" -DTARVOK_BUILD_TESTS=OFF >"$src.log" 2>&1
  cmake --build "$src/build" --parallel "$(nproc)" >>"$src.log" 2>&1
  (cd "$src/build" && cpack && cpack --config CPackSourceConfig.cmake) >>"$src.log" 2>&1
  if [ "$windows" = yes ]; then
    cmake -S "$src" -B "$src/build-win" --toolchain cmake/mingw-w64.cmake -DTARVOK_BUILD_TESTS=OFF >>"$src.log" 2>&1
    cmake --build "$src/build-win" --parallel "$(nproc)" >>"$src.log" 2>&1
    (cd "$src/build-win" && cpack) >>"$src.log" 2>&1
  fi
  if [ "$wasm" = yes ]; then
    cmake -S "$src" -B "$src/build-wasm" --toolchain cmake/wasm32-wasi.cmake >>"$src.log" 2>&1
    cmake --build "$src/build-wasm" --parallel "$(nproc)" >>"$src.log" 2>&1
    (cd "$src/build-wasm" && cpack) >>"$src.log" 2>&1
  fi
}
release "$work/one/tarvok" || { cat "$work/one/tarvok.log"; exit 1; }
release "$work/second/place/src" || { cat "$work/second/place/src.log"; exit 1; }

a=$work/one/tarvok
b=$work/second/place/src
files=(build/tarvok)
[ "$windows" = yes ] && files+=(build-win/tarvok.exe)
[ "$wasm" = yes ] && files+=(build-wasm/tarvok.wasm build-wasm/tarvok.mjs build-wasm/tarvok-web.html)
for f in "$a"/build/packages/*; do files+=("${f#"$a"/}"); done
[ "$windows" = yes ] && for f in "$a"/build-win/packages/*; do files+=("${f#"$a"/}"); done
[ "$wasm" = yes ] && for f in "$a"/build-wasm/packages/*; do files+=("${f#"$a"/}"); done
differ=0
for f in "${files[@]}"; do
  if cmp -s "$a/$f" "$b/$f"; then
    echo "identical: $(basename "$f")  $(sha256sum <"$a/$f" | cut -c1-16)"
  else
    echo "DIFFERENT: $f" >&2
    differ=1
  fi
done
if tar -tzf "$a"/build/packages/*-Source.tar.gz | grep -E '/build[^/]*/'; then
  echo "the source package holds a build folder" >&2
  differ=1
fi
[ "$windows" = yes ] || echo "not compared: tarvok.exe and the .zip (x86_64-w64-mingw32-g++-posix not installed)"
[ "$wasm" = yes ] || echo "not compared: the WebAssembly build and its .zip (clang-14 or the WASI libraries not installed)"
echo "usage line of the release: $("$a/build/tarvok" 2>&1 | head -1)"
[ "$differ" = 0 ]
