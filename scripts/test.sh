#!/usr/bin/env bash
# Builds Stereon and runs every test, including the GUI tests on Qt's
# offscreen platform and under Xvfb, and the benchmark smoke checks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${STEREON_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
