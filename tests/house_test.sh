#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include inside ui/ runs from a higher floor to a lower one, or stays in
# its folder (docs/house.md draws the floors), no file of the program is over
# 500 lines, and every source, script and build file names its licence in an
# SPDX line among its first three.
#   house_test.sh REPOSITORY_ROOT
set -euo pipefail
cd "$1"
declare -A floor=([app]=5 [window]=4 [dialogs]=3 [speech]=3 [help]=3 [play]=2 [table]=1 [sound]=1 [settings]=1 [platform]=0)
status=0
for file in ui/*/*.h ui/*/*.cpp; do
    from=$(basename "$(dirname "$file")")
    while read -r to; do
        # Folders of the layers below (engine/solver) are below every floor.
        [[ -z $to || $to == "$from" || ! -d ui/$to ]] && continue
        if [[ -z ${floor[$to]:-} ]]; then
            echo "$file includes $to/, a folder of no floor"; status=1
        elif ((floor[$to] >= floor[$from])); then
            echo "$file ($from, floor ${floor[$from]}) includes $to/ (floor ${floor[$to]}): not down"; status=1
        fi
    done < <(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' "$file")
done
# The layers run down: the engine knows neither Qt nor anything above it, the
# results nothing of the window.
while read -r file; do
    grep -nE '^#include [<"](Q[A-Za-z]*|Qt[A-Za-z]*/.*)[>"]' "$file" && { echo "$file: the engine includes Qt"; status=1; }
done < <(find engine -name '*.cpp' -o -name '*.h')
for folder in engine results; do
    grep -lE '^#include "(app|window|dialogs|speech|help|play|table|sound|settings|platform)/' -r "$folder" &&
        { echo "$folder includes the window's folders"; status=1; }
done
while read -r lines file; do
    [[ $file == total ]] && continue
    ((lines > 500)) && { echo "$file: $lines lines, over 500"; status=1; }
done < <(wc -l engine/*.cpp engine/*.h engine/*/*.cpp engine/*/*.h results/*.cpp results/*.h ui/*/*.cpp ui/*/*.h cli/*.cpp launcher/*.cpp tools/*/*.cpp)
while read -r file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || { echo "$file: no SPDX licence line"; status=1; }
done < <(find . \( -name '.git' -o -name 'build*' -o -name corpus \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.py' -o -name '*.sh' -o -name '*.cmake' \
       -o -name CMakeLists.txt -o -path ./.ci/run -o -path ./debian/rules -o -name '*.rc.in' \) -print)
exit "$status"
