#!/usr/bin/env bash
# Builds the engine for the browser into build/wasm (or $STEREON_WASM_DIR):
# bin/stereon-engine.js, the WebAssembly module in one JavaScript file.
# Installs what is missing first (emscripten, the Boost sources' deb-src).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${STEREON_WASM_DIR:-$root/build/wasm}"
"$root/scripts/deps.sh" >/dev/null
cmake -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/WasmToolchain.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$out" -j "${STEREON_JOBS:-$(nproc)}"
