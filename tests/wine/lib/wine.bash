# A wine of the tests' own: a prefix in a temporary folder and a wineserver
# started here and stopped by its process id when the shell that sourced
# this ends (the prefix is removed with it).
# Usage: source this file, then start_wine; WINE is the loader to run.

WINE="${WINE:-/usr/lib/wine/wine64}"
[ -x "$WINE" ] || WINE="$(command -v wine64)"
WINESERVER="$(dirname "$WINE")/wineserver"
[ -x "$WINESERVER" ] || WINESERVER="$(command -v wineserver)"

start_wine() {
    WINE_WORK="$(mktemp -d /tmp/orbitry-wine.XXXXXX)"
    export WINEPREFIX="$WINE_WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    # A persistent server in the foreground of its own process, so that its
    # id is known; every wine program of the tests joins it.
    "$WINESERVER" -f -p >/dev/null 2>&1 &
    WINESERVER_PID=$!
    trap stop_wine EXIT
    local t0=$SECONDS
    "$WINE" wineboot -i >/dev/null 2>&1
    echo "wine prefix ready in $((SECONDS - t0)) s"
}

# The ids of the wine programs that run in our prefix (the server's
# programs): processes of wine's own loader with our prefix.
prefix_pids() {
    local p wine_dir
    wine_dir="$(dirname "$(readlink -f "$WINE")")"
    for p in /proc/[0-9]*; do
        case "$(readlink "$p/exe" 2>/dev/null)" in
            "$wine_dir"/*) ;;
            *) continue ;;
        esac
        if { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            echo "${p#/proc/}"
        fi
    done
}

stop_wine() {
    if [ -n "${WINESERVER_PID:-}" ]; then
        # Ask our server to end its programs, then end it by its id and any
        # program of the prefix that outlived it by theirs.
        "$WINESERVER" -k >/dev/null 2>&1 || true
        kill "$WINESERVER_PID" 2>/dev/null || true
        wait "$WINESERVER_PID" 2>/dev/null || true
        local p
        for p in $(prefix_pids); do
            [ "$p" != "$$" ] && kill "$p" 2>/dev/null
        done
        WINESERVER_PID=
    fi
    [ -n "${WINE_WORK:-}" ] && rm -rf "$WINE_WORK"
    WINE_WORK=
    return 0
}
