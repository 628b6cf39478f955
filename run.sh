#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs gamenight with the given options.
#   ./run.sh                       play in a window, from the stored level
#   ./run.sh --headless --autoplay --levels 5
#   ./run.sh --web [--bind ADDR] [--port N]   builds the browser game and serves it (127.0.0.1:8080)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  shift
  ./scripts/web-deps
  cmake --preset web >/dev/null
  cmake --build --preset web --target gamenight
  exec python3 web/serve.py build/web/app "$@"
fi
./scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/app/gamenight "$@"
