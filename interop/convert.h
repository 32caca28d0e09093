// Conversions between the host's plain numbers, arrays and strings and Skia's value types.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "include/codec/SkCodec.h"
#include "include/codec/SkCodecAnimation.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkImageInfo.h"
#include "include/core/SkM44.h"
#include "include/core/SkMatrix.h"
#include "include/core/SkRRect.h"
#include "include/core/SkRect.h"
#include "include/core/SkSamplingOptions.h"
#include "include/core/SkString.h"
#include "include/core/SkSurfaceProps.h"
#include "modules/skparagraph/include/TextStyle.h"
#include "modules/skshaper/include/SkShaper.h"
#include "modules/svg/include/SkSVGTypes.h"

namespace tramu {

// --- Host records ------------------------------------------------------------------

struct ImageInfoRecord {
    int32_t width, height, colorType, alphaType;
};

struct FrameInfoRecord {
    int32_t requiredFrame, duration, fullyReceived, alphaType, hasAlphaWithinBounds,
            disposalMethod, blend, left, top, right, bottom;
};

struct ShapingFeatureRecord {
    uint32_t tag, value;
    int32_t start, end;
};

struct FontFeatureRecord {
    int32_t tag, value;
};

static_assert(sizeof(ImageInfoRecord) == 16);
static_assert(sizeof(FrameInfoRecord) == 44);
static_assert(sizeof(ShapingFeatureRecord) == 16);
static_assert(sizeof(FontFeatureRecord) == 8);

// --- In --------------------------------------------------------------------------------

// A null pointer is the empty string.
SkString toSkString(const char* text);
std::vector<SkString> toSkStringVector(const char* const* texts, int32_t count);

// Optional host arrays, copied for the call; null gives nothing.
std::unique_ptr<SkMatrix> toMatrix(const float* values);       // 9 floats, SkMatrix order
std::unique_ptr<SkM44> toM44(const float* values);             // 16 floats, row-major
std::unique_ptr<SkIRect> toIRect(const int32_t* values);       // left, top, right, bottom
std::unique_ptr<SkRect> toRect(const float* values);           // left, top, right, bottom
std::unique_ptr<SkSurfaceProps> toSurfaceProps(const int32_t* values);  // flags, geometry

// An image description; the info takes its own reference to the colour space (0 for none).
SkImageInfo toImageInfo(int32_t width, int32_t height, int32_t colorType, int32_t alphaType, int64_t colorSpace);

SkRRect toRRect(float left, float top, float right, float bottom, const float* radii, int32_t count);
SkFontStyle toFontStyle(int32_t packed);
SkSamplingOptions toSamplingOptions(int32_t first, int32_t second);
std::vector<SkShaper::Feature> toShaperFeatures(const ShapingFeatureRecord* records, int32_t count);

// --- Out -------------------------------------------------------------------------------

int32_t fromFontStyle(const SkFontStyle& style);
void copyRectToHost(const SkRect& rect, float* out);
void copyPointToHost(const SkPoint& point, float* out);
void copyRRectToHost(const SkRRect& rrect, float* out);
void copyImageInfoToHost(SkImageInfo info, ImageInfoRecord* out, int64_t* colorSpaceOut);
void copyFrameInfoToHost(const SkCodec::FrameInfo& info, FrameInfoRecord* out);
void copyFrameInfosToHost(const std::vector<SkCodec::FrameInfo>& infos, FrameInfoRecord* out);
void copySVGLengthToHost(const SkSVGLength& length, int32_t* out);
void copyPreserveAspectRatioToHost(const SkSVGPreserveAspectRatio& ratio, int32_t* out);
void fontFeaturesToHost(std::vector<skia::textlayout::FontFeature> features, FontFeatureRecord* out);

}  // namespace tramu
