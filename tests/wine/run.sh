#!/usr/bin/env bash
# The Windows edition's tests, run from the native build's CTest (label
# `windows`) against BUILD_DIR, the windows preset's folder, which `make
# test` cross-builds with mingw-w64: starts an Xvfb display and then wine
# with a prefix in a temporary folder, runs every test program built there
# under wine through CTest's emulator, then the end-to-end scripts
# tests/wine/e2e_*.sh. The wineserver and Xvfb are stopped by their process
# ids at the end. Exits 77, which CTest reports as skipped, when the edition
# was not built or wine or tmux is missing.
# Usage: run.sh SOURCE_DIR BUILD_DIR
# (without Xvfb or xdotool the console window test reports itself skipped)
set -euo pipefail
src="$(cd "$1" && pwd)"
out="$2"
jobs="${JOBS:-8}"
[ "$jobs" -gt 8 ] && jobs=8

skip() { echo "windows: skipped: $*"; exit 77; }
[ -n "$out" ] && [ -s "$out/orbitry.exe" ] && [ -s "$out/CTestTestfile.cmake" ] ||
    skip "no Windows edition built${out:+ in $out} (make windows)"
command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || skip "no wine64 (Debian package wine64)"
command -v tmux >/dev/null || skip "no tmux"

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
