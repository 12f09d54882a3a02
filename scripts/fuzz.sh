#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target longer than the test command does:
#   scripts/fuzz.sh [SECONDS_EACH]     (default 600)
# Builds build-fuzz with clang and libFuzzer, then runs the targets one after
# another, each from a copy of its seed corpus. New interesting inputs are left
# in build-fuzz/corpus/<target>/ for a look; copy the good ones into fuzz/corpus.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-600}

scripts/setup.sh build-fuzz -DVIRSELLA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
for source in fuzz/corpus/*/; do
    corpus=$(basename "$source")
    found="build-fuzz/corpus/$corpus"
    mkdir -p "$found"
    echo "== fuzz_$corpus for $seconds s"
    fuzz/run_fuzzer.sh "$PWD/build-fuzz/bin/fuzz_$corpus" "$PWD/$source" "$seconds" "$PWD/$found"
done
