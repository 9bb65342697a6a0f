#!/usr/bin/env bash
# Installs the Debian package as a user would, runs the installed tool on a
# sample image, finds its manual page, removes the package again and checks
# that nothing of it is left. Changes the machine's installed packages: for CI
# and throwaway machines, as root.
#
# usage: tests/packaging/check_deb.sh PACKAGE.deb SAMPLE_IMAGE
set -euo pipefail
deb=$(realpath "${1:?usage: tests/packaging/check_deb.sh PACKAGE.deb SAMPLE_IMAGE}")
sample=${2:?usage: tests/packaging/check_deb.sh PACKAGE.deb SAMPLE_IMAGE}
name=$(dpkg-deb --field "$deb" Package)
work=$(mktemp -d)
# A run that fails after the install removes the package again, so that the
# next one does not find it installed already.
installed=no
# shellcheck disable=SC2317 # run by the EXIT trap
clean_up() {
  rm -rf "$work"
  [ "$installed" = no ] || DEBIAN_FRONTEND=noninteractive apt-get purge -y "$name" >/dev/null 2>&1 || true
}
trap clean_up EXIT

if dpkg-query -W -f '${Status}' "$name" 2>/dev/null | grep -q 'ok installed'; then
  echo "$name is installed already; remove it first" >&2
  exit 1
fi
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"

cp "$sample" "$work/demo.gba"
(cd "$work" && /usr/bin/tarvok demo.gba) >"$work/out"
cat "$work/out"
tail -1 "$work/out" | grep -qx 'done'
[ "$(wc -c <"$work/demo.gba")" -eq 262144 ] # 0x3A123 padded to 0x40000

page=$(man -w tarvok)
echo "manual page: $page"
[ "$page" = /usr/share/man/man1/tarvok.1.gz ]

DEBIAN_FRONTEND=noninteractive apt-get purge -y "$name"
installed=no
left=0
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    echo "left after removal: $path" >&2
    left=1
  fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|')
[ -d /usr/share/doc/"$name" ] && { echo "left after removal: /usr/share/doc/$name" >&2; left=1; }
[ "$left" = 0 ]
echo "installed, used and removed: $(basename "$deb")"
