#!/usr/bin/env bash
# The Linux packages as a person makes them whose umask lets no one else read
# what they make (077): every folder in the .tar.gz and in the .deb's files is
# rwxr-xr-x all the same, as under the usual 022, so that an install of either
# leaves no folder that only root can read.
#
# usage: tests/packaging/check_folder_modes.sh BUILD_DIR CPACK
#   CPACK: the cpack beside the cmake that configured BUILD_DIR.
#   (exit 77: dpkg-deb, which lists the .deb, is not installed)
set -euo pipefail
command -v dpkg-deb >/dev/null || { echo "SKIPPED: no dpkg-deb on the PATH (apt-get install dpkg)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(umask 077; cd "$work"; "$2" --config "$1/CPackConfig.cmake" -G "TGZ;DEB" -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
modes() {
  tar -tvzf "$work"/packages/*.tar.gz
  dpkg-deb --fsys-tarfile "$work"/packages/*.deb | tar -tvf -
}
listed=$(modes)
folders=$(grep '^d' <<<"$listed")
[ -n "$folders" ] || { echo "no folder listed in the packages" >&2; exit 1; }
if grep -v '^drwxr-xr-x ' <<<"$folders"; then
  echo "the folders above are not rwxr-xr-x under umask 077" >&2
  exit 1
fi
echo "$(wc -l <<<"$folders") folders, each rwxr-xr-x"
