#!/usr/bin/env bash
# Configures and builds Stereon into build/ (or $STEREON_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${STEREON_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh" >/dev/null
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
