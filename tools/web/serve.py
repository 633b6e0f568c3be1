#!/usr/bin/env python3
"""Serves the browser's site, plain static files, on this machine and, with --lan, on the local network, so
that a tablet in the same home can open it. It prints the addresses to open."""

import argparse
import functools
import http.server
import socket
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".ttf": "font/ttf",
        ".mp3": "audio/mpeg",
    }

    def end_headers(self):
        # Every file is asked for anew, which costs an answer of "not modified" when it has not changed: over
        # plain HTTP, where no worker keeps a version whole, a page built again must not meet older modules.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.quiet:
            return
        super().log_message(format, *args)


def local_network_address():
    """The address by which other machines of the network reach this one, or None."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("10.255.255.255", 1))  # no packet is sent: this only picks the outgoing interface
            address = probe.getsockname()[0]
        except OSError:
            return None
    return None if address.startswith("127.") else address


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("folder")
    options.add_argument("--port", type=int, default=8080)
    options.add_argument("--lan", action="store_true", help="also answer other machines of the local network")
    options.add_argument("--quiet", action="store_true", help="log no requests")
    arguments = options.parse_args()

    handler = functools.partial(SiteHandler, directory=arguments.folder)
    SiteHandler.quiet = arguments.quiet
    host = "0.0.0.0" if arguments.lan else "127.0.0.1"
    try:
        server = http.server.ThreadingHTTPServer((host, arguments.port), handler)
    except OSError as error:
        sys.exit(f"Cannot serve on port {arguments.port} ({error.strerror}): choose another with --port N")
    port = server.server_address[1]
    print(f"Pemberlin is at http://localhost:{port}/", flush=True)
    if arguments.lan and (address := local_network_address()):
        print(f"On the local network: http://{address}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        print(file=sys.stderr)


if __name__ == "__main__":
    main()
