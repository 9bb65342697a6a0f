#!/usr/bin/env bash
# Each package in the folders given holds what doc/packages.txt, of which the
# README's Install table is made, says it holds, no more and no less, and each
# package it names is there: the Linux archives, the Debian packages, the
# Windows and the WebAssembly zip, the npm package (<version> put in each
# name). The source package is no install and is not named there, but it
# holds no build folder, no .git and no installed npm packages. Each folder's
# SHA256SUMS is right for its packages.
#
# usage: tests/packaging/check_packages.sh SOURCE_DIR VERSION PACKAGES_FOLDER...
#   The first folder is the build machine's, which holds the source package;
#   cmake --build build --target check_packages gives it this build's folder
#   and those of the builds in TARVOK_FOREIGN_BUILDS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1
data=$src/doc/packages.txt
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"
# shellcheck source=../support/packages.sh
. "$here/../support/packages.sh"

# WAY KEY: that field of WAY's lines (packages_field), <version> put in and a
# Windows folder's backslash made a slash.
field() {
  packages_field "$data" "$1" "$2" | sed -e "s/<version>/$version/g" -e 's|\\$|/|'
}
# WAY: the files that WAY's lines name, one a line.
files_named() {
  field "$1" file | cut -f1
}
# ARCHIVE: its files, one a line, without folders and a leading ./.
files_of() {
  case "$1" in
    *.deb) dpkg-deb --fsys-tarfile "$1" | tar -t ;;
    *) cmake -E tar tf "$1" ;;
  esac | sed 's|^\./||' | grep -v '/$' | sort
}
# LIST PREFIX NAME...: the files of LIST are the NAMEs under PREFIX, a NAME that
# ends in / standing for the files under that folder, at least one.
holds_just() {
  local list=$1 prefix=$2 package name file
  package=$(basename "$list")
  shift 2
  for name in "$@"; do
    grep -qxF "$prefix$name" "$list" || [[ "$name" == */ ]] || fail "$package: no $prefix$name"
    [[ "$name" != */ ]] || grep -q "^$prefix$name" "$list" || fail "$package: no file under $prefix$name"
  done
  while read -r file; do
    for name in "$@"; do
      [ "$file" = "$prefix$name" ] && continue 2
      [[ "$name" == */ && "$file" == "$prefix$name"* ]] && continue 2
    done
    fail "$package holds $file, which doc/packages.txt does not name"
  done <"$list"
}

for folder in "$@"; do
  if (cd "$folder" && sha256sum -c --quiet SHA256SUMS); then
    ok "$folder: SHA256SUMS is right for each package it lists ($(wc -l <"$folder/SHA256SUMS"))"
  else
    fail "$folder: SHA256SUMS is not right for its packages"
  fi
done
source=$1/tarvok-$version-Source.tar.gz
if [ ! -f "$source" ]; then
  fail "no $(basename "$source") in $1"
elif tar -tzf "$source" | grep -E '/(build[^/]*|node_modules|\.git)/'; then
  fail "$(basename "$source") holds a build folder, git's own or installed npm packages"
fi
ok "$(basename "$source") holds no build folder, no .git and no installed npm packages"

mapfile -t installed < <(files_named source)
[ ${#installed[@]} -gt 0 ] || fail "doc/packages.txt names no files of the source install"
# Of share/doc/tarvok/, the files that its note names: one file each, named
# so, a folder's files (the example games', as the source's examples/ holds
# them), and none besides.
docs=$(field source file | awk -F '\t' '$1 == "share/doc/tarvok/" {print $2}' | sed 's/, /\n/g')
[ -n "$docs" ] || fail "doc/packages.txt names no files of share/doc/tarvok/"
grep -qx 'examples/' <<<"$docs" || fail "doc/packages.txt names no examples/ in share/doc/tarvok/"
example_files=$(example_files)
# What a source install holds, as the table names it, laid into LIST under PREFIX.
holds_source_install() {
  local list=$1 prefix=$2 doc files=0
  holds_just "$list" "$prefix" "${installed[@]}"
  while read -r doc; do
    if [[ "$doc" == */ ]]; then
      [ "$(sed -n "s|^${prefix}share/doc/tarvok/$doc||p" "$list")" = "$example_files" ] \
        || fail "$(basename "$list"): share/doc/tarvok/$doc does not hold the source's examples/, file for file"
      files=$((files + $(wc -l <<<"$example_files")))
    else
      grep -q "^${prefix}share/doc/tarvok/$doc" "$list" || fail "$(basename "$list"): no $doc in share/doc/tarvok/"
      files=$((files + 1))
    fi
  done <<<"$docs"
  [ "$(grep -c "^${prefix}share/doc/tarvok/" "$list")" = "$files" ] \
    || fail "$(basename "$list"): share/doc/tarvok/ holds other files than ${docs//$'\n'/, }"
  grep -qx "${prefix}lib/cmake/tarvok/tarvokConfig.cmake" "$list" \
    || fail "$(basename "$list"): lib/cmake/tarvok/ holds no CMake package"
}

# PACKAGE LIST README: every link of the README that PACKAGE installs (its path
# in LIST) to a file leads to a file of LIST beside it; a link to what the
# package lacks would lead nowhere.
links_resolve() {
  local package=$1 list=$2 readme=$3 target folder
  folder=$(dirname "$readme")
  case "$package" in
    *.deb) dpkg-deb --fsys-tarfile "$package" | tar -xO "./$readme" ;;
    *.zip) unzip -p "$package" "$readme" ;;
    *) tar -xzOf "$package" "$readme" ;;
  esac >"$work/readme.md" || fail "$(basename "$package"): no $readme to read"
  while read -r target; do
    grep -qxF "$folder/$target" "$list" || fail "$(basename "$package"): its README links to $target, which it does not hold"
  done < <(grep -o '\]([^)#:]*)' "$work/readme.md" | sed 's/^](//; s/)$//')
}

# LIST WAY: LIST holds the files that WAY's lines name, under its folder.
holds_row() {
  local named
  mapfile -t named < <(files_named "$2")
  holds_just "$1" "$(field "$2" folder)" "${named[@]}"
}

# What the data says of the Debian package and the Linux archive, which the
# checks of each such package below rest on.
under=$(field "the Debian package" under)
[ -n "$under" ] || fail "doc/packages.txt says not where the Debian package installs"
mapfile -t archive < <(files_named "the Linux archive")
[ "$(field "the Linux archive" folder)" = "tarvok-$version-Linux-x86_64/" ] \
  || fail "the Linux archive's folder: $(field "the Linux archive" folder)"
[ "$(printf '%s\n' "${archive[@]}" | sort)" = "$(printf '%s\n' "${installed[@]}" | cut -d/ -f1 | sort -u | sed 's|$|/|')" ] \
  || fail "doc/packages.txt names other folders in the Linux archive than the source install's"

# Each way's package file, and those for the other architectures that its
# endings name.
expected=()
while read -r way; do
  IFS=$'\t' read -r base endings <<<"$(field "$way" from)"
  [ -n "$base" ] || continue
  expected+=("$base")
  for other in $endings; do # _arm64 for _amd64, -aarch64 for -x86_64
    expected+=("$(sed -E "s/[-_][a-z0-9_]+(\.(deb|tar\.gz|zip))$/$other\1/" <<<"$base")")
  done
done < <(packages_ways "$data")
for name in "${expected[@]}"; do
  found=no
  for folder in "$@"; do
    [ -e "$folder/$name" ] && found=yes
  done
  [ "$found" = yes ] || fail "no $name, which doc/packages.txt names, in $*"
done
ok "every package doc/packages.txt names is there: ${expected[*]}"

for folder in "$@"; do
  for package in "$folder"/*; do
    name=$(basename "$package")
    case "$name" in SHA256SUMS | *-Source.tar.gz) continue ;; esac
    grep -qxF "$name" <<<"$(printf '%s\n' "${expected[@]}")" || { fail "$name: doc/packages.txt names no such package"; continue; }
    files_of "$package" >"$work/$name"
    case "$name" in
      *.deb)
        # "the same under /usr"; besides, lintian's override, which Debian keeps
        # in its own place for its checker and no user reads.
        grep -vx 'usr/share/lintian/overrides/tarvok' "$work/$name" >"$work/$name.usr" || true
        mv "$work/$name.usr" "$work/$name"
        holds_source_install "$work/$name" "${under#/}/"
        links_resolve "$package" "$work/$name" "${under#/}/share/doc/tarvok/README.md" ;;
      *.tar.gz)
        # The folder is named as the archive is, for every architecture.
        top=${name%.tar.gz}/
        holds_source_install "$work/$name" "$top"
        links_resolve "$package" "$work/$name" "${top}share/doc/tarvok/README.md"
        # This machine's archive as the table says to use it: unpacked, its
        # bin/ on the PATH; with no file the tool shows its usage and ends with 0.
        if [ "$name" = "tarvok-$version-Linux-$(uname -m).tar.gz" ]; then
          mkdir "$work/unpacked"
          tar -xzf "$package" -C "$work/unpacked"
          status=0
          PATH="$work/unpacked/$top/bin:$PATH" tarvok >/dev/null 2>"$work/usage" || status=$?
          if [ "$status" != 0 ] || ! grep -q '^Usage: TARVOK ' "$work/usage"; then
            fail "$name: unpacked, tarvok on the PATH did not run (status $status)"
          fi
        fi ;;
      *-Windows-*.zip | *-WASI-*.zip)
        [[ "$name" == *-Windows-* ]] && kind="the Windows zip" || kind="the WebAssembly zip"
        holds_row "$work/$name" "$kind"
        links_resolve "$package" "$work/$name" "${name%.zip}/README.md"
        # Its manual is a page with mandoc's stylesheet inside it.
        unzip -p "$package" '*/tarvok.html' >"$work/$name.html"
        if ! grep -q '<style>' "$work/$name.html" || grep -q 'rel="stylesheet"' "$work/$name.html"; then
          fail "$name: tarvok.html holds no stylesheet of its own"
        fi ;;
      *.tgz)
        holds_row "$work/$name" "the npm package"
        links_resolve "$package" "$work/$name" package/README.md
        # Its README is the one for Node users.
        tar -xzOf "$package" package/README.md | cmp -s - "$src/web/README.npm.md" \
          || fail "$name: its README.md is not web/README.npm.md"
        # Its package.json makes the runner the command tarvok.
        [ "$(tar -xzOf "$package" package/package.json | grep -c '"tarvok": "tarvok.mjs"')" = 1 ] \
          || fail "$name: its package.json names no command tarvok" ;;
    esac
    ok "$name holds what doc/packages.txt says: $(wc -l <"$work/$name") files"
  done
done
finish
