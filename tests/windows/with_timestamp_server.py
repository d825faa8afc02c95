#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command with an RFC 3161 time-stamp server of its own on loopback,
as a publisher's signing would reach a real one: the server's address is in
MASSE_SIGNING_TIMESTAMP_URL, and it answers with openssl's time-stamping
authority, signing with FOLDER/timestamp.pem and FOLDER/timestamp.key (which
make_certificate.sh makes). Exits with the command's exit code.

Usage: with_timestamp_server.py FOLDER command [arguments...]
"""

import http.server
import os
import subprocess
import sys
import tempfile
import threading

CONFIG = """[ tsa ]
default_tsa = tsa_config
[ tsa_config ]
serial = {serial}
crypto_device = builtin
signer_cert = {folder}/timestamp.pem
signer_key = {folder}/timestamp.key
signer_digest = sha256
default_policy = 1.2.3.4.1
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
"""


def main():
    folder, command = os.path.abspath(sys.argv[1]), sys.argv[2:]
    with tempfile.TemporaryDirectory() as work:
        config = os.path.join(work, "tsa.cnf")
        serial = os.path.join(work, "serial")
        with open(serial, "w") as file:
            file.write("01\n")
        with open(config, "w") as file:
            file.write(CONFIG.format(serial=serial, folder=folder))

        class Authority(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                query = self.rfile.read(int(self.headers["Content-Length"]))
                answer = subprocess.run(
                    ["openssl", "ts", "-reply", "-config", config, "-queryfile", "/dev/stdin", "-out", "/dev/stdout"],
                    input=query, capture_output=True)
                if answer.returncode != 0:
                    sys.stderr.write(answer.stderr.decode(errors="replace"))
                    self.send_error(500)
                    return
                self.send_response(200)
                self.send_header("Content-Type", "application/timestamp-reply")
                self.send_header("Content-Length", str(len(answer.stdout)))
                self.end_headers()
                self.wfile.write(answer.stdout)

            def log_message(self, *_):
                pass

        server = http.server.HTTPServer(("127.0.0.1", 0), Authority)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        environment = dict(os.environ, MASSE_SIGNING_TIMESTAMP_URL=f"http://127.0.0.1:{server.server_port}")
        status = subprocess.run(command, env=environment).returncode
        server.shutdown()
    sys.exit(status)


if __name__ == "__main__":
    main()
