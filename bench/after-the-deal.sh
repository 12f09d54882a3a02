#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The speed of Разбор партии and of Подробная статистика, in a Release build
# and on one core:
#   bench/after-the-deal.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench-analysis bench-journal >/dev/null
one_core=(taskset -c 0)
command -v taskset >/dev/null || one_core=()
"${one_core[@]}" build-bench/bin/bench-analysis
QT_QPA_PLATFORM=offscreen "${one_core[@]}" build-bench/bin/bench-journal
