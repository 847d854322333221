#!/usr/bin/env bash
# Builds Stereon and starts it; arguments are passed to the program
# (for example a document to open).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${STEREON_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
if [ ! -x "$build/bin/Stereon" ]; then
  echo "Stereon: the desktop program is not built yet."
  exit 0
fi
exec "$build/bin/Stereon" "$@"
