"""A mail server on loopback for the mail client's tests (aiosmtpd).

mail_server.py <port> <folder> <user> <password> [--starttls <cert> <key>] [--hold]

Listens on 127.0.0.1:<port>, takes a login only with the given user and
password, and keeps each message it accepts in <folder>: the raw bytes as
message-<n>.eml and what Python's email module reads of it as
message-<n>.json (subject, HTML part, attachments with decoded names and MD5).
With --starttls it offers STARTTLS with the certificate and requires it
before a login; "auth-encrypted" or "auth-plain" is written at each login.
With --hold it keeps each message and then holds its answer until a file
"release" appears in <folder>, so that a test can act while a send is open.
Prints "READY" once it listens; stops when its standard input closes.
"""

import asyncio
import email
import email.header
import email.policy
import hashlib
import json
import os
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def decoded(text):
    parts = email.header.decode_header(text)
    return "".join(p.decode(c or "utf-8") if isinstance(p, bytes) else p for p, c in parts)


class Keeper:
    def __init__(self, folder, hold):
        self.folder = folder
        self.hold = hold
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content or envelope.content
        with open(os.path.join(self.folder, "message-%d.eml" % self.count), "wb") as f:
            f.write(raw)
        message = email.message_from_bytes(raw)
        summary = {
            "subject": decoded(message["Subject"] or ""),
            "from": envelope.mail_from,
            "to": envelope.rcpt_tos,
            "html": None,
            "attachments": [],
        }
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_content_type() == "text/html":
                summary["html"] = part.get_payload(decode=True).decode("utf-8")
            elif part.get_content_type() == "application/octet-stream":
                disposition = part["Content-Disposition"] or ""
                name = disposition.split("filename=", 1)[-1].rstrip(";").strip()
                data = part.get_payload(decode=True) or b""
                summary["attachments"].append(
                    {"name": decoded(name), "size": len(data), "md5": hashlib.md5(data).hexdigest()}
                )
        with open(os.path.join(self.folder, "message-%d.json" % self.count), "w") as f:
            json.dump(summary, f, ensure_ascii=False)
        self.count += 1
        while self.hold and not os.path.exists(os.path.join(self.folder, "release")):
            await asyncio.sleep(0.05)
        return "250 OK"


def main():
    port, folder, user, password = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    options_given = sys.argv[5:]
    tls = None
    if options_given[:1] == ["--starttls"]:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(options_given[1], options_given[2])
    hold = "--hold" in options_given

    def authenticator(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(folder, "auth-encrypted" if session.ssl else "auth-plain"), "w"):
            pass
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok)

    options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator,
                   auth_require_tls=tls is not None)
    if tls is not None:
        options.update(tls_context=tls, require_starttls=True)
    controller = Controller(Keeper(folder, hold), **options)
    controller.start()
    print("READY", flush=True)
    sys.stdin.read()
    controller.stop()


if __name__ == "__main__":
    main()
