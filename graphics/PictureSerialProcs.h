// Serialisation procedures that keep a picture's images.
//
// Left to itself, Skia writes only an image's own encoded bytes, so an image made from pixels
// (a snapshot, a raster image) is written as nothing and lost on the way back. These write
// every image as PNG inside Skia's picture format, and read PNG images back.
#pragma once

#include "include/core/SkSerialProcs.h"

namespace tramu {

SkSerialProcs pngImageSerialProcs();
SkDeserialProcs pngImageDeserialProcs();

}  // namespace tramu
