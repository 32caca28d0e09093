#!/usr/bin/env python3
"""Writes the small image files the codec and image tests decode.

Every file is built byte by byte here (the standard library's zlib aside), so each one shows
exactly what it holds. The JPEG pair needs a real JPEG to break: it is encoded by the library
itself, whose path is the one argument (build/libtramu-linux-x64.so).

    python3 tests/data/make_fixtures.py build/libtramu-linux-x64.so
"""
import ctypes
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

RED, GREEN, BLUE, WHITE = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


# --- PNG ---------------------------------------------------------------------------------------

def png(width, height, rgba_rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(row) for row in rgba_rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 0)) + chunk(b"IEND", b""))


# --- GIF ---------------------------------------------------------------------------------------

def lzw_literal(indices, min_code_size=2):
    """LZW codes that never grow the table past its first width: a clear code before every
    second pixel, so any decoder reads the same indices back."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    for i, index in enumerate(indices):
        if i % 2 == 0:
            codes.append(clear)
        codes.append(index)
    codes.append(end)
    bits, count, out = 0, 0, bytearray()
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + out[i:i + 255] for i in range(0, len(out), 255))
    return bytes([min_code_size]) + blocks + b"\0"


def gif_frame(left, top, width, height, index, delay_cs):
    control = b"\x21\xF9\x04" + bytes([1 << 2]) + struct.pack("<H", delay_cs) + b"\0\0"  # disposal: keep
    descriptor = b"\x2C" + struct.pack("<HHHH", left, top, width, height) + b"\0"
    return control + descriptor + lzw_literal([index] * (width * height))


def gif_head(width, height):
    palette = bytes(RED + GREEN + BLUE + WHITE)
    screen = struct.pack("<HH", width, height) + b"\x91\0\0"  # global table of 4, 2 bits a pixel
    loop = b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0"  # repeat for ever
    return b"GIF89a" + screen + palette + loop


# 4 x 4: all red for 100 ms, then a green 2 x 2 square at (1, 1) for 200 ms.
TWO_FRAMES_GIF = gif_head(4, 4) + gif_frame(0, 0, 4, 4, 0, 10) + gif_frame(1, 1, 2, 2, 1, 20) + b"\x3B"


# --- BMP and ICO -------------------------------------------------------------------------------

def bmp_info_header(width, height, bpp, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, 0, image_size, 2835, 2835, 0, 0)


def bmp_24(rows):  # rows top to bottom of (r, g, b)
    width, height = len(rows[0]), len(rows)
    stride = (width * 3 + 3) & ~3
    pixels = b"".join(bytes(c for (r, g, b) in row for c in (b, g, r)).ljust(stride, b"\0") for row in reversed(rows))
    header = b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    return header + bmp_info_header(width, height, 24, len(pixels)) + pixels


def ico_32(rows):  # one 32-bit BMP image with its AND mask, rows top to bottom of (r, g, b)
    width, height = len(rows[0]), len(rows)
    pixels = b"".join(bytes(c for (r, g, b) in row for c in (b, g, r, 255)) for row in reversed(rows))
    mask = b"\0" * (((width + 31) // 32) * 4 * height)
    image = bmp_info_header(width, height * 2, 32, len(pixels) + len(mask)) + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width, height, 0, 0, 1, 32, len(image), 22)
    return directory + image


# --- WBMP --------------------------------------------------------------------------------------

# 8 x 2, one bit a pixel, 1 white: the first row white then black, the second the other way.
WBMP = bytes([0, 0, 8, 2, 0xF0, 0x0F])


def library_jpeg(library_path):
    """A 4 x 4 JPEG of one colour, encoded by the library at quality 90."""
    lib = ctypes.CDLL(library_path)
    lib.org_brondel_skia_Image__1nMakeRaster.restype = ctypes.c_int64
    lib.org_brondel_skia_Image__1nMakeRaster.argtypes = [ctypes.c_int32] * 4 + [ctypes.c_int64, ctypes.c_void_p,
                                                                                  ctypes.c_int32]
    lib.org_brondel_skia_Image__1nEncodeToData.restype = ctypes.c_int64
    lib.org_brondel_skia_Image__1nEncodeToData.argtypes = [ctypes.c_int64] + [ctypes.c_int32] * 3
    lib.org_brondel_skia_Data__1nSize.argtypes = [ctypes.c_int64]
    lib.org_brondel_skia_Data__1nBytes.argtypes = [ctypes.c_int64, ctypes.c_int32, ctypes.c_int32, ctypes.c_void_p]
    pixels = (ctypes.c_uint8 * 64)(*([200, 100, 50, 255] * 16))
    image = lib.org_brondel_skia_Image__1nMakeRaster(4, 4, 4, 1, 0, pixels, 16)  # RGBA 8888, opaque
    data = lib.org_brondel_skia_Image__1nEncodeToData(image, 3, 90, 0)
    out = ctypes.create_string_buffer(lib.org_brondel_skia_Data__1nSize(data))
    lib.org_brondel_skia_Data__1nBytes(data, 0, len(out), out)
    return out.raw


def broken_jpeg_header(jpeg):
    """The same JPEG whose frame header (SOF0) claims a length past the end of the file."""
    at = jpeg.index(b"\xFF\xC0")
    return jpeg[:at + 2] + b"\xFF\xFF" + jpeg[at + 4:]


def main():
    rows = [[RED, GREEN, BLUE], [WHITE, (0, 0, 0), (128, 128, 128)]]
    write("two_frames.gif", TWO_FRAMES_GIF)
    write("tiny.bmp", bmp_24(rows))
    write("tiny.ico", ico_32(rows))
    write("tiny.wbmp", WBMP)

    # Broken files: each must fail cleanly, never crash.
    whole = png(4, 4, [[255, 0, 0, 255] * 4] * 4)
    write("truncated.png", whole[:whole.index(b"IDAT") + 24])
    corrupt = gif_head(4, 4) + b"\x2C" + struct.pack("<HHHH", 0, 0, 4, 4) + b"\0" + b"\x0F\x05\xFF\xFF\xFF\xFF\xFF\0"
    write("corrupt.gif", corrupt)
    if len(sys.argv) > 1:
        write("broken_header.jpg", broken_jpeg_header(library_jpeg(sys.argv[1])))


if __name__ == "__main__":
    main()
