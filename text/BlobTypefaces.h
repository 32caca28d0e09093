// The typefaces of a serialised blob: Skia writes none unless told how, and a copy read back
// without them draws nothing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "include/core/SkFontMgr.h"
#include "include/core/SkSerialProcs.h"
#include "include/core/SkStream.h"
#include "include/core/SkTypeface.h"

namespace tramu {

// What tells a face from another of the same family and style, such as another version of the
// font or another font under its name: glyph ids mean something only within the very face.
struct FaceIdentity {
    std::string postScriptName;
    uint32_t glyphCount = 0;
    uint32_t unitsPerEm = 0;
    uint32_t fileChecksum = 0;      // the 'head' table's checksum adjustment, 0 without one
    std::vector<uint32_t> position;  // variation design coordinates: axis tag, value bits, ...

    static FaceIdentity Of(const SkTypeface& typeface);
    void write(SkWStream& out) const;
    // None when the stream ends early or a length is more than the stream still holds.
    static std::optional<FaceIdentity> Read(SkStream& in);

    bool operator==(const FaceIdentity&) const = default;
};

// Writes each typeface with its family and style, its identity, and its font data when the system
// does not have it installed; the empty typeface is written as such. Skia asks once for every run,
// so a typeface met again is written as a reference to its first writing: a blob of many runs
// carries its font data once. Lives for one serialisation.
class BlobTypefaceWriter {
public:
    explicit BlobTypefaceWriter(sk_sp<SkFontMgr> system) : fSystem(std::move(system)) {}

    SkSerialProcs procs();

private:
    // Whether the system font manager gives this very typeface for its family and style, so that
    // a reader finds it again by name and its font data need not travel.
    bool isInstalled(SkTypeface* typeface) const;
    sk_sp<const SkData> write(SkTypeface* typeface);

    sk_sp<SkFontMgr> fSystem;
    std::vector<SkTypefaceID> fWritten;  // in the order first written
};

// The manager Skia's typeface reader falls back on for a typeface that came without font data:
// it finds the installed face of the family and style, asking the system once per blob for each
// (a miss too), and gives it only when it is the face the writer had. A face that is not, or no
// face, leaves the run with the empty typeface, which draws nothing, rather than with glyphs of
// another font. Font data it hands to the system; it answers nothing else.
class BlobFaceFinder final : public SkFontMgr {
public:
    explicit BlobFaceFinder(sk_sp<SkFontMgr> system) : fSystem(std::move(system)) {}

    // The face the next typeface read must be. None for a record that does not say, written by
    // another program or an older version of this library: then a face of the family asked for
    // is taken, but not the default family that the system gives for a name it lacks.
    void expect(std::optional<FaceIdentity> identity) { fExpected = std::move(identity); }

protected:
    int onCountFamilies() const override { return 0; }
    void onGetFamilyName(int, SkString*) const override {}
    sk_sp<SkFontStyleSet> onCreateStyleSet(int) const override { return nullptr; }
    sk_sp<SkFontStyleSet> onMatchFamily(const char[]) const override { return nullptr; }
    sk_sp<SkTypeface> onMatchFamilyStyle(const char[], const SkFontStyle&) const override { return nullptr; }
    sk_sp<SkTypeface> onMatchFamilyStyleCharacter(const char[], const SkFontStyle&, const char*[], int,
                                                  SkUnichar) const override {
        return nullptr;
    }
    sk_sp<SkTypeface> onMakeFromData(sk_sp<SkData> data, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamIndex(std::unique_ptr<SkStreamAsset> stream, int ttcIndex) const override;
    sk_sp<SkTypeface> onMakeFromStreamArgs(std::unique_ptr<SkStreamAsset> stream,
                                           const SkFontArguments& args) const override;
    sk_sp<SkTypeface> onMakeFromFile(const char[], int) const override { return nullptr; }
    sk_sp<SkTypeface> onLegacyMakeTypeface(const char familyName[], SkFontStyle style) const override;

private:
    struct Installed {
        sk_sp<SkTypeface> face;                 // null when the system has none
        std::optional<FaceIdentity> identity;  // worked out when first compared
    };
    Installed& installed(const char* family, const SkFontStyle& style) const;

    sk_sp<SkFontMgr> fSystem;
    std::optional<FaceIdentity> fExpected;
    mutable std::map<std::tuple<std::string, int, int, int>, Installed> fInstalled;
};

// Reads what the writer wrote, and typefaces in Skia's own form. Lives for one deserialisation.
class BlobTypefaceReader {
public:
    explicit BlobTypefaceReader(sk_sp<SkFontMgr> system) : fFinder(sk_make_sp<BlobFaceFinder>(std::move(system))) {}

    SkDeserialProcs procs();

private:
    sk_sp<SkTypeface> read(SkStream& stream);
    sk_sp<SkTypeface> readSkiaForm(SkStream& stream, std::optional<FaceIdentity> identity);

    sk_sp<BlobFaceFinder> fFinder;
    std::vector<sk_sp<SkTypeface>> fRead;  // the records written in full, in order
};

}  // namespace tramu
