#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs gamenight with the given options.
#   ./run.sh                       play in a window, from the stored level
#   ./run.sh --headless --autoplay --levels 5
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/gamenight "$@"
