#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
#   ./test.sh            release build
#   ./test.sh --debug    debug build with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [ "${1:-}" = "--debug" ]; then
  preset=debug
  # Mesa's GL drivers keep allocations past exit from a module they have unloaded, which leak
  # checking cannot suppress by name; AddressSanitizer's other checks and UBSan stay on.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
fi
./scripts/install-deps
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs"
