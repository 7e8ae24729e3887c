"""A loopback HTTP file server that sends each file under fw/ at a fixed rate.

    throttled_server.py FOLDER BYTES_PER_SECOND

Serves FOLDER on 127.0.0.1 at a port the system picks and prints
"listening on 127.0.0.1:PORT". Every connection is paced on its own, so
downloads that run side by side each get the full rate. Other files (the
server document) are sent at once.
"""
import http.server
import os
import sys
import time

CHUNK = 16 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = "."
    rate = 1

    def do_GET(self):
        relative = os.path.normpath(self.path.split("?", 1)[0].lstrip("/"))
        path = os.path.join(self.root, relative)
        if relative.startswith("..") or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if not relative.startswith("fw" + os.sep):
            self.wfile.write(data)
            return
        start = time.monotonic()
        sent = 0
        while sent < len(data):
            piece = data[sent:sent + CHUNK]
            self.wfile.write(piece)
            sent += len(piece)
            delay = start + sent / self.rate - time.monotonic()
            if delay > 0:
                time.sleep(delay)

    def log_message(self, format, *args):
        pass


def main():
    Handler.root = sys.argv[1]
    Handler.rate = int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("listening on 127.0.0.1:%d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
