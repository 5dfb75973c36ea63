#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sends one OSC message over UDP from a chosen source address, and with --wait prints the
answer that comes back to that address (its address, type tags and arguments), or
"none" after the time given. Used by the end-to-end runs of the show control.

    melvoOscx.py FROM PORT PATH [--int N] [--raw HEX] [--wait SECONDS]
"""
import socket
import struct
import sys


def pad(b):
    return b + b"\0" * (4 - len(b) % 4)


def message(path, ints):
    tags = "," + "i" * len(ints)
    return pad(path.encode()) + pad(tags.encode()) + b"".join(struct.pack(">i", i) for i in ints)


def parse(data):
    def string(at):
        end = data.index(b"\0", at)
        return data[at:end].decode(), (end // 4 + 1) * 4
    path, at = string(0)
    tags, at = string(at)
    args = []
    for t in tags[1:]:
        if t == "i":
            args.append(str(struct.unpack(">i", data[at:at + 4])[0])); at += 4
        elif t == "f":
            args.append("%.3f" % struct.unpack(">f", data[at:at + 4])[0]); at += 4
        elif t == "s":
            s, at = string(at); args.append(s)
        else:
            args.append("?" + t)
    return path, tags, args


def main(argv):
    src, port, path = argv[1], int(argv[2]), argv[3]
    ints, raw, wait = [], None, 0.0
    i = 4
    while i < len(argv):
        if argv[i] == "--int":
            ints.append(int(argv[i + 1])); i += 2
        elif argv[i] == "--raw":
            raw = bytes.fromhex(argv[i + 1]); i += 2
        elif argv[i] == "--wait":
            wait = float(argv[i + 1]); i += 2
        else:
            raise SystemExit("unknown argument " + argv[i])
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((src, 0))
    s.sendto(raw if raw is not None else message(path, ints), ("127.0.0.1", port))
    if wait > 0:
        s.settimeout(wait)
        try:
            data, _ = s.recvfrom(65536)
        except socket.timeout:
            print("none")
            return
        p, t, a = parse(data)
        print(p, t, *a)


main(sys.argv)
