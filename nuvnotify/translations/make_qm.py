#!/usr/bin/env python3
"""Writes the notifier's compiled translation catalogues (Qt .qm) from the
plain catalogues beside this script: one message a line, context, source text
and translation separated by tabs, with \\n standing for a line break.
Run it after editing a catalogue: python3 make_qm.py"""
import os
import struct

MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])
TAG_END, TAG_TRANSLATION, TAG_SOURCE, TAG_CONTEXT, TAG_COMMENT = 1, 3, 6, 7, 8
SECTION_HASHES, SECTION_MESSAGES = 0x42, 0x69


def elf_hash(data):
    h = 0
    for c in data:
        h = ((h << 4) + c) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
        h &= ~g & 0xFFFFFFFF
    return h or 1


def message(context, source, translation):
    out = bytes([TAG_TRANSLATION]) + struct.pack(">I", len(translation.encode("utf-16-be")))
    out += translation.encode("utf-16-be")
    for tag, text in ((TAG_SOURCE, source), (TAG_CONTEXT, context), (TAG_COMMENT, "")):
        raw = text.encode("utf-8")
        out += bytes([tag]) + struct.pack(">I", len(raw)) + raw
    return out + bytes([TAG_END])


def compile_catalogue(lines):
    messages = b""
    hashes = []
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        context, source, translation = line.rstrip("\n").split("\t")
        source = source.replace("\\n", "\n")
        translation = translation.replace("\\n", "\n")
        hashes.append((elf_hash(source.encode("utf-8")), len(messages)))
        messages += message(context, source, translation)
    hashes.sort()
    table = b"".join(struct.pack(">II", h, o) for h, o in hashes)
    return (MAGIC + bytes([SECTION_HASHES]) + struct.pack(">I", len(table)) + table + bytes([SECTION_MESSAGES]) +
            struct.pack(">I", len(messages)) + messages)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(os.listdir(here)):
        if name.endswith(".txt"):
            with open(os.path.join(here, name), encoding="utf-8") as source:
                data = compile_catalogue(source.readlines())
            with open(os.path.join(here, name[:-4] + ".qm"), "wb") as target:
                target.write(data)
