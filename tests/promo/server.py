"""A promotion server for the tests: real HTTPS on loopback, with a certificate made for the occasion.

Usage: server.py FOLDER HOST_NAME

Writes FOLDER/certificate.pem for HOST_NAME (as "IP:127.0.0.1" or "DNS:name"), then FOLDER/port, and serves until
its standard input closes. A request is answered with the file of that path below FOLDER/site, and noted in
FOLDER/requests.txt. A file beside it, with ".fault" added to its name, says what goes wrong: "cut" sends half of the
body, "stall" sends half, makes FOLDER/stalling and waits, and "redirect URL" sends the client elsewhere.
"""

import http.server
import ssl
import subprocess
import sys
import threading
import urllib.parse
from pathlib import Path

FOLDER = Path(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(FOLDER / "requests.txt", "a") as requests:
            print(self.path, file=requests)
        file = FOLDER / "site" / urllib.parse.unquote(self.path).lstrip("/")
        fault_file = file.with_name(file.name + ".fault")
        fault, _, target = fault_file.read_text().partition(" ") if fault_file.is_file() else ("", "", "")
        body = file.read_bytes() if file.is_file() else b"<h1>Not here</h1>"

        self.send_response(302 if fault == "redirect" else 200 if file.is_file() else 404)
        if target:
            self.send_header("Location", target)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if fault in ("cut", "stall") else body)
        if fault == "stall":
            (FOLDER / "stalling").touch()
            threading.Event().wait()

    def log_message(self, *_):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, *_):
        """Clients are meant to hang up on this server."""


def tls_context(host_name):
    certificate, key = FOLDER / "certificate.pem", FOLDER / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "1",
         "-subj", "/CN=Promotion test", "-addext", f"subjectAltName={host_name}", "-keyout", key, "-out", certificate],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


server = Server(("127.0.0.1", 0), Handler)
server.socket = tls_context(sys.argv[2]).wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
(FOLDER / "port").write_text(str(server.server_port))
sys.stdin.read()
