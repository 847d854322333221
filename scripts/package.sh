#!/usr/bin/env bash
# Builds Stereon and its Debian package: writes stereon_<version>_<arch>.deb
# into build/package/ (or $STEREON_BUILD_DIR/package/) and prints its path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${STEREON_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" >/dev/null
cpack -G DEB -B "$build/package" --config "$build/CPackConfig.cmake" >/dev/null
ls "$build"/package/stereon_*.deb
