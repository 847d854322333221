#!/usr/bin/env bash
# Builds the document-reader fuzz target with clang (libFuzzer, ASan, UBSan)
# in build-fuzz/ and runs it for the given number of seconds (default 600),
# seeded with the example figures. Findings land in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
build="${STEREON_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/deps.sh" clang libclang-rt-14-dev >/dev/null
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTEREON_BUILD_FUZZ=ON -DSTEREON_BUILD_APP=OFF -DSTEREON_BUILD_TESTS=OFF \
  -DSTEREON_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target document_fuzz
mkdir -p "$build/corpus" "$build/findings"
cp "$root"/examples/*.stn "$build/corpus/" 2>/dev/null || true
# A refused document must be freed whole: leaks are findings.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
"$build/bin/document_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -artifact_prefix="$build/findings/" "$build/corpus"
