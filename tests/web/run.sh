#!/usr/bin/env bash
# The browser tests: drive the web edition built in WEB_BUILD_DIR (the web
# preset's folder, which `make test` builds) in headless chromium: TEST is
# `screens` (browser_test.mjs, the screens against the scripted device's),
# `app` (webapp_test.mjs, the page as a web app), `access`
# (access_test.mjs, the page for a phone held upright, a screen reader and
# a keyboard) or `link` (link_test.mjs, a case as a link, against the
# command line's PROGRAM); each has a browser and a server of its own, so all may run at
# once. Exits 77, which CTest
# reports as skipped, when the edition was not built or a tool they need is
# missing.
# Usage: run.sh SOURCE_DIR WEB_BUILD_DIR SCRIPT_DUMP TEST [PROGRAM]
set -euo pipefail
source_dir=$1
build=$2
dump=$3
which=$4
program=${5:-}
tests="$source_dir/tests/web"

skip() { echo "web $which: skipped: $*"; exit 77; }
[ -n "$build" ] && [ -s "$build/site/orbitry.wasm" ] && [ -s "$build/orbitry.html" ] ||
    skip "no web edition built${build:+ in $build} (make web)"
command -v node >/dev/null || skip "no node"
chromium=${CHROMIUM:-$(command -v chromium || echo /usr/bin/chromium)}
[ -x "$chromium" ] || skip "no chromium (Debian package chromium)"
[ -d "$tests/node_modules/puppeteer-core" ] || skip "no puppeteer-core: run npm ci in tests/web"
[ -d "$tests/node_modules/axe-core" ] || skip "no axe-core: run npm ci in tests/web"

case "$which" in
    screens) CHROMIUM="$chromium" node "$tests/browser_test.mjs" --site "$build/site" --single "$build/orbitry.html" --dump "$dump" ;;
    app) CHROMIUM="$chromium" node "$tests/webapp_test.mjs" --site "$build/site" --dump "$dump" ;;
    access) CHROMIUM="$chromium" node "$tests/access_test.mjs" --site "$build/site" --dump "$dump" ;;
    link) CHROMIUM="$chromium" node "$tests/link_test.mjs" --site "$build/site" --orbitry "$program" ;;
    *) echo "run.sh: TEST is screens, app, access or link, not \"$which\"" >&2; exit 2 ;;
esac
