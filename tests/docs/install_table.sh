#!/usr/bin/env bash
# Prints the README's Install table as doc/packages.txt makes it: a row for each
# way of installing tarvok, its package file, what it holds and how. docs_agree
# holds the README's table to this, whole; after a change of the data, put
# this output in the README in place of the table.
#
# usage: tests/docs/install_table.sh doc/packages.txt
set -euo pipefail
data=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/packages.sh
. "$here/../support/packages.sh"

# ITEM...: the items as a sentence lists them, "a, b and c".
listed() {
  local out=$1 i
  for ((i = 2; i < $#; i++)); do
    out+=", ${!i}"
  done
  [ $# -lt 2 ] || out+=" and ${!#}"
  printf '%s' "$out"
}
echo '| from | what you get | how |'
echo '|---|---|---|'
while read -r way; do
  IFS=$'\t' read -r package endings <<<"$(packages_field "$data" "$way" from)"
  from=$way
  # shellcheck disable=SC2016 # Markdown's backquotes, not the shell's
  [ -z "$package" ] || from+=" \`$package\`"
  if [ -n "$endings" ]; then
    read -ra also <<<"$endings"
    for i in "${!also[@]}"; do
      also[i]="\`${also[i]}\`"
    done
    from+=" (also $(listed "${also[@]}"))"
  fi
  files=()
  while IFS=$'\t' read -r file note; do
    files+=("\`$file\`${note:+ ($note)}")
  done < <(packages_field "$data" "$way" file)
  under=$(packages_field "$data" "$way" under)
  folder=$(packages_field "$data" "$way" folder)
  more=$(packages_field "$data" "$way" more)
  if [ -n "$under" ]; then
    gives="the same under \`$under\`"
  elif [ -n "$folder" ]; then
    gives="the folder \`$folder\`, holding $(listed "${files[@]}")"
  else
    gives=$(listed "${files[@]}")
  fi
  printf '| %s | %s%s | %s |\n' "$from" "$gives" "${more:+; $more}" "$(packages_field "$data" "$way" how)"
done < <(packages_ways "$data")
