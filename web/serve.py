#!/usr/bin/env python3
"""Serves the web build's folder (index.html, gamenight.js, .wasm, .data) over HTTP and prints
the address to open. Binds 127.0.0.1 unless told otherwise: reaching it from a phone is the
player's own choice of address (README: Playing in a browser)."""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript"}

    def end_headers(self):
        # A rebuilt game is fetched again rather than mixed with a cached older half.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        pass


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("folder")
    p.add_argument("--bind", default="127.0.0.1")
    p.add_argument("--port", type=int, default=8080)
    a = p.parse_args()
    handler = functools.partial(Handler, directory=a.folder)
    with http.server.ThreadingHTTPServer((a.bind, a.port), handler) as server:
        host = "127.0.0.1" if a.bind in ("", "0.0.0.0") else a.bind
        print(f"gamenight: serving the game on http://{host}:{server.server_address[1]}/"
              + (f" (listening on every address of this machine)" if a.bind in ("", "0.0.0.0") else ""),
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
