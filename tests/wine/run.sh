#!/usr/bin/env bash
# The Windows edition's tests, run from the native build's CTest (label
# `windows`): cross-builds orbitry.exe and every GoogleTest program with
# mingw-w64 in a folder of its own, makes a wine prefix in a temporary
# folder, starts an Xvfb display and then wine with a prefix in a temporary
# folder, runs the test programs under wine through CTest's emulator, then
# the end-to-end scripts tests/wine/e2e_*.sh. The wineserver and Xvfb are
# stopped by their process ids at the end.
# Usage: run.sh SOURCE_DIR BUILD_DIR
# (without Xvfb or xdotool the console window test reports itself skipped)
set -euo pipefail
src="$(cd "$1" && pwd)"
out="$2"
jobs="${JOBS:-8}"
[ "$jobs" -gt 8 ] && jobs=8

echo "== cross build in $out"
cmake -S "$src" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DORBITRY_WERROR=ON >/dev/null
cmake --build "$out" -j "$jobs" >/dev/null

source "$src/tests/wine/lib/display.bash"
source "$src/tests/wine/lib/wine.bash"
# The display first, so that wine's console windows have somewhere to go.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
    start_display
fi
start_wine
trap 'stop_wine; stop_display' EXIT

echo "== test programs under wine"
ctest --test-dir "$out" -j "$jobs" --output-on-failure

for script in "$src"/tests/wine/e2e_*.sh; do
    echo "== $(basename "$script")"
    bash "$script" "$out/orbitry.exe"
done
echo "windows: ok"
