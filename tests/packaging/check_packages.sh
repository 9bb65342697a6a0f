#!/usr/bin/env bash
# Each package in the folders given holds what the README's Install table says
# it holds, no more and no less, and each package the table names is there: the
# Linux archives, the Debian packages, the Windows and the WebAssembly zip, the
# npm package. The names come from the table as it stands (its backquoted
# names, <version> put in); the source package is no install and is not in it,
# but it holds no build folder, no .git and no installed npm packages. Each
# folder's SHA256SUMS is right for its packages.
#
# usage: tests/packaging/check_packages.sh README VERSION PACKAGES_FOLDER...
#   The first folder is the build machine's, which holds the source package;
#   cmake --build build --target check_packages gives it this build's folder
#   and those of the builds in TARVOK_FOREIGN_BUILDS.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
readme=$1
version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/example.sh
. "$here/../support/example.sh"

# The Install table's row whose first column begins with WORDS.
row() {
  awk -v key="| $1" '/^## /{t = ($0 == "## Install")} t && index($0, key) == 1 {print; found = 1; exit}
                     END {exit !found}' "$readme"
}
# COLUMN: the backquoted names in that column of the row on standard input,
# one a line, <version> put in and a Windows folder's backslash made a slash.
names() {
  # shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
  awk -F'|' -v n="$(($1 + 1))" '{print $n}' | grep -o '`[^`]*`' | tr -d '`' \
    | sed -e "s/<version>/$version/g" -e 's|\\$|/|'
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
    fail "$package holds $file, which the Install table does not name"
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

source_row=$(row source) || fail "the Install table has no row for the source install"
mapfile -t installed < <(names 2 <<<"$source_row")
# Of a folder named with its files in parentheses, "(README, copyright,
# changelog, examples/)": one file each, named so, a folder's files (the
# example games', as the source's examples/ holds them), and none besides.
# shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
docs=$(grep -o '`share/doc/tarvok/` ([^)]*)' <<<"$source_row" | sed 's/.*(\(.*\))/\1/; s/, /\n/g')
[ -n "$docs" ] || fail "the Install table names no files of share/doc/tarvok/"
grep -qx 'examples/' <<<"$docs" || fail "the Install table names no examples/ in share/doc/tarvok/"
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
    || fail "$(basename "$list"): share/doc/tarvok/ holds other files than (${docs//$'\n'/, })"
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

# LIST KIND: LIST holds the files that the row of KIND names, under the folder
# it names first.
holds_row() {
  local named
  mapfile -t named < <(row "$2" | names 2)
  holds_just "$1" "${named[0]}" "${named[@]:1}"
}

# What the rows say of the Debian package and the Linux archive, which the
# checks of each such package below rest on.
# shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
grep -q 'the same under `/usr`' <<<"$(row "the Debian package")" || fail "the Debian package's row changed"
mapfile -t archive < <(row "the Linux archive" | names 2)
[ "${archive[0]}" = "tarvok-$version-Linux-x86_64/" ] || fail "the Linux archive's folder: ${archive[0]}"
[ "$(printf '%s\n' "${archive[@]:1}" | sort)" = "$(printf '%s\n' "${installed[@]}" | cut -d/ -f1 | sort -u | sed 's|$|/|')" ] \
  || fail "the Linux archive's row names other folders than the source install's"

# Each row's package file names: the first backquoted name of its first column,
# and the other architectures that it names with "also".
expected=()
for kind in "the Debian package" "the Linux archive" "the Windows zip" "the WebAssembly zip" "the npm package"; do
  line=$(row "$kind") || { fail "the Install table has no row for $kind"; continue; }
  mapfile -t given < <(names 1 <<<"$line")
  base=${given[0]}
  expected+=("$base")
  for other in "${given[@]:1}"; do # _arm64 for _amd64, -aarch64 for -x86_64
    expected+=("$(sed -E "s/[-_][a-z0-9_]+(\.(deb|tar\.gz|zip))$/$other\1/" <<<"$base")")
  done
done
for name in "${expected[@]}"; do
  found=no
  for folder in "$@"; do
    [ -e "$folder/$name" ] && found=yes
  done
  [ "$found" = yes ] || fail "no $name, which the Install table names, in $*"
done
ok "every package the Install table names is there: ${expected[*]}"

for folder in "$@"; do
  for package in "$folder"/*; do
    name=$(basename "$package")
    case "$name" in SHA256SUMS | *-Source.tar.gz) continue ;; esac
    grep -qxF "$name" <<<"$(printf '%s\n' "${expected[@]}")" || { fail "$name: the Install table names no such package"; continue; }
    files_of "$package" >"$work/$name"
    case "$name" in
      *.deb)
        # "the same under /usr"; besides, lintian's override, which Debian keeps
        # in its own place for its checker and no user reads.
        grep -vx 'usr/share/lintian/overrides/tarvok' "$work/$name" >"$work/$name.usr" || true
        mv "$work/$name.usr" "$work/$name"
        holds_source_install "$work/$name" usr/
        links_resolve "$package" "$work/$name" usr/share/doc/tarvok/README.md ;;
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
        tar -xzOf "$package" package/README.md | cmp -s - "$(dirname "$readme")/web/README.npm.md" \
          || fail "$name: its README.md is not web/README.npm.md"
        # Its package.json makes the runner the command tarvok.
        [ "$(tar -xzOf "$package" package/package.json | grep -c '"tarvok": "tarvok.mjs"')" = 1 ] \
          || fail "$name: its package.json names no command tarvok" ;;
    esac
    ok "$name holds what the Install table says: $(wc -l <"$work/$name") files"
  done
done
finish
