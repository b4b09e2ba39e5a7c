#!/usr/bin/env python3
"""Serves the browser build's folder: python3 scripts/web-serve.py FOLDER [PORT].

A static server with the WebAssembly type. A browser that accepts gzip gets
every file gzip-compressed (the game's code and data shrink to about two
fifths), compressed once per version of the file and kept in memory. Every
answer carries an ETag and Last-Modified with "no-cache": the browser keeps
the files and asks each time whether they changed, so a second visit loads
from its cache (a 304 answer of a few bytes per file) and a rebuilt game is
picked up by a reload. It listens on localhost only; set SH_WEB_HOST=0.0.0.0
to let a phone on the same network open http://<this machine>:PORT.
"""
import email.utils
import functools
import gzip
import hashlib
import http.server
import os
import sys
import threading

_cache = {}
_cache_lock = threading.Lock()


def _compressed(path, stamp):
    """The gzip bytes of a file at one version (size, mtime)."""
    with _cache_lock:
        hit = _cache.get(path)
        if hit and hit[0] == stamp:
            return hit[1]
    with open(path, "rb") as f:
        body = gzip.compress(f.read(), compresslevel=9, mtime=0)
    with _cache_lock:
        _cache[path] = (stamp, body)
    return body


class Handler(http.server.SimpleHTTPRequestHandler):
    # HTTP/1.1 with a length on every answer: a browser keeps an HTTP/1.0
    # answer that ends with its connection out of its cache when it is large
    # (the code and data were fetched anew on every visit).
    protocol_version = "HTTP/1.1"
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        st = os.stat(path)
        stamp = (st.st_size, st.st_mtime_ns)
        gz = "gzip" in self.headers.get("Accept-Encoding", "")
        tag = '"%s%s"' % (hashlib.sha1(repr(stamp).encode()).hexdigest()[:16], "-gz" if gz else "")
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        if gz:
            body = _compressed(path, stamp)
        else:
            with open(path, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        if gz:
            self.send_header("Content-Encoding", "gzip")
            # The page shows the download's progress in the file's own bytes.
            self.send_header("X-Uncompressed-Length", str(st.st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Access-Control-Expose-Headers", "X-Uncompressed-Length")
        self.end_headers()
        return _Body(body)

    def log_message(self, fmt, *args):
        if os.environ.get("SH_WEB_QUIET") != "1":
            super().log_message(fmt, *args)


class _Body:
    """The bytes of an answer, read by copyfile like a file."""

    def __init__(self, data):
        self._data = data
        self._at = 0

    def read(self, n=-1):
        end = len(self._data) if n < 0 else min(len(self._data), self._at + n)
        chunk = self._data[self._at:end]
        self._at = end
        return chunk

    def close(self):
        pass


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
        # The port actually taken (0 asks for a free one), for a test that starts us.
        print("web-serve: listening on %s:%d" % (host, server.server_address[1]), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
