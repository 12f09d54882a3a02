#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command of this repository in a fresh Debian root made by debootstrap:
# a bare base system (minbase) with no compiler, CMake, pkg-config or sudo, and
# "apt-get update" never run, as a new machine is. The command runs as root on
# a copy of the working tree (what is committed and what is not, without build
# folders). /proc, /sys, /dev, /dev/pts and /dev/shm are mounted for it and
# unmounted at the end whatever happens; the root is then removed.
#   scripts/debian-root.sh [SUITE [COMMAND...]]
#     SUITE    trixie (Debian 13, the default) or bookworm (Debian 12)
#     COMMAND  run in the copy of the repository (default: ./run-tests.sh)
# Environment: VIRSELLA_ROOTS, the folder the root is made in (default
# /var/tmp; it takes about 4 GB while it runs); DEBIAN_MIRROR (default
# http://deb.debian.org/debian).
# Needs root; installs debootstrap if it is missing. The root shares the
# machine's network, and with it the abstract sockets X servers listen on: the
# displays of its tests and of the machine's own are one set of numbers.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
suite=${1:-trixie}
shift || true
(($#)) || set -- ./run-tests.sh
[[ $(id -u) -eq 0 ]] || { echo "debian-root.sh: run it as root (it mounts and chroots)" >&2; exit 2; }
source "$here/scripts/lib/packages.sh"
install_packages debootstrap

roots=${VIRSELLA_ROOTS:-/var/tmp}
mkdir -p "$roots"
root=$(mktemp -d "$roots/virsella-$suite.XXXXXX")
chmod 755 "$root"  # it becomes /: every user there must reach what is in it
mounted=()
finish() {
    local status=$? point
    # Innermost first. A busy mount is detached lazily, so nothing stays mounted.
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        point=${mounted[i]}
        umount "$point" 2>/dev/null || umount -l "$point" || true
    done
    if findmnt -rn -o TARGET | grep -q -F "$root/"; then
        echo "debian-root.sh: something is still mounted under $root; it is left in place" >&2
        findmnt -rn -o TARGET | grep -F "$root/" >&2
        exit 1
    fi
    rm -rf --one-file-system "$root"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT TERM

echo "== a fresh $suite root in $root"
debootstrap --variant=minbase "$suite" "$root" "${DEBIAN_MIRROR:-http://deb.debian.org/debian}" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

mount_in() {  # type source point options
    mount -t "$1" "$2" "$root$3" ${4:+-o "$4"}
    mounted+=("$root$3")
}
mount_in proc proc /proc
mount_in sysfs sys /sys
mount --bind /dev "$root/dev"
mounted+=("$root/dev")
mount_in devpts devpts /dev/pts newinstance,ptmxmode=0666,mode=620
mount_in tmpfs shm /dev/shm mode=1777

# The repository as it stands, without build folders.
source "$here/scripts/lib/copy-tree.sh"
copy_tree "$here" "$root/root/virsella"

echo "== in $(. "$root/etc/os-release" && echo "$PRETTY_NAME"): $*"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM="${TERM:-dumb}" /bin/bash -c 'cd /root/virsella && exec "$@"' bash "$@"
