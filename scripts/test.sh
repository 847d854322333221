#!/usr/bin/env bash
# Builds Stereon and runs every test, including the GUI tests on Qt's
# offscreen platform and under Xvfb, and the benchmark smoke checks. Then
# builds the same tree once more in Debug with AddressSanitizer and UBSan
# (build-sanitize/, or $STEREON_SANITIZE_BUILD_DIR) and runs the suite there.
# STEREON_SKIP_SANITIZE=1 skips that second stage for quick local runs; CI
# always runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${STEREON_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600

if [ "${STEREON_SKIP_SANITIZE:-0}" = "1" ]; then
  echo "sanitizer stage skipped (STEREON_SKIP_SANITIZE=1)"
  exit 0
fi
sanitize="${STEREON_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
# The browser engine is not instrumented: the sanitizer tree uses the first
# tree's module.
cmake -S "$root" -B "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DSTEREON_SANITIZE=ON \
  -DSTEREON_WASM_DIR="$build/wasm" >/dev/null
cmake --build "$sanitize" -j "$(nproc)"
# Leaks are findings too; the suppressions name what system libraries keep.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The package is checked in the first stage: an instrumented build's would
# link the sanitizer runtimes, which no package of the program declares.
ctest --test-dir "$sanitize" --output-on-failure -j "$(nproc)" --timeout 900 -E '^package_check$'
