#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian builds one, from a copy of this tree, and
# checks it with lintian (no error and no warning may remain):
#   scripts/package.sh [OUTPUT_DIR]      (default build-deb)
# The .deb, .buildinfo and .changes land in OUTPUT_DIR. Install the package with
# "apt install ./OUTPUT_DIR/virsella_2.5_amd64.deb" (as root).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-deb}" && cd "${1:-$root/build-deb}" && pwd)
source "$root/scripts/lib/packages.sh"
# build-essential: dpkg-checkbuilddeps asks for it on every package build.
install_packages build-essential dpkg-dev debhelper lintian cmake ninja-build pkg-config libxcb1-dev qt6-base-dev qt6-multimedia-dev

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
# An ASCII folder: archivers read non-ASCII names only in a UTF-8 locale, which a
# build machine need not have.
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
source_dir="$work/virsella-$version"
source "$root/scripts/lib/copy-tree.sh"
copy_tree "$root" "$source_dir"
cd "$root"

(cd "$source_dir" && dpkg-buildpackage -b -us -uc)
rm -f "$out"/virsella_* "$out"/virsella-dbgsym_*
mv "$work"/*_"$version"_* "$out/"
echo "== lintian"
# The .changes names every file built: the package, its debug symbols, the buildinfo.
lintian --fail-on error,warning --display-info "$out"/virsella_"$version"_*.changes
echo "built $(ls "$out"/virsella_"$version"_*.deb)"
