#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the game in its game folder
# (build/game/, which holds the card backs, sounds and help; "Virsella.hi" is
# written there).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build/game
exec ../bin/virsella "$@"
