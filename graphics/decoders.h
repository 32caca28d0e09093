// The decoders this library opens encoded images with, in the order it tries them.
#pragma once

#include <memory>

#include "include/codec/SkCodec.h"
#include "include/core/SkData.h"

namespace tramu {

// A codec over the bytes from the first decoder that recognises them (PNG, JPEG, WebP, GIF,
// ICO, BMP, WBMP), or null; empty or null data gives null.
std::unique_ptr<SkCodec> makeCodec(sk_sp<const SkData> data);

}  // namespace tramu
