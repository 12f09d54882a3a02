#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once in a normal build,
# once with AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz
# targets for a bounded time each (a clang build); every build with warnings
# as errors.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

export QT_QPA_PLATFORM=offscreen

scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRSELLA_WERROR=ON
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVIRSELLA_SANITIZE=ON -DVIRSELLA_WERROR=ON
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"

scripts/setup.sh build-fuzz -DVIRSELLA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRSELLA_WERROR=ON
ctest --test-dir build-fuzz --output-on-failure --parallel "$(nproc)"
