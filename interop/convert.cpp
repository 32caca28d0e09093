/*
 * Turns host values such as nullable C strings, optional float and int arrays, packed integers and
 * fixed-layout records into Skia value types, and copies Skia results back into host buffers.
 * Inputs given as pointers yield nothing, or an empty value, when the pointer is null. Outputs are
 * written in fixed orders that the host records and float arrays share with the host. Font styles,
 * sampling options and font feature tags travel as packed 32-bit integers, and the same bit layout
 * is used in both directions.
 */
#include "interop/convert.h"

#include <algorithm>
#include <cstring>

#include "interop/handles.h"

namespace tramu {

SkString toSkString(const char* text) {
    return text ? SkString(text) : SkString();
}

std::vector<SkString> toSkStringVector(const char* const* texts, int32_t count) {
    // A null array or a zero count gives an empty vector. A null entry inside the array becomes an
    // empty string through toSkString.
    if (!texts || count == 0) return {};
    std::vector<SkString> strings(count);  // a negative count is the host's fault: length_error
    for (int32_t i = 0; i < count; ++i) strings[i] = toSkString(texts[i]);
    return strings;
}

std::unique_ptr<SkMatrix> toMatrix(const float* v) {
    if (!v) return nullptr;
    auto m = std::make_unique<SkMatrix>();
    // set9 reads the nine values in SkMatrix's index order: scaleX, skewX, transX, skewY, scaleY,
    // transY, then the three perspective terms.
    m->set9(v);
    return m;
}

std::unique_ptr<SkM44> toM44(const float* v) {
    if (!v) return nullptr;
    return std::make_unique<SkM44>(SkM44::RowMajor(v));
}

std::unique_ptr<SkIRect> toIRect(const int32_t* v) {
    if (!v) return nullptr;
    // MakeLTRB stores the four values as given and does not sort them, so a left greater than
    // right gives an empty rect.
    return std::make_unique<SkIRect>(SkIRect::MakeLTRB(v[0], v[1], v[2], v[3]));
}

std::unique_ptr<SkRect> toRect(const float* v) {
    if (!v) return nullptr;
    return std::make_unique<SkRect>(SkRect::MakeLTRB(v[0], v[1], v[2], v[3]));
}

SkImageInfo toImageInfo(int32_t width, int32_t height, int32_t colorType, int32_t alphaType, int64_t colorSpace) {
    // sk_ref_sp adds a reference, so the host keeps the reference it already holds. A 0 handle
    // gives a null colour space.
    return SkImageInfo::Make(width, height, static_cast<SkColorType>(colorType), static_cast<SkAlphaType>(alphaType),
                             sk_ref_sp(ptr<SkColorSpace>(colorSpace)));
}

std::unique_ptr<SkSurfaceProps> toSurfaceProps(const int32_t* v) {
    if (!v) return nullptr;
    // v[0] holds the SkSurfaceProps flag bits and v[1] the pixel geometry.
    return std::make_unique<SkSurfaceProps>(static_cast<uint32_t>(v[0]), static_cast<SkPixelGeometry>(v[1]));
}

SkRRect toRRect(float left, float top, float right, float bottom, const float* r, int32_t count) {
    SkRRect rrect;  // all zero: Skia's empty rounded rectangle
    const SkRect rect = SkRect::MakeLTRB(left, top, right, bottom);
    // The count picks the radii form. 1 is one radius for both axes of every corner, 2 is an x and
    // y radius shared by all corners, 4 is one circular radius per corner, and 8 is an x,y pair
    // per corner. Any other count returns the empty rounded rectangle, even when the rect itself
    // is not empty.
    switch (count) {
        case 1: rrect.setRectXY(rect, r[0], r[0]); break;
        case 2: rrect.setRectXY(rect, r[0], r[1]); break;
        case 4: {
            // The corner order is Skia's: upper-left, upper-right, lower-right, lower-left.
            const SkVector radii[4] = {{r[0], r[0]}, {r[1], r[1]}, {r[2], r[2]}, {r[3], r[3]}};
            rrect.setRectRadii(rect, radii);
            break;
        }
        case 8: {
            const SkVector radii[4] = {{r[0], r[1]}, {r[2], r[3]}, {r[4], r[5]}, {r[6], r[7]}};
            rrect.setRectRadii(rect, radii);
            break;
        }
        default: break;
    }
    return rrect;
}

SkFontStyle toFontStyle(int32_t packed) {
    const uint32_t bits = static_cast<uint32_t>(packed);
    // Weight sits in bits 0 to 15, width in bits 16 to 23 and slant in bits 24 to 31. Each is
    // clamped to Skia's range: weight at most 1000, width 1 to 9, slant at most 2. For example,
    // 0x01050190 gives weight 400, width 5 and slant 1.
    const int weight = std::min<int>(bits & 0xFFFF, 1000);
    const int width = std::clamp<int>((bits >> 16) & 0xFF, 1, 9);
    const int slant = std::min<int>((bits >> 24) & 0xFF, 2);
    return SkFontStyle(weight, width, static_cast<SkFontStyle::Slant>(slant));
}

int32_t fromFontStyle(const SkFontStyle& style) {
    // This is the inverse packing. Skia's weight, width and slant already fit their fields, so no
    // masking is needed.
    return static_cast<int32_t>(static_cast<uint32_t>(style.weight()) |
                                (static_cast<uint32_t>(style.width()) << 16) |
                                (static_cast<uint32_t>(style.slant()) << 24));
}

static float floatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

SkSamplingOptions toSamplingOptions(int32_t first, int32_t second) {
    // A negative first value marks cubic resampling. Clearing its sign bit recovers the float bits
    // of B, so B is never negative, and second carries the float bits of C. Otherwise first is the
    // filter mode and second the mipmap mode.
    if (first < 0) {
        const float b = floatFromBits(static_cast<uint32_t>(first) & 0x7FFFFFFF);
        const float c = floatFromBits(static_cast<uint32_t>(second));
        return SkSamplingOptions(SkCubicResampler{b, c});
    }
    return SkSamplingOptions(static_cast<SkFilterMode>(first), static_cast<SkMipmapMode>(second));
}

std::vector<SkShaper::Feature> toShaperFeatures(const ShapingFeatureRecord* records, int32_t count) {
    // A zero count returns before records is read, so a null records pointer is allowed only with
    // a zero count.
    if (count == 0) return {};
    std::vector<SkShaper::Feature> features(count);
    for (int32_t i = 0; i < count; ++i) {
        const ShapingFeatureRecord& r = records[i];
        // start and end are sign-extended before they become size_t, so -1 becomes SIZE_MAX.
        features[i] = {r.tag, r.value, static_cast<size_t>(static_cast<int64_t>(r.start)),
                       static_cast<size_t>(static_cast<int64_t>(r.end))};
    }
    return features;
}

void copyRectToHost(const SkRect& rect, float* out) {
    // A null output pointer skips the copy, so a caller may pass none for a result it does not
    // want.
    if (!out) return;
    out[0] = rect.fLeft;
    out[1] = rect.fTop;
    out[2] = rect.fRight;
    out[3] = rect.fBottom;
}

void copyPointToHost(const SkPoint& point, float* out) {
    if (!out) return;
    out[0] = point.fX;
    out[1] = point.fY;
}

void copyRRectToHost(const SkRRect& rrect, float* out) {
    if (!out) return;
    copyRectToHost(rrect.rect(), out);
    static constexpr SkRRect::Corner kCorners[4] = {
            SkRRect::kUpperLeft_Corner, SkRRect::kUpperRight_Corner,
            SkRRect::kLowerRight_Corner, SkRRect::kLowerLeft_Corner};
    // The radii follow the rect in out[4] to out[11] as x,y pairs, in the order upper-left,
    // upper-right, lower-right, lower-left. That makes 12 floats in all.
    for (int i = 0; i < 4; ++i) copyPointToHost(rrect.radii(kCorners[i]), out + 4 + 2 * i);
}

// When the info has no colour space, release of the null sk_sp writes 0 to colorSpaceOut.
// Otherwise the host receives a new reference.
void copyImageInfoToHost(SkImageInfo info, ImageInfoRecord* out, int64_t* colorSpaceOut) {
    *out = {info.width(), info.height(), info.colorType(), info.alphaType()};
    *colorSpaceOut = release(info.refColorSpace());
}

// Booleans become 1 or 0 and enums become their integer values, in FrameInfoRecord's field order.
void copyFrameInfoToHost(const SkCodec::FrameInfo& info, FrameInfoRecord* out) {
    *out = {info.fRequiredFrame,
            info.fDuration,
            info.fFullyReceived ? 1 : 0,
            static_cast<int32_t>(info.fAlphaType),
            info.fHasAlphaWithinBounds ? 1 : 0,
            static_cast<int32_t>(info.fDisposalMethod),
            static_cast<int32_t>(info.fBlend),
            info.fFrameRect.fLeft,
            info.fFrameRect.fTop,
            info.fFrameRect.fRight,
            info.fFrameRect.fBottom};
}

void copyFrameInfosToHost(const std::vector<SkCodec::FrameInfo>& infos, FrameInfoRecord* out) {
    // out must have room for infos.size() records.
    for (size_t i = 0; i < infos.size(); ++i) copyFrameInfoToHost(infos[i], out + i);
}

void copySVGLengthToHost(const SkSVGLength& length, int32_t* out) {
    // out[0] holds the raw bits of the length's float, so the host must reinterpret that int32 as
    // a float. out[1] holds the unit.
    std::memcpy(&out[0], &length.value(), sizeof(float));
    out[1] = static_cast<int32_t>(length.unit());
}

void copyPreserveAspectRatioToHost(const SkSVGPreserveAspectRatio& ratio, int32_t* out) {
    out[0] = static_cast<int32_t>(ratio.fAlign);
    out[1] = static_cast<int32_t>(ratio.fScale);
}

void fontFeaturesToHost(std::vector<skia::textlayout::FontFeature> features, FontFeatureRecord* out) {
    for (size_t i = 0; i < features.size(); ++i) {
        // The name's first four bytes, first in the highest byte; a short name pads with zeros.
        const SkString& name = features[i].fName;
        uint8_t c[4] = {0, 0, 0, 0};
        std::memcpy(c, name.c_str(), std::min<size_t>(4, name.size()));
        // For example, "kern" packs as 0x6B65726E, and "ss" packs as 0x73730000.
        const uint32_t tag = (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
        out[i] = {static_cast<int32_t>(tag), features[i].fValue};
    }
}

}  // namespace tramu
