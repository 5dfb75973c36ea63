#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the EBU STL fixtures of the reader tests into tests/data. Re-runnable; its output is
# committed and the build never runs it:  python3 tools/melvoStlx.py
#
# An EBU STL file is a 1024-byte GSI block, then 128-byte TTI blocks. The GSI fields set here
# (every other byte is a space):
#   0-2 code page "850", 3-10 disk format code "STL25.01" (25 frames a second) or
#   "STL30.01", 11 display standard "1", 12-13 character code table "00" (ISO 6937 Latin) to
#   "04", 14-15 language "09", 238-242 the number of TTI blocks (5 digits), 243-247 the number
#   of subtitles, 248-250 groups "001", 251-252 characters a row "40", 253-254 rows "23",
#   255 time code status "1", 256-263 and 264-271 "00000000".
# A TTI block: 0 group 0, 1-2 subtitle number (little-endian), 3 extension block number
# (0xFF the last one), 4 cumulative status 0, 5-8 time in and 9-12 time out (hours, minutes,
# seconds, frames, one byte each), 13 vertical position 20, 14 justification 2, 15 comment
# flag 0, 16-127 the text field, its unused rest filled with 0x8F.
# In the text field: 0x8A breaks the line, 0x80/0x81 italics on/off, 0x82/0x83 underline
# on/off, 0x01 red and 0x07 white (teletext colours), 0x0D double height and 0x0B start box
# (not drawn), in table 00 0xC1-0xCF a diacritic that goes with the letter after it.
import os

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "tests", "data")


def gsi(blocks, subtitles, rate=b"STL25.01", table=b"00", count=None):
    g = bytearray(b" " * 1024)
    g[0:3] = b"850"
    g[3:11] = rate
    g[11:12] = b"1"
    g[12:14] = table
    g[14:16] = b"09"
    g[16:48] = b"Melvo test fixture".ljust(32)
    g[238:243] = (b"%05d" % blocks) if count is None else count
    g[243:248] = b"%05d" % subtitles
    g[248:251] = b"001"
    g[251:253] = b"40"
    g[253:255] = b"23"
    g[255:256] = b"1"
    g[256:264] = b"00000000"
    g[264:272] = b"00000000"
    return bytes(g)


def tti(number, tin, tout, text, ebn=0xFF, comment=0):
    assert len(text) <= 112
    t = bytearray(128)
    t[0] = 0
    t[1:3] = number.to_bytes(2, "little")
    t[3] = ebn
    t[4] = 0
    t[5:9] = bytes(tin)
    t[9:13] = bytes(tout)
    t[13] = 20
    t[14] = 2
    t[15] = comment
    t[16:16 + len(text)] = text
    t[16 + len(text):128] = b"\x8f" * (112 - len(text))
    return bytes(t)


def write(name, content):
    with open(os.path.join(data, name), "wb") as f:
        f.write(content)


# Four subtitles in table 00:
#  1  00:00:01:00 - 00:00:02:12 (12 frames: 480 ms): "\x0d\x0bItalic \x80word\x81\x0a\x0a" line
#     break "Caf\xc2e" (C2 acute + e: "Café")
#  2  00:00:03:00 - 00:00:04:00: "\x01Red\x07 white \x82under\x83" in one line
#  3  comment block (flag 1): not a subtitle
#  4  00:00:05:00 - 00:00:06:05: text in two blocks, extension 0x00 then 0xFF: "Two " "blocks"
ok = [
    tti(1, [0, 0, 1, 0], [0, 0, 2, 12], b"\x0d\x0bItalic \x80word\x81\x0a\x0a\x8aCaf\xc2e"),
    tti(2, [0, 0, 3, 0], [0, 0, 4, 0], b"\x01Red\x07 white \x82under\x83 <b>"),
    tti(3, [0, 0, 4, 10], [0, 0, 4, 20], b"a comment", comment=1),
    tti(4, [0, 0, 5, 0], [0, 0, 6, 5], b"Two ", ebn=0x00),
    tti(4, [0, 0, 5, 0], [0, 0, 6, 5], b"blocks"),
]
write("form-stlx.stl", gsi(len(ok), 3) + b"".join(ok))

# The same first subtitle, then one whose time out has 61 minutes (critical), then one more.
broken = [
    tti(1, [0, 0, 1, 0], [0, 0, 2, 0], b"Good one"),
    tti(2, [0, 0, 3, 0], [0, 61, 0, 0], b"Bad time"),
    tti(3, [0, 0, 5, 0], [0, 0, 6, 0], b"After the bad one"),
]
write("form-stlx-broken.stl", gsi(len(broken), 3) + b"".join(broken))

# A block count that lies: the GSI block says 99999 blocks, the file holds 2 and 17 bytes.
lies = [
    tti(1, [0, 0, 1, 0], [0, 0, 2, 0], b"First"),
    tti(2, [0, 0, 3, 0], [0, 0, 4, 0], b"Second"),
]
write("form-stlx-count-lies.stl", gsi(2, 2, count=b"99999") + b"".join(lies) + b"\x00" * 17)

# Table 01 (ISO 8859-5): 0xBF 0xE0 0xD8 0xD2 0xD5 0xE2 is "Привет"; 30 frames a second,
# 15 frames: 500 ms.
cyr = [tti(1, [0, 0, 1, 15], [0, 0, 2, 0], b"\xbf\xe0\xd8\xd2\xd5\xe2")]
write("form-stlx-cyrillic.stl", gsi(1, 1, rate=b"STL30.01", table=b"01") + b"".join(cyr))
