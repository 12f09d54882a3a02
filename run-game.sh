#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/bin/virsella-cli deal 1998
