# shellcheck shell=bash
# The records of doc/packages.txt, what each way of installing tarvok gives,
# for the checks that read them: sourced.

# FILE WAY KEY: the fields after KEY of each of WAY's lines with that key, one
# line each, tab-separated; for KEY "from", WAY's package file and endings.
packages_field() {
  awk -F '\t' -v way="$2" -v key="$3" '
    /^#/ { next }
    $1 == "from" { on = ($2 == way); if (on && key == "from") { sub(/^from\t[^\t]*\t?/, ""); print }; next }
    on && $1 == key { sub(/^[^\t]*\t/, ""); print }
  ' "$1"
}
# FILE: the ways, one a line, in the file's order.
packages_ways() {
  awk -F '\t' '$1 == "from" { print $2 }' "$1"
}
