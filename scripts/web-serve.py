#!/usr/bin/env python3
"""Serves the browser build's folder: python3 scripts/web-serve.py FOLDER [PORT].

A static server with the WebAssembly type and no caching, so a rebuilt game
is picked up by a reload. It listens on localhost only; set SH_WEB_HOST=0.0.0.0
to let a phone on the same network open http://<this machine>:PORT.
"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("SH_WEB_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    host = os.environ.get("SH_WEB_HOST", "127.0.0.1")
    handler = functools.partial(Handler, directory=folder)
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
