#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kill test at length: the count's update killed 10,000 times (or KILLS).
#   scripts/kill-soak.sh [KILLS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
VIRSELLA_KILLS=${1:-10000} build/bin/kill_tests
