#!/usr/bin/env python3
"""Generates the committed code-page data of src/common.

    tools/gen_code_tables.py [--check]

Writes
  src/common/cp936_table.cpp     GBK (code page 936) pairs -> UTF-16 units
  src/common/edition_tables.cpp  GbkToBig5Table and Big5ToGbkTable

Codes come from the C library's iconv ("CP936", "CP950"); the simplified <->
traditional character mapping comes from opencc's s2t / t2s configurations,
applied to one character per line so that no phrase rule takes part. The
output depends on nothing but those two, so it is the same wherever it is
read. With --check the files are generated in memory and compared with the
committed ones (exit status 1 when they differ).

Needs: python3, the C library's iconv, opencc (Debian package "opencc").
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COMMON = os.path.join(ROOT, "src", "common")

GBK_LEADS = range(0x81, 0xFF)                       # 126 rows
GBK_TRAILS = [t for t in range(0x40, 0xFF) if t != 0x7F]  # 190 columns
BIG5_LEADS = range(0xA1, 0xFB)                      # 90 rows
BIG5_TRAILS = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))  # 157 columns

BIG5_BLANK = 0xA140  # full-width blank of the traditional edition
GBK_BLANK = 0xA1A1   # full-width blank of GBK

# Sample rows the game edition is known to use. Where opencc picks another
# form, these win.
GBK_TO_BIG5_FIXED = {
    0xB0A1: 0xB0DA, 0xD6D0: 0xA4A4, 0xB9FA: 0xB0EA,
    0xBABA: 0xBA7E, 0xC8CB: 0xA448, 0x8140: 0xA140,
}
BIG5_TO_GBK_FIXED = {
    0xB0DA: 0xB0A1, 0xA4A4: 0xD6D0, 0xB0EA: 0xB9FA, 0xA140: 0xA1A1,
}


class Iconv:
    """One-shot conversions through the C library's iconv."""

    def __init__(self, to_code, from_code):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4
        self.cd = self.libc.iconv_open(to_code.encode(), from_code.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {from_code} to {to_code}")

    def __call__(self, data):
        """The converted bytes, or None when iconv rejects the input."""
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(64)
        inptr = ctypes.c_void_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        outptr = ctypes.c_void_p(ctypes.addressof(outbuf))
        outleft = ctypes.c_size_t(64)
        self.libc.iconv(self.cd, None, None, None, None)
        r = self.libc.iconv(self.cd, ctypes.byref(inptr), ctypes.byref(inleft),
                            ctypes.byref(outptr), ctypes.byref(outleft))
        if r == ctypes.c_size_t(-1).value or inleft.value:
            return None
        if self.libc.iconv(self.cd, None, None, ctypes.byref(outptr),
                           ctypes.byref(outleft)) == ctypes.c_size_t(-1).value:
            return None
        return outbuf.raw[:64 - outleft.value]


def decode_pairs(codec, leads, trails):
    """{code: character} for every pair the code page defines as one BMP character."""
    to_utf16 = Iconv("UTF-16LE", codec)
    chars = {}
    for lead in leads:
        for trail in trails:
            out = to_utf16(bytes([lead, trail]))
            if out is None or len(out) != 2:
                continue
            chars[(lead << 8) | trail] = chr(int.from_bytes(out, "little"))
    return chars


def is_private_use(ch):
    return 0xE000 <= ord(ch) <= 0xF8FF


def opencc_map(config, chars):
    """{character: converted character}, one character per line through opencc."""
    chars = sorted(set(chars))
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.txt")
        dst = os.path.join(tmp, "out.txt")
        with open(src, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(chars) + "\n")
        subprocess.run(["opencc", "-c", config, "-i", src, "-o", dst], check=True)
        with open(dst, encoding="utf-8", newline="\n") as f:
            lines = f.read().split("\n")
    result = {}
    for ch, line in zip(chars, lines):
        result[ch] = line if len(line) == 1 else ch
    return result


def encoder(codec):
    to_codec = Iconv(codec, "UTF-16LE")
    cache = {}

    def encode(ch):
        """The two-byte code of ch in codec, or None."""
        if ch not in cache:
            out = to_codec(ch.encode("utf-16-le"))
            cache[ch] = int.from_bytes(out, "big") if out is not None and len(out) == 2 else None
        return cache[ch]
    return encode


def edition_table(chars, leads, trails, configs, target_codec, blank, fixed):
    """Entries of one edition table in index order, the number of blanks and
    the fixed rows that differ from what the mapping gives.

    configs lists the opencc configurations in order of preference; None
    stands for the character itself. The first candidate the target code
    page holds as a two-byte code wins."""
    usable = [c for c in chars.values() if not is_private_use(c)]
    maps = {c: opencc_map(c, usable) for c in configs if c is not None}
    encode = encoder(target_codec)
    entries = []
    overridden = []
    for lead in leads:
        for trail in trails:
            code = (lead << 8) | trail
            value = blank
            ch = chars.get(code)
            if ch is not None and not is_private_use(ch):
                for config in configs:
                    target = encode(ch if config is None else maps[config][ch])
                    if target is not None and target >= 0x8000:
                        value = target
                        break
            if code in fixed and fixed[code] != value:
                overridden.append((code, value, fixed[code]))
                value = fixed[code]
            entries.append(value)
    return entries, sum(1 for e in entries if e == blank), overridden


def cpp_array(decl, entries):
    lines = [decl + " = {"]
    for i in range(0, len(entries), 12):
        lines.append("    " + ", ".join(f"0x{e:04X}" for e in entries[i:i + 12]) + ",")
    lines.append("};")
    return "\n".join(lines)


HEADER = """// Generated by tools/gen_code_tables.py; do not edit by hand.
"""


def cp936_source(gbk_chars):
    entries = [ord(gbk_chars[(l << 8) | t]) if (l << 8) | t in gbk_chars else 0
               for l in GBK_LEADS for t in GBK_TRAILS]
    single = Iconv("UTF-16LE", "CP936")(b"\x80")
    euro = int.from_bytes(single, "little") if single and len(single) == 2 else 0
    return HEADER + f"""// GBK pairs (lead 0x81..0xFE, trail 0x40..0xFE without 0x7F, index
// (lead - 0x81) * 190 + column) as UTF-16 units; 0 where the pair is undefined.

#include "common/cp936_table.h"

namespace kelm::cp936 {{

const std::uint16_t kSingle80 = 0x{euro:04X};

{cpp_array("const std::array<std::uint16_t, kPairCount> kPairToUnicode", entries)}

}}  // namespace kelm::cp936
"""


def edition_source(g2b, b2g, g2b_blanks, b2g_blanks):
    return HEADER + f"""// Game-edition codes: simplified GBK characters to the traditional edition's
// codes and back. An entry is the two-byte code with the first byte of the
// text in the high half. {g2b_blanks} GBK positions have no traditional
// code (A1 40); {b2g_blanks} traditional positions have no GBK code (A1 A1).

#include "common/edition_tables.h"

namespace kelm {{

{cpp_array("const std::array<std::uint16_t, kGbkToBig5Count> GbkToBig5Table", g2b)}

{cpp_array("const std::array<std::uint16_t, kBig5ToGbkCount> Big5ToGbkTable", b2g)}

}}  // namespace kelm
"""


def main():
    check = "--check" in sys.argv[1:]
    gbk_chars = decode_pairs("CP936", GBK_LEADS, GBK_TRAILS)
    big5_chars = decode_pairs("CP950", BIG5_LEADS, BIG5_TRAILS)
    # Simplified -> traditional: the standard form, the Taiwan form, the
    # character itself (GBK holds many traditional characters), and last the
    # traditional form of a Japanese simplified character (GBK holds those too).
    g2b, g2b_blanks, g2b_fixed = edition_table(
        gbk_chars, GBK_LEADS, GBK_TRAILS, ["s2t.json", "s2tw.json", None, "jp2t.json"],
        "CP950", BIG5_BLANK, GBK_TO_BIG5_FIXED)
    b2g, b2g_blanks, b2g_fixed = edition_table(
        big5_chars, BIG5_LEADS, BIG5_TRAILS, ["t2s.json", None],
        "CP936", GBK_BLANK, BIG5_TO_GBK_FIXED)
    for code, got, want in g2b_fixed + b2g_fixed:
        print(f"fixed row {code:04X}: mapping gives {got:04X}, table keeps {want:04X}")
    outputs = {
        os.path.join(COMMON, "cp936_table.cpp"): cp936_source(gbk_chars),
        os.path.join(COMMON, "edition_tables.cpp"): edition_source(g2b, b2g, g2b_blanks, b2g_blanks),
    }
    differ = False
    for path, text in outputs.items():
        if check:
            try:
                with open(path, encoding="utf-8", newline="\n") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print(f"{os.path.relpath(path, ROOT)} differs from the generated text")
                differ = True
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    print(f"GbkToBig5Table: {len(g2b)} entries, {g2b_blanks} A1 40")
    print(f"Big5ToGbkTable: {len(b2g)} entries, {b2g_blanks} A1 A1")
    print(f"CP936 pairs defined: {len(gbk_chars)}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
