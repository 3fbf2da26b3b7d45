"""HTTP servers that the application talks to: the service and the web endpoint, both of which may misbehave."""
import base64
import hashlib
import http.server
import json
import subprocess
import threading
import zipfile

# The first key of RFC 8032, section 7.1, as PKCS #8.
PRIVATE_KEY = """-----BEGIN PRIVATE KEY-----
MC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g
-----END PRIVATE KEY-----
"""

STATUS = {"version": "5.0", "download_dir": "/music", "download_dir_source": "default", "download_dir_writable": True,
          "import_xml": "/music/import.xml", "recent_jobs": [],
          "cloud": {"enabled": True, "base_url": "https://x.example", "connected": True, "registered": True}}


def answer(body, status=200):
    """A behaviour that sends bytes, text or a JSON document."""
    text = body if isinstance(body, (bytes, str)) else json.dumps(body)
    data = text.encode() if isinstance(text, str) else text

    def behaviour(request):
        request.send_response(status)
        request.send_header("Content-Length", str(len(data)))
        request.end_headers()
        request.wfile.write(data)

    return behaviour


def hang(request):
    request.connection.recv(1)


class Server(http.server.ThreadingHTTPServer):
    """Treats each path with its behaviour, and others with that of "*"; a path without one gets a 404."""

    def __init__(self, address=("127.0.0.1", 0)):
        super().__init__(address, Request)
        self.behaviours = {}
        self.requested = []  # paths
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self, path=""):
        return f"http://{self.server_address[0]}:{self.server_port}{path}"

    def stop(self):
        self.shutdown()
        self.server_close()


class Request(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.server.requested.append(self.path)
        behaviours = self.server.behaviours
        try:
            behaviours.get(self.path, behaviours.get("*", answer("", 404)))(self)
        except ConnectionError:
            pass

    do_POST = do_GET

    def log_message(self, *_):
        pass


def zip_bundle(bundle, archive, empty_files=0):
    """Zips a bundle together with additional empty files."""
    with zipfile.ZipFile(archive, "w") as file:
        for number in range(empty_files):
            file.writestr(f"Tunedeck.app/Contents/Resources/{number}", b"")
        for path in bundle.rglob("*"):
            if path.is_file():
                file.write(path, "Tunedeck.app" / path.relative_to(bundle))
    return archive


class Endpoint(Server):
    """The product's web endpoint, at the address that the tested program was built with."""

    def publish(self, archive, delivery=None):
        """Publishes the archive as version 1.4.1. `delivery` replaces the plain download."""
        content = archive.read_bytes()
        key, feed, signature = (archive.with_name(name) for name in ("key.pem", "feed", "signature"))
        key.write_text(PRIVATE_KEY)
        feed.write_text(json.dumps({"latest": {"version": "1.4.1", "notes": "Faster.", "url": self.url("/Tunedeck.zip"),
                                               "sha256": hashlib.sha256(content).hexdigest()}}))
        subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", feed, "-out", signature], check=True)
        self.behaviours.update({"/download/appcast.json": answer(feed.read_bytes()),
                                "/download/appcast.json.sig": answer(base64.b64encode(signature.read_bytes())),
                                "/Tunedeck.zip": delivery or answer(content)})
