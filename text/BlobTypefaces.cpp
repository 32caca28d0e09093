/*
 * Serialises blob typefaces in a tagged form and reads them back. BlobTypefaceWriter, used through
 * its SkSerialProcs, writes one of three things. An empty typeface gets a marker. A face already
 * written gets a back-reference index. Any other face gets its identity and Skia's form, without
 * font data when the system gives back that very face. BlobTypefaceReader mirrors this through
 * SkDeserialProcs: it keeps each full record it reads so references resolve by index. Skia's form
 * goes to MakeDeserialize with a BlobFaceFinder, which returns an installed face only when it
 * matches the record.
 */
#include "text/BlobTypefaces.h"

#include <strings.h>

#include <algorithm>
#include <bit>

#include "include/core/SkData.h"
#include "include/core/SkFontArguments.h"
#include "include/core/SkFourByteTag.h"

namespace tramu {

namespace {

// Each typeface entry starts with one of these. A face follows with its identity and then in
// Skia's form; the empty typeface has nothing more; a reference gives the index of a face written
// before. Older versions of this library wrote faces in Skia's form right after kWhole.
constexpr SkFourByteTag kFace = SkSetFourByteTag('t', 'm', 'T', 'I');
constexpr SkFourByteTag kEmpty = SkSetFourByteTag('t', 'm', 'T', 'E');
constexpr SkFourByteTag kRepeat = SkSetFourByteTag('t', 'm', 'T', 'R');
constexpr SkFourByteTag kWhole = SkSetFourByteTag('t', 'm', 'T', 'F');

// Whether the stream still holds count items of the given size.
bool holds(const SkStream& in, uint64_t count, size_t size) {
    // A stream without a known length or position counts as holding nothing, so variable-length
    // reads from it fail. The product is 64-bit, so a 32-bit count times 4 cannot overflow.
    if (!in.hasLength() || !in.hasPosition() || in.getPosition() > in.getLength()) return false;
    return count * size <= in.getLength() - in.getPosition();
}

bool isEmpty(const SkTypeface& typeface) { return typeface.uniqueID() == SkTypeface::MakeEmpty()->uniqueID(); }

}  // namespace

// --- Identity -----------------------------------------------------------------------------

FaceIdentity FaceIdentity::Of(const SkTypeface& typeface) {
    // Fields it cannot read stay empty or zero. That covers a missing PostScript name, a 'head'
    // table too short for the checksum adjustment at offset 8, and a variation query that
    // disagrees on the axis count.
    FaceIdentity identity;
    SkString name;
    if (typeface.getPostScriptName(&name)) identity.postScriptName.assign(name.c_str(), name.size());
    identity.glyphCount = static_cast<uint32_t>(typeface.countGlyphs());
    identity.unitsPerEm = static_cast<uint32_t>(typeface.getUnitsPerEm());
    uint8_t adjustment[4];
    if (typeface.getTableData(SkSetFourByteTag('h', 'e', 'a', 'd'), 8, sizeof adjustment, adjustment) ==
        sizeof adjustment) {
        identity.fileChecksum = uint32_t{adjustment[0]} << 24 | uint32_t{adjustment[1]} << 16 |
                                uint32_t{adjustment[2]} << 8 | adjustment[3];
    }
    // With an empty span this only returns the axis count. Zero or a negative value means no
    // position is recorded.
    const int axes = typeface.getVariationDesignPosition({});
    if (axes > 0) {
        std::vector<SkFontArguments::VariationPosition::Coordinate> coordinates(static_cast<size_t>(axes));
        if (typeface.getVariationDesignPosition(coordinates) == axes) {
            for (const auto& coordinate : coordinates) {
                identity.position.push_back(coordinate.axis);
                // Values are kept by bit pattern, so two positions compare equal only when their
                // floats are bitwise the same.
                identity.position.push_back(std::bit_cast<uint32_t>(coordinate.value));
            }
        }
    }
    return identity;
}

// The order is glyph count, units per em, checksum, word count, the words, name length, name
// bytes. Read expects exactly this order.
void FaceIdentity::write(SkWStream& out) const {
    out.write32(glyphCount);
    out.write32(unitsPerEm);
    out.write32(fileChecksum);
    out.write32(static_cast<uint32_t>(position.size()));
    for (uint32_t word : position) out.write32(word);
    out.write32(static_cast<uint32_t>(postScriptName.size()));
    out.write(postScriptName.data(), postScriptName.size());
}

std::optional<FaceIdentity> FaceIdentity::Read(SkStream& in) {
    FaceIdentity identity;
    uint32_t words = 0, length = 0;
    // The word count is checked against what the stream still holds before the resize, so a
    // corrupt count cannot allocate past the stream.
    if (!in.readU32(&identity.glyphCount) || !in.readU32(&identity.unitsPerEm) ||
        !in.readU32(&identity.fileChecksum) || !in.readU32(&words) || !holds(in, words, sizeof(uint32_t))) {
        return std::nullopt;
    }
    identity.position.resize(words);
    for (uint32_t& word : identity.position) {
        if (!in.readU32(&word)) return std::nullopt;
    }
    if (!in.readU32(&length) || !holds(in, length, 1)) return std::nullopt;
    identity.postScriptName.resize(length);
    if (in.read(identity.postScriptName.data(), length) != length) return std::nullopt;
    return identity;
}

// --- Writing ------------------------------------------------------------------------------

bool BlobTypefaceWriter::isInstalled(SkTypeface* typeface) const {
    // Without a system manager nothing counts as installed, so serialisation uses
    // kIncludeDataIfLocal.
    if (!fSystem) return false;
    SkString family;
    typeface->getFamilyName(&family);
    const sk_sp<SkTypeface> installed = fSystem->matchFamilyStyle(family.c_str(), typeface->fontStyle());
    // Installed only when the match is the same typeface by unique ID, not merely one of the same
    // family and style.
    return installed && installed->uniqueID() == typeface->uniqueID();
}

sk_sp<const SkData> BlobTypefaceWriter::write(SkTypeface* typeface) {
    SkDynamicMemoryWStream out;
    // The empty typeface takes no slot in fWritten, and the reader pushes nothing for it either,
    // so reference indices count only full records.
    if (isEmpty(*typeface)) {
        out.write32(kEmpty);
        return out.detachAsData();
    }
    // The index of the first writing equals the reader's fRead index. For example, typefaces A, B,
    // A give kFace, kFace, kRepeat 0.
    const auto found = std::find(fWritten.begin(), fWritten.end(), typeface->uniqueID());
    if (found != fWritten.end()) {
        out.write32(kRepeat);
        out.write32(static_cast<uint32_t>(found - fWritten.begin()));
        return out.detachAsData();
    }
    // Typefaces made from font files count as local to Skia, installed ones included.
    const sk_sp<SkData> skiaForm = typeface->serialize(isInstalled(typeface)
                                                               ? SkTypeface::SerializeBehavior::kDontIncludeData
                                                               : SkTypeface::SerializeBehavior::kIncludeDataIfLocal);
    // The ID is not recorded, so the same typeface met again is tried afresh.
    if (!skiaForm) return nullptr;  // Skia leaves the typeface out
    fWritten.push_back(typeface->uniqueID());
    out.write32(kFace);
    FaceIdentity::Of(*typeface).write(out);
    out.write(skiaForm->data(), skiaForm->size());
    return out.detachAsData();
}

SkSerialProcs BlobTypefaceWriter::procs() {
    SkSerialProcs procs;
    // The procs carry this writer as context, so it must outlive the serialisation that uses them.
    procs.fTypefaceCtx = this;
    procs.fTypefaceProc = [](SkTypeface* typeface, void* ctx) -> sk_sp<const SkData> {
        return static_cast<BlobTypefaceWriter*>(ctx)->write(typeface);
    };
    return procs;
}

// --- Finding installed faces -------------------------------------------------------------

BlobFaceFinder::Installed& BlobFaceFinder::installed(const char* family, const SkFontStyle& style) const {
    // The key is family, weight, width and slant. try_emplace adds an empty entry on the first
    // ask, and only then is the system asked, so a miss is cached as a null face.
    const auto [at, added] = fInstalled.try_emplace({family, style.weight(), style.width(), style.slant()}, Installed{});
    if (added && fSystem) at->second.face = fSystem->matchFamilyStyle(family, style);
    return at->second;
}

sk_sp<SkTypeface> BlobFaceFinder::onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const {
    // The empty typeface is written without a name, as are faces that have none: there is
    // nothing to find, and the system would give its default family.
    if (!familyName || !*familyName) return nullptr;
    Installed& found = installed(familyName, style);
    if (!found.face) return nullptr;
    // With no expected identity, only a face whose family name equals the requested one, ignoring
    // case, is accepted. The system's default substitute is turned away.
    if (!fExpected) {
        SkString family;
        found.face->getFamilyName(&family);
        return strcasecmp(family.c_str(), familyName) == 0 ? found.face : nullptr;
    }
    // The installed face's identity is worked out once per entry and then compared field by field
    // with the expected one.
    if (!found.identity) found.identity = FaceIdentity::Of(*found.face);
    return *found.identity == *fExpected ? found.face : nullptr;
}

sk_sp<SkTypeface> BlobFaceFinder::onMakeFromData(sk_sp<SkData> data, int ttcIndex) const {
    // Font data that travelled is made into a typeface by the system manager. Without a system
    // manager, the answer is null.
    return fSystem ? fSystem->makeFromData(std::move(data), ttcIndex) : nullptr;
}

sk_sp<SkTypeface> BlobFaceFinder::onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const {
    return fSystem ? fSystem->makeFromStream(std::move(stream), ttcIndex) : nullptr;
}

sk_sp<SkTypeface> BlobFaceFinder::onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                                       const SkFontArguments& args) const {
    return fSystem ? fSystem->makeFromStream(std::move(stream), args) : nullptr;
}

// --- Reading ------------------------------------------------------------------------------

sk_sp<SkTypeface> BlobTypefaceReader::readSkiaForm(SkStream& stream, std::optional<FaceIdentity> identity) {
    // Set before each deserialisation, so the finder checks this record's face. A nullopt clears
    // an earlier expectation.
    fFinder->expect(std::move(identity));
    // Skia finds a typeface without font data through the finder, and falls back on it for
    // font data of a kind it cannot make itself.
    sk_sp<SkTypeface> typeface = SkTypeface::MakeDeserialize(&stream, fFinder);
    // A failed read still yields the empty typeface, so the run keeps a typeface that draws
    // nothing.
    return typeface ? typeface : SkTypeface::MakeEmpty();
}

sk_sp<SkTypeface> BlobTypefaceReader::read(SkStream& stream) {
    uint32_t tag = 0, index = 0;
    // A stream too short for a tag gives null.
    if (!stream.readU32(&tag)) return nullptr;
    switch (tag) {
        case kEmpty:
            return SkTypeface::MakeEmpty();
        case kRepeat:
            // A short stream or an index past the records read so far gives null.
            return stream.readU32(&index) && index < fRead.size() ? fRead[index] : nullptr;
        case kFace: {
            std::optional<FaceIdentity> identity = FaceIdentity::Read(stream);
            // An unreadable identity still pushes the empty typeface, so later kRepeat indices
            // stay in step with the writer's count.
            fRead.push_back(identity ? readSkiaForm(stream, std::move(identity)) : SkTypeface::MakeEmpty());
            return fRead.back();
        }
        case kWhole:
            // kWhole records are kept in fRead too, taking an index just as kFace records do.
            fRead.push_back(readSkiaForm(stream, std::nullopt));
            return fRead.back();
        default:  // Skia's own form, as other programs write it, has no tag
            // Untagged data is read again from its start. That needs a stream that can rewind;
            // otherwise the answer is null.
            return stream.rewind() ? readSkiaForm(stream, std::nullopt) : nullptr;
    }
}

SkDeserialProcs BlobTypefaceReader::procs() {
    SkDeserialProcs procs;
    // As with the writer, the reader is the context and must outlive the deserialisation.
    procs.fTypefaceCtx = this;
    procs.fTypefaceStreamProc = [](SkStream& stream, void* ctx) -> sk_sp<SkTypeface> {
        return static_cast<BlobTypefaceReader*>(ctx)->read(stream);
    };
    return procs;
}

}  // namespace tramu
