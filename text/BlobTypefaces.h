// The typefaces of a serialised blob: Skia writes none unless told how, and a copy read back
// without them draws nothing.
#pragma once

#include <vector>

#include "include/core/SkFontMgr.h"
#include "include/core/SkSerialProcs.h"
#include "include/core/SkTypeface.h"

namespace tramu {

// Writes each typeface with its family and style, and its font data when the system does not have
// it installed. Skia asks once for every run, so a typeface met again is written as a reference to
// its first writing: a blob of many runs carries its font data once. Lives for one serialisation.
class BlobTypefaceWriter {
public:
    explicit BlobTypefaceWriter(sk_sp<SkFontMgr> system) : fSystem(std::move(system)) {}

    SkSerialProcs procs();

private:
    // Whether the system font manager gives this very typeface for its family and style, so that
    // a reader finds it again by name and its font data need not travel.
    bool isInstalled(SkTypeface* typeface) const;

    sk_sp<SkFontMgr> fSystem;
    std::vector<SkTypefaceID> fWritten;  // in the order first written
};

// Reads what the writer wrote. An installed typeface is found again by the given font manager;
// the others are made from the font data that came with them. Lives for one deserialisation.
class BlobTypefaceReader {
public:
    explicit BlobTypefaceReader(sk_sp<SkFontMgr> fonts) : fFonts(std::move(fonts)) {}

    SkDeserialProcs procs();

private:
    sk_sp<SkFontMgr> fFonts;
    std::vector<sk_sp<SkTypeface>> fRead;  // in the order first written; null where none was found
};

}  // namespace tramu
