#!/usr/bin/env python3
"""Writes the seeds of the graphics fuzz targets into fuzz/corpus/<target>/.

Images, pictures, serialised paths and text blobs are made by the library itself, whose path is
the one argument (build/libtramu-linux-x64.so); SVG documents and animations are written here by
hand. Text blobs name installed fonts, so the seeds are made with the tests' fonts, as the fuzz
tests replay them.
Targets that read parameters take them from the end of an input (as FuzzedDataProvider does),
so those seeds carry a tail after the document.

    FONTCONFIG_FILE=build/tests/fonts.conf python3 fuzz/make_seeds.py build/libtramu-linux-x64.so
"""
import ctypes
import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TEST_DATA = os.path.join(HERE, "..", "tests", "data")
JPEG, PNG, WEBP = 3, 4, 6


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


class Library:
    """Calls exports by their short family names; floats cross as 32-bit floats."""

    def __init__(self, path):
        self.lib = ctypes.CDLL(path)

    def __call__(self, name, *args, result=ctypes.c_int64):
        fn = getattr(self.lib, "org_brondel_skia_" + name)
        fn.restype = result
        fn.argtypes = None
        return fn(*[ctypes.c_float(a) if isinstance(a, float) else ctypes.c_int64(a) if isinstance(a, int) else a
                    for a in args])

    def bytes_of(self, data):
        out = ctypes.create_string_buffer(self("Data__1nSize", data, result=ctypes.c_int32))
        self("Data__1nBytes", data, 0, len(out), out, result=None)
        return out.raw


def floats(*values):
    return (ctypes.c_float * len(values))(*values)


# --- Parameters at the end of an input -----------------------------------------------------------

def tail(*fields):
    """The bytes that FuzzedDataProvider reads back as these fields, in the order it reads them.
    A field is (bytes it takes, unsigned value)."""
    return b"".join(value.to_bytes(size, "little") for size, value in reversed(fields))


def in_range(value, low, high):
    """A float field of ConsumeFloatingPointInRange(low, high)."""
    return 4, round((value - low) / (high - low) * 0xFFFFFFFF)


def byte(value):
    return 1, value


# --- Codec: images encoded by the library, plus the small image fixtures of the tests ------------

def gradient_image(lib, width, height, alpha):
    pixels = bytearray()
    for y in range(height):
        for x in range(width):
            pixels += bytes([x * 255 // width, y * 255 // height, 128, alpha(x, y)])
    buffer = (ctypes.c_uint8 * len(pixels)).from_buffer(pixels)
    return lib("Image__1nMakeRaster", width, height, 4, 3, 0, buffer, width * 4)  # RGBA 8888, unpremul


def encoded(lib, image, format, quality=80):
    return lib.bytes_of(lib("Image__1nEncodeToData", image, format, quality, 6))


def with_exif_orientation(jpeg, orientation):
    """The JPEG with an APP1 Exif segment holding one orientation tag after its SOI marker."""
    tiff = b"MM\0\x2a" + struct.pack(">I", 8) + struct.pack(">H", 1)
    tiff += struct.pack(">HHIHH", 0x0112, 3, 1, orientation, 0) + struct.pack(">I", 0)
    body = b"Exif\0\0" + tiff
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(body) + 2) + body + jpeg[2:]


def codec_seeds(lib):
    opaque = gradient_image(lib, 12, 8, lambda x, y: 255)
    translucent = gradient_image(lib, 8, 8, lambda x, y: (x + y) * 16)
    write("codec", "png-translucent", encoded(lib, translucent, PNG))
    write("codec", "jpeg", encoded(lib, opaque, JPEG))
    write("codec", "jpeg-exif-rotated", with_exif_orientation(encoded(lib, opaque, JPEG), 6))
    write("codec", "webp-lossy", encoded(lib, translucent, WEBP))
    for fixture in ("two_frames.gif", "tiny.bmp", "tiny.ico", "tiny.wbmp", "truncated.png"):
        shutil.copyfile(os.path.join(TEST_DATA, fixture),
                        os.path.join(HERE, "corpus", "codec", fixture.replace("_", "-").replace(".", "-")))


# --- Picture: recordings serialised by the library --------------------------------------------------

def picture_seeds(lib):
    recorder = lib("PictureRecorder__1nMake")
    canvas = lib("PictureRecorder__1nBeginRecording", recorder, 0.0, 0.0, 64.0, 64.0, 0)
    paint = lib("Paint__1nMake")
    lib("Paint__1nSetColor", paint, 0xFF2080C0, result=None)
    lib("Canvas__1nDrawRect", canvas, 4.0, 4.0, 40.0, 30.0, paint, result=None)
    lib("Canvas__1nSaveLayerRect", canvas, 0.0, 0.0, 64.0, 64.0, paint, result=ctypes.c_int32)
    lib("Canvas__1nRotate", canvas, 30.0, 32.0, 32.0, result=None)
    lib("Canvas__1nClipRect", canvas, 8.0, 8.0, 56.0, 56.0, 1, 1, result=None)
    path = lib("Path__1nMakeFromSVGString", b"M10 10 Q30 0 50 10 C60 30 40 60 20 50 Z")
    lib("Paint__1nSetMode", paint, 1, result=None)  # stroke
    lib("Paint__1nSetStrokeWidth", paint, 3.0, result=None)
    lib("Canvas__1nDrawPath", canvas, path, paint, result=None)
    lib("Canvas__1nDrawRRect", canvas, 20.0, 20.0, 60.0, 50.0, floats(6.0), 1, paint, result=None)
    image = gradient_image(lib, 6, 6, lambda x, y: 200)
    lib("Canvas__1nDrawImageRect", canvas, image, 0.0, 0.0, 6.0, 6.0, 30.0, 30.0, 60.0, 60.0, 1, 0, 0, 0,
        result=None)
    lib("Canvas__1nRestore", canvas, result=None)
    picture = lib("PictureRecorder__1nFinishRecordingAsPicture", recorder)
    write("picture", "shapes-layer-image", lib.bytes_of(lib("Picture__1nSerializeToData", picture)))
    placeholder = lib("Picture__1nMakePlaceholder", 0.0, 0.0, 10.0, 10.0)
    write("picture", "placeholder", lib.bytes_of(lib("Picture__1nSerializeToData", placeholder)))


# --- Text blobs: typefaces installed, empty and met again -------------------------------------------

def glyphs(*ids):
    return (ctypes.c_uint16 * len(ids))(*ids)


def blob_bytes(lib, blob):
    return lib.bytes_of(lib("TextBlob__1nSerializeToData", blob))


def text_blob_seeds(lib):
    """The seeds written before these (seed-builder-four-positionings, seed-embedded-typeface,
    seed-shaped-*) hold typeface records of an older form of the library's and stay as they are."""
    manager = lib("FontMgr__1nDefault")
    normal, bold = 400 | 5 << 16, 700 | 5 << 16
    dejavu = lib("Font__1nMakeTypefaceSize", lib("FontMgr__1nMatchFamilyStyle", manager, b"DejaVu Sans", normal), 20.0)
    inter = lib("Font__1nMakeTypefaceSize", lib("FontMgr__1nMatchFamilyStyle", manager, b"Inter", bold), 16.0)
    default = lib("Font__1nMakeDefault")
    write("text_blob", "seed-installed-by-name",
          blob_bytes(lib, lib("TextBlob__1nMakeFromPosH", glyphs(43, 76, 4), 3, floats(0, 14, 20), 30.0, dejavu)))
    write("text_blob", "seed-default-font",
          blob_bytes(lib, lib("TextBlob__1nMakeFromPosH", glyphs(43, 76), 2, floats(0, 14), 30.0, default)))
    # Runs in two installed faces, the empty typeface, and the first face again.
    builder = lib("TextBlobBuilder__1nMake")
    for font, y in ((dejavu, 20.0), (inter, 40.0), (default, 50.0), (dejavu, 60.0)):
        lib("TextBlobBuilder__1nAppendRunPos", builder, font, glyphs(43, 76), 2, floats(0, y, 14, y), None,
            result=None)
    write("text_blob", "seed-runs-installed-empty-repeated", blob_bytes(lib, lib("TextBlobBuilder__1nBuild", builder)))


# --- Paths and regions --------------------------------------------------------------------------------

def fuzzed_string(text):
    """A string as ConsumeRandomLengthString reads it: backslashes doubled, ended by one backslash."""
    return text.replace(b"\\", b"\\\\") + b"\\;"


def serialised_path(lib, svg):
    path = lib("Path__1nMakeFromSVGString", svg)
    size = lib("Path__1nSerializeToBytes", path, None, result=ctypes.c_int32)
    out = ctypes.create_string_buffer(size)
    lib("Path__1nSerializeToBytes", path, out, result=ctypes.c_int32)
    return out.raw


def path_region_seeds(lib):
    curves = b"M0 0 L40 0 Q60 20 40 40 C30 60 10 60 0 40 A10 10 0 0 1 -10 20 Z M5 5 h10 v10 z"
    square = b"M-20 -20 H30 V30 H-20 Z"
    middle = bytes((i * 37 + 11) % 256 for i in range(96))  # floats, flags and rectangles
    for name, one, two, text_one, text_two in (
            ("bytes-and-text", serialised_path(lib, curves), square, 0, 1),
            ("text-and-text", curves, square, 1, 1),
            ("bytes-and-bytes", serialised_path(lib, square), serialised_path(lib, curves), 0, 0)):
        write("path_region", name,
              fuzzed_string(one) + fuzzed_string(two) + middle + tail(byte(text_one), byte(text_two)))


# --- SVG documents --------------------------------------------------------------------------------

SVG_DOCUMENTS = {
    "shapes-viewbox": b"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 32 24"
 preserveAspectRatio="xMidYMax slice">
 <rect x="1" y="1" width="20" height="10" rx="3" fill="#c04020" stroke="navy" stroke-width="1.5"/>
 <circle cx="24" cy="16" r="6" fill-opacity="0.5"/>
 <path d="M2 20 q5 -8 10 0 t10 0" fill="none" stroke="green" stroke-dasharray="2 1"/>
 <polygon points="26,2 30,8 22,8"/>
</svg>
""",
    "gradients-clip-use": b"""<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
 width="100%" height="50%">
 <defs>
  <linearGradient id="g" x1="0" x2="1" gradientTransform="rotate(20)"><stop offset="0" stop-color="red"/>
   <stop offset="1" stop-color="blue" stop-opacity=".5"/></linearGradient>
  <radialGradient id="r" cx="50%" cy="50%" r="40%"><stop offset="0.2" stop-color="#ff0"/>
   <stop offset="1" stop-color="#0f0"/></radialGradient>
  <clipPath id="c"><circle cx="30" cy="30" r="25"/></clipPath>
  <g id="shape"><rect width="20" height="20" fill="url(#r)"/></g>
 </defs>
 <g clip-path="url(#c)" transform="translate(4 4) scale(1.2)" opacity="0.8">
  <rect width="60" height="60" fill="url(#g)"/>
  <use xlink:href="#shape" x="10" y="10"/>
 </g>
 <ellipse cx="50" cy="10" rx="8" ry="4" fill="none" stroke="black"/>
 <line x1="0" y1="63" x2="63" y2="0" stroke="#888"/>
</svg>
""",
    "filter-mask-pattern": b"""<svg xmlns="http://www.w3.org/2000/svg" x="2mm" y="1in" width="10cm" height="40pt">
 <defs>
  <filter id="f"><feGaussianBlur stdDeviation="2"/><feOffset dx="2" dy="1"/><feColorMatrix type="saturate"
   values="0.3"/></filter>
  <mask id="m"><rect width="40" height="40" fill="white"/><circle cx="20" cy="20" r="8" fill="black"/></mask>
  <pattern id="p" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="4" height="4"/></pattern>
 </defs>
 <rect width="40" height="40" fill="url(#p)" mask="url(#m)"/>
 <polyline points="0,0 10,30 20,5 40,40" fill="none" stroke="purple" filter="url(#f)"/>
 <text x="4" y="30" font-size="12">Hi</text>
</svg>
""",
}


def svg_seeds():
    parameters = tail(in_range(64, -256, 256), in_range(48, -256, 256), in_range(96, 0, 300))
    for name, document in SVG_DOCUMENTS.items():
        write("svg", name, document + parameters)


# --- Animations -----------------------------------------------------------------------------------

ANIMATIONS = {
    # A shape layer whose position and fill colour are keyframed.
    "shape-keyframes": b"""{"v":"5.7.4","fr":30,"ip":0,"op":60,"w":64,"h":64,"layers":[
 {"ty":4,"ind":1,"ip":0,"op":60,"st":0,"ks":{
  "o":{"a":0,"k":100},"r":{"a":1,"k":[{"t":0,"s":[0],"o":{"x":[0.3],"y":[0]},"i":{"x":[0.7],"y":[1]}},{"t":60,"s":[90]}]},
  "p":{"a":1,"k":[{"t":0,"s":[10,32,0],"o":{"x":0,"y":0},"i":{"x":1,"y":1}},{"t":60,"s":[54,32,0]}]},
  "a":{"a":0,"k":[0,0,0]},"s":{"a":0,"k":[100,100,100]}},
  "shapes":[{"ty":"gr","it":[
   {"ty":"rc","d":1,"s":{"a":0,"k":[20,12]},"p":{"a":0,"k":[0,0]},"r":{"a":0,"k":3}},
   {"ty":"el","d":1,"s":{"a":0,"k":[10,10]},"p":{"a":0,"k":[8,0]}},
   {"ty":"st","c":{"a":0,"k":[0,0,0,1]},"o":{"a":0,"k":100},"w":{"a":0,"k":2},"lc":2,"lj":2},
   {"ty":"fl","c":{"a":1,"k":[{"t":0,"s":[1,0,0,1]},{"t":60,"s":[0,0,1,1]}]},"o":{"a":0,"k":100},"r":1},
   {"ty":"tr","p":{"a":0,"k":[0,0]},"a":{"a":0,"k":[0,0]},"s":{"a":0,"k":[100,100]},"r":{"a":0,"k":0},
    "o":{"a":0,"k":100}}]}]}]}""",
    # A solid layer under a masked, trimmed path in a precomposition, and an unknown layer type
    # that the builder's logger reports.
    "precomp-mask-trim": b"""{"v":"5.5.0","fr":24,"ip":0,"op":48,"w":80,"h":40,
 "assets":[{"id":"comp","layers":[
  {"ty":4,"ind":1,"ip":0,"op":48,"ks":{},"shapes":[
   {"ty":"sh","ks":{"a":0,"k":{"c":true,"v":[[0,0],[30,0],[30,30]],"i":[[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0]]}}},
   {"ty":"tm","s":{"a":0,"k":0},"e":{"a":1,"k":[{"t":0,"s":[0]},{"t":48,"s":[100]}]},"o":{"a":0,"k":0},"m":1},
   {"ty":"st","c":{"a":0,"k":[0,0.5,0,1]},"o":{"a":0,"k":100},"w":{"a":0,"k":3}}]}]}],
 "layers":[
  {"ty":0,"ind":1,"refId":"comp","w":80,"h":40,"ip":0,"op":48,"ks":{"o":{"a":0,"k":80}},
   "hasMask":true,"masksProperties":[{"mode":"a","inv":false,"pt":{"a":0,"k":{"c":true,
    "v":[[0,0],[60,0],[60,40],[0,40]],"i":[[0,0],[0,0],[0,0],[0,0]],"o":[[0,0],[0,0],[0,0],[0,0]]}},
    "o":{"a":0,"k":100}}]},
  {"ty":1,"ind":2,"sc":"#336699","sw":80,"sh":40,"ip":0,"op":48,"ks":{}},
  {"ty":99,"ind":3,"ip":0,"op":48,"ks":{}}]}""",
    # A text layer whose text holds an escaped surrogate pair, lone halves of one and an escaped
    # backslash before a u: the makers join the pair and leave the rest for skottie.
    "text-escaped-pairs": b"""{"v":"5.7.4","fr":30,"ip":0,"op":30,"w":64,"h":64,
 "fonts":{"list":[{"fName":"DejaVuSans","fFamily":"DejaVu Sans","fStyle":"Regular","ascent":75}]},
 "layers":[{"ty":5,"ind":1,"ip":0,"op":30,"st":0,"ks":{"p":{"a":0,"k":[4,40,0]}},
  "t":{"d":{"k":[{"t":0,"s":{"s":20,"f":"DejaVuSans","t":"\\ud83d\\ude00 \\uD83D\\uDE00\\ud83d \\ude00\\\\ud83d",
   "j":0,"tr":0,"lh":24,"ls":0,"fc":[0,0,1]}}]},"p":{},"m":{"g":1,"a":{"a":0,"k":[0,0]}},"a":[]}}]}""",
}


def skottie_seeds():
    for name, json in ANIMATIONS.items():
        for with_builder in (0, 1):
            parameters = tail(byte(with_builder), byte(with_builder), byte(0), in_range(0, -0.5, 1.5),
                              in_range(0.5, -0.5, 1.5), in_range(1, -0.5, 1.5))
            write("skottie", name + ("-builder" if with_builder else ""), json + parameters)


def main():
    lib = Library(sys.argv[1])
    codec_seeds(lib)
    picture_seeds(lib)
    text_blob_seeds(lib)
    path_region_seeds(lib)
    svg_seeds()
    skottie_seeds()


if __name__ == "__main__":
    main()
