#!/usr/bin/env bash
# The browser tests: builds the web edition with emscripten in a folder of its
# own, then drives it in headless chromium (browser_test.mjs, the screens
# against the scripted device's; webapp_test.mjs, the page as a web app;
# access_test.mjs, the page for a phone held upright, a screen reader and a
# keyboard). Exits 77, which CTest reports as skipped, when a tool they need
# is missing.
# Usage: run.sh SOURCE_DIR WEB_BUILD_DIR SCRIPT_DUMP [WERROR]
set -euo pipefail
source_dir=$1
build=$2
dump=$3
werror=${4:-OFF}
tests="$source_dir/tests/web"

skip() { echo "web_browser: skipped: $*"; exit 77; }
command -v emcmake >/dev/null || skip "no emcmake (Debian package emscripten)"
command -v node >/dev/null || skip "no node"
chromium=${CHROMIUM:-$(command -v chromium || echo /usr/bin/chromium)}
[ -x "$chromium" ] || skip "no chromium (Debian package chromium)"
[ -d "$tests/node_modules/puppeteer-core" ] || skip "no puppeteer-core: run npm ci in tests/web"
[ -d "$tests/node_modules/axe-core" ] || skip "no axe-core: run npm ci in tests/web"

# em++ runs node, which finds Debian's JavaScript packages only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$build"
if ! { emcmake cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORBITRY_WERROR="$werror" &&
       cmake --build "$build" -j 8 --target orbitry_page; } >"$build/build.log" 2>&1; then
    tail -n 40 "$build/build.log"
    echo "web_browser: the web edition did not build"
    exit 1
fi
CHROMIUM="$chromium" node "$tests/browser_test.mjs" --site "$build/site" --single "$build/orbitry.html" --dump "$dump"
CHROMIUM="$chromium" node "$tests/webapp_test.mjs" --site "$build/site" --dump "$dump"
CHROMIUM="$chromium" node "$tests/access_test.mjs" --site "$build/site" --dump "$dump"
