#!/usr/bin/env python3
"""Writes card.pdf and card.png: one CR80 card face (243.84 x 155.52 points,
1016 x 648 pixels at 300 dpi) split into four solid quadrants, red top left,
green top right, blue bottom left, yellow bottom right."""
import struct
import zlib

W_PT, H_PT = 243.84, 155.52
W_PX, H_PX = 1016, 648
TOP_LEFT, TOP_RIGHT = (255, 0, 0), (0, 255, 0)
BOTTOM_LEFT, BOTTOM_RIGHT = (0, 0, 255), (255, 255, 0)


def pdf():
    hw, hh = W_PT / 2, H_PT / 2
    def rect(rgb, x, y):
        r, g, b = (c / 255 for c in rgb)
        return f"{r:g} {g:g} {b:g} rg {x:.2f} {y:.2f} {hw:.2f} {hh:.2f} re f\n"
    content = (rect(TOP_LEFT, 0, hh) + rect(TOP_RIGHT, hw, hh) +
               rect(BOTTOM_LEFT, 0, 0) + rect(BOTTOM_RIGHT, hw, 0)).encode()
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {W_PT} {H_PT}] /Contents 4 0 R "
        f"/Resources << >> >>".encode(),
        b"<< /Length %d >>\nstream\n" % len(content) + content + b"endstream",
    ]
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return out


def png():
    rows = []
    for y in range(H_PX):
        left, right = (TOP_LEFT, TOP_RIGHT) if y < H_PX // 2 else (BOTTOM_LEFT, BOTTOM_RIGHT)
        rows.append(b"\0" + bytes(left) * (W_PX // 2) + bytes(right) * (W_PX // 2))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    # 300 dpi = 11811 pixels per metre.
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W_PX, H_PX, 8, 2, 0, 0, 0)) +
            chunk(b"pHYs", struct.pack(">IIB", 11811, 11811, 1)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open("card.pdf", "wb") as f:
        f.write(pdf())
    with open("card.png", "wb") as f:
        f.write(png())
