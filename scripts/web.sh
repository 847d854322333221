#!/usr/bin/env bash
# Builds the browser editor into build/web-site (or $STEREON_WEB_SITE) and
# serves it on http://127.0.0.1:8080/ (or $STEREON_WEB_PORT) until stopped.
# Installs what is missing first. STEREON_WEB_NO_SERVE=1 only builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
wasm="${STEREON_WASM_DIR:-$root/build/wasm}"
site="${STEREON_WEB_SITE:-$root/build/web-site}"
port="${STEREON_WEB_PORT:-8080}"
STEREON_WASM_DIR="$wasm" "$root/scripts/wasm.sh"
"$root/scripts/web-site.sh" "$wasm/bin/stereon-engine.js" "$site"
echo "web: the editor is in $site"
if [ "${STEREON_WEB_NO_SERVE:-0}" = "1" ]; then
  exit 0
fi
echo "web: serving http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
