# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the repository's files as they stand now, new ones included, without
# build folders, into a folder:
#   source scripts/lib/copy-tree.sh; copy_tree REPOSITORY DESTINATION
copy_tree() {
    local from=$1 to=$2
    mkdir -p "$to"
    if git -C "$from" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        (cd "$from" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp -a --parents -t "$to")
    else
        tar -C "$from" --exclude='./build*' -cf - . | tar -C "$to" -xf -
    fi
}
