#include "text/BlobTypefaces.h"

#include <algorithm>
#include <cstdint>

#include "include/core/SkData.h"
#include "include/core/SkFourByteTag.h"
#include "include/core/SkStream.h"

namespace tramu {

namespace {

// Each typeface entry starts with one of these: a typeface written in full follows, or the index
// of one written in full before.
constexpr SkFourByteTag kWhole = SkSetFourByteTag('t', 'm', 'T', 'F');
constexpr SkFourByteTag kRepeat = SkSetFourByteTag('t', 'm', 'T', 'R');

sk_sp<const SkData> tagged(SkFourByteTag tag, const void* body, size_t size) {
    SkDynamicMemoryWStream out;
    out.write32(tag);
    out.write(body, size);
    return out.detachAsData();
}

}  // namespace

bool BlobTypefaceWriter::isInstalled(SkTypeface* typeface) const {
    if (!fSystem) return false;
    SkString family;
    typeface->getFamilyName(&family);
    const sk_sp<SkTypeface> installed = fSystem->matchFamilyStyle(family.c_str(), typeface->fontStyle());
    return installed && installed->uniqueID() == typeface->uniqueID();
}

SkSerialProcs BlobTypefaceWriter::procs() {
    SkSerialProcs procs;
    procs.fTypefaceCtx = this;
    procs.fTypefaceProc = [](SkTypeface* typeface, void* ctx) -> sk_sp<const SkData> {
        BlobTypefaceWriter& writer = *static_cast<BlobTypefaceWriter*>(ctx);
        std::vector<SkTypefaceID>& written = writer.fWritten;
        const auto found = std::find(written.begin(), written.end(), typeface->uniqueID());
        if (found != written.end()) {
            const uint32_t index = static_cast<uint32_t>(found - written.begin());
            return tagged(kRepeat, &index, sizeof(index));
        }
        // Typefaces made from font files count as local to Skia, installed ones included.
        const sk_sp<SkData> whole = typeface->serialize(writer.isInstalled(typeface)
                                                                ? SkTypeface::SerializeBehavior::kDontIncludeData
                                                                : SkTypeface::SerializeBehavior::kIncludeDataIfLocal);
        if (!whole) return nullptr;  // Skia leaves the typeface out
        written.push_back(typeface->uniqueID());
        return tagged(kWhole, whole->data(), whole->size());
    };
    return procs;
}

SkDeserialProcs BlobTypefaceReader::procs() {
    SkDeserialProcs procs;
    procs.fTypefaceCtx = this;
    procs.fTypefaceStreamProc = [](SkStream& stream, void* ctx) -> sk_sp<SkTypeface> {
        BlobTypefaceReader& reader = *static_cast<BlobTypefaceReader*>(ctx);
        uint32_t tag = 0, index = 0;
        if (!stream.readU32(&tag)) return nullptr;
        if (tag == kRepeat) {
            if (!stream.readU32(&index) || index >= reader.fRead.size()) return nullptr;
            return reader.fRead[index];
        }
        // A typeface written by another program in Skia's own form has no tag.
        if (tag != kWhole && !stream.rewind()) return nullptr;
        sk_sp<SkTypeface> typeface = SkTypeface::MakeDeserialize(&stream, reader.fFonts);
        if (tag == kWhole) reader.fRead.push_back(typeface);
        return typeface;
    };
    return procs;
}

}  // namespace tramu
