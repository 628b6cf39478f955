#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
#   ./test.sh            release build
#   ./test.sh --debug    debug build with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
preset=release
if [ "${1:-}" = "--debug" ]; then preset=debug; fi
./scripts/install-deps
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs"
