#!/usr/bin/env bash
# Builds the .deb, lists it, checks its dependencies, and starts the game from
# the extracted package.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/common.sh"

# The package is built in a plain ASCII folder: archivers read non-ASCII names
# only in a UTF-8 locale, which a build machine need not have.
package=$(mktemp -d "${TMPDIR:-/tmp}/virsella-package-XXXXXX")
trap 'cleanup; rm -rf "$package"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$package" >/dev/null
deb=$(find "$package" -maxdepth 1 -name 'virsella_*.deb' | head -n 1)
[[ -n $deb ]] || fail "no .deb was built"
listing=$(dpkg-deb -c "$deb")
echo "$listing"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libqt6multimedia6* ]] || fail "Qt runtime libraries missing from Depends"
[[ $depends != *-dev* ]] || fail "a -dev package in Depends"
for file in ./usr/bin/virsella ./usr/bin/virsella-launcher ./usr/bin/virsella-cli \
    ./usr/share/virsella/data/Game.html ./usr/share/applications/org.virsella.Virsella.desktop; do
    grep -q " $file\$" <<<"$listing" || fail "$file is not in the package"
done

root="$work/распакованный корень"
dpkg-deb -x "$deb" "$root"
home="$work/дом"
mkdir -p "$home"
run_launcher "$root/usr/bin/virsella-launcher" "$home" "$home/.local/share/virsella"
[[ -f $home/.local/share/virsella/Game.html ]] || fail "the extracted game's folder lacks its data"
echo "1 passed, 0 failed"
