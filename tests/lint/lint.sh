#!/usr/bin/env bash
# One linter over the project's tracked files, with the settings the tree keeps
# for it: .clang-format, .clang-tidy (and tests/faults/.clang-tidy),
# .shellcheckrc and eslint.config.mjs beside the lock that pins eslint;
# cppcheck's are the options below. Ends with 77, saying why, where the linter
# or what it reads is missing.
#
# usage: lint.sh clang-format|cppcheck|shellcheck|eslint SOURCE_DIR
#        lint.sh clang-tidy SOURCE_DIR BUILD_DIR PATHSPEC...   (the files of
#        PATHSPEC that BUILD_DIR's compile_commands.json compiles)
set -euo pipefail
linter=$1
src=$2
cd "$src"
skip() {
  echo "SKIPPED: $1"
  exit 77
}
[ "$linter" = eslint ] || command -v "$linter" >/dev/null || skip "$linter not found (apt-get install $linter)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || skip "$src is no git work tree: the linters take its tracked files"
jobs=$(nproc)

case $linter in
  clang-format)
    mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.c')
    clang-format --dry-run -Werror "${files[@]}" ;;
  clang-tidy)
    build=$3
    [ -f "$build/compile_commands.json" ] || skip "$build holds no compile_commands.json: configure it first"
    # The tracked files that the build compiles, each with the build's flags.
    mapfile -t files < <(git ls-files "${@:4}" | while read -r file; do
      ! grep -qF "\"file\": \"$src/$file\"" "$build/compile_commands.json" || printf '%s\n' "$file"
    done)
    [ ${#files[@]} -gt 0 ] || { echo "$build compiles none of the files of ${*:4}"; exit 1; }
    printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet ;;
  cppcheck)
    files=(header tool sample tests bench)
    cppcheck --enable=warning,style,performance,portability --std=c++20 --library=googletest --error-exitcode=1 \
      --inline-suppr --quiet --suppress=missingIncludeSystem -j "$jobs" -I header -I tool "${files[@]}" ;;
  shellcheck)
    # Every tracked file that is a shell script by its name or its first line.
    files=()
    while read -r file; do
      first=
      case "${file##*/}" in
        *.sh) files+=("$file") ;;
        *.*) ;;
        *)
          IFS= read -r first <"$file" || true
          [[ "$first" =~ ^\#!(/usr/bin/env\ |/bin/)(ba)?sh ]] && files+=("$file") ;;
      esac
    done < <(git ls-files)
    shellcheck "${files[@]}" ;;
  eslint)
    [ -x node_modules/.bin/eslint ] || skip "eslint not installed: npm ci at the top of the tree"
    files=(.)
    node_modules/.bin/eslint --max-warnings 0 . ;;
  *)
    echo "no linter '$linter'" >&2
    exit 2 ;;
esac
echo "$linter: nothing found in ${files[*]}"
