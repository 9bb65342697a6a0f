#!/usr/bin/env bash
# Runs the README's npm lines as a user copies them, one after the other,
# where the README says to run them: in build-wasm/ of a clone, here of a copy
# of the tree (whose top folder has a package.json of its own, which npm takes
# for the project it runs in), which holds the npm package under its own name
# as the build writes it, and a sample image; npm's global prefix and cache
# the case's own (and offline). Each line ends with 0, the command that the
# first installs is there, and each run of tarvok behaves as the native tool,
# as the README says: what it prints last is what the native tool prints for
# the same arguments on the same sample, and the image is left as the native
# tool leaves it, byte for byte.
#
# usage: run_npm_lines.sh README NPM_PACKAGE TARVOK MAKE_SAMPLE_IMAGE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
readme=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
package=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
tool=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
generator=$4
# shellcheck source=../support/steps.sh
. "$here/../support/steps.sh"
# shellcheck source=../support/tree.sh
. "$here/../support/tree.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy_tree "$(dirname "$readme")" "$work/a clone"
dir="$work/a clone/build-wasm"
mkdir "$dir" "$work/native"
cp "$package" "$dir/"
export npm_config_prefix="$work/prefix" npm_config_cache="$work/cache" npm_config_offline=true

"$here/doc_file.sh" "$readme" npm >"$work/lines" || { fail "README.md shows no npm lines"; finish; }
mapfile -t lines <"$work/lines"
[ "${#lines[@]}" = 2 ] || fail "the README's npm lines are ${#lines[@]}, not the install and the npx line"
n=0
for line in "${lines[@]}"; do
  n=$((n + 1))
  # The arguments the line gives tarvok: its words after the command, or
  # after the package that npx runs.
  args=${line##*tarvok }
  args=${args##*.tgz }
  read -ra words <<<"$args"
  "$generator" "$dir/${words[0]}" || fail "the sample generator ended with $?"
  "$generator" "$work/native/${words[0]}" || fail "the sample generator ended with $?"
  (cd "$work/native" && "$tool" "${words[@]}") >"$work/native.out" || fail "the native tool ended with $?: ${words[*]}"
  echo "\$ $line"
  status=0
  (cd "$dir" && PATH="$work/prefix/bin:$PATH" bash -e -o pipefail -c "$line") >"$work/line.out" 2>"$work/line.err" \
    || status=$?
  sed 's/^/    /' "$work/line.out" "$work/line.err"
  [ "$status" = 0 ] || { fail "line $n ended with $status: $line"; continue; }
  tail -c "$(wc -c <"$work/native.out")" "$work/line.out" | cmp -s - "$work/native.out" \
    || fail "line $n: what it prints last is not what the native tool prints for ${words[*]}"
  cmp -s "$dir/${words[0]}" "$work/native/${words[0]}" \
    || fail "line $n: ${words[0]} is not as the native tool leaves it"
done
[ -L "$work/prefix/bin/tarvok" ] || fail "the install line left no command tarvok in npm's prefix"
ok "the README's $n npm lines, as copied, in build-wasm/ of a copy of the tree: the command installed, and each run as the native tool's"
finish
