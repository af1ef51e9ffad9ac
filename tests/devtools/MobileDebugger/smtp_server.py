#!/usr/bin/python3
"""A local SMTP server for the mail tests: STARTTLS required, login only after TLS.

Prints "READY <port>" once it listens, writes each received message as JSON into --out,
and stops when its standard input closes.
"""
import argparse
import json
import os
import re
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult
from email import policy
from email.parser import BytesParser


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def raw_subject(raw):
    m = re.search(rb"^Subject: (.*(?:\r\n[ \t].*)*)", raw, re.M)
    return m.group(1).decode("ascii", "replace") if m else ""


class Keeper:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        msg = BytesParser(policy=policy.default).parsebytes(envelope.original_content)
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "subject": str(msg["subject"]),
            "raw_subject": raw_subject(envelope.original_content),
            "tls": session.ssl is not None,
            "html": "",
            "text": "",
            "attachments": [],
        }
        for part in msg.walk():
            if part.is_multipart():
                continue
            if part.get_filename():
                data = part.get_payload(decode=True) or b""
                record["attachments"].append({"filename": part.get_filename(),
                                              "content_type": part.get_content_type(),
                                              "magic": data[:8].hex(), "size": len(data)})
            elif part.get_content_type() == "text/html":
                record["html"] = part.get_content()
            elif part.get_content_type() == "text/plain":
                record["text"] = part.get_content()
        self.count += 1
        path = os.path.join(self.out, "msg-%d.json" % self.count)
        with open(path + ".tmp", "w") as f:
            json.dump(record, f)
        os.replace(path + ".tmp", path)
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--out", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user", required=True)
    p.add_argument("--password", required=True)
    p.add_argument("--no-starttls", action="store_true")
    a = p.parse_args()

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (session.ssl is not None and auth_data.login.decode() == a.user
              and auth_data.password.decode() == a.password)
        # Not "handled": the server itself answers a failure with 535.
        return AuthResult(success=ok, handled=False)

    kwargs = dict(hostname="127.0.0.1", port=free_port(), authenticator=authenticate,
                  auth_required=True, auth_require_tls=True)
    if not a.no_starttls:
        ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        ctx.load_cert_chain(a.cert, a.key)
        kwargs.update(tls_context=ctx, require_starttls=True)
    controller = Controller(Keeper(a.out), **kwargs)
    controller.start()
    print("READY %d" % controller.port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
