#!/usr/bin/env bash
# Installs the Debian packages of tests/debian-packages.txt that this machine
# lacks: `core` those `make test` needs, `ci` every one. As root it installs
# them with apt-get (with `ci`, through sudo when not root); otherwise it
# prints the one apt-get line that would, and fails.
set -euo pipefail
set_name="${1:?usage: debian-packages.sh core|ci}"
list="$(dirname "$0")/debian-packages.txt"

wanted=()
while read -r name tag _; do
    case "$name" in "" | "#"*) continue ;; esac
    if [ -z "${tag:-}" ] || [ "$set_name" = ci ]; then wanted+=("$name"); fi
done <"$list"

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "not a Debian system: make sure these (or their equivalents) are installed: ${wanted[*]}"
    exit 0
fi
missing=()
for p in "${wanted[@]}"; do
    [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if [ "$set_name" = ci ] && command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "The tests need Debian packages that are not installed. As root, run:" >&2
        echo "  apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi
echo "installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
