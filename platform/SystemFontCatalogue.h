// The faces found in a set of font directories, grouped into families.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "include/core/SkFontArguments.h"
#include "include/core/SkFontScanner.h"
#include "include/core/SkFontStyle.h"
#include "include/core/SkRefCnt.h"
#include "include/core/SkString.h"
#include "include/core/SkTypeface.h"

class SkStreamAsset;

namespace tramu {

struct SystemFace {
    std::string path;
    int collectionIndex;
    SkFontStyle style;
    // A named instance of a variable font (1 and up; 0 for none) and its place in the design space.
    int instance;
    std::vector<SkFontArguments::VariationPosition::Coordinate> position;
    // The first face read from the same font: instances share their character map.
    int coverageFace;
};

struct SystemFamily {
    SkString name;
    std::vector<int> faces;  // indices into the catalogue's faces
};

// Scanned once and then immutable, except for the typefaces it makes on first use: every
// manager over the catalogue hands out the same typeface for a face, so glyph caches and
// typeface identity hold across managers.
class SystemFontCatalogue : public SkRefCnt {
public:
    // Walks the directories (and their subdirectories) in order; a file reached twice counts once.
    static sk_sp<SystemFontCatalogue> Scan(const std::vector<std::string>& directories);

    // The system's font directories that exist: the shared ones, then the user's.
    static std::vector<std::string> SystemDirectories();

    const std::vector<SystemFace>& faces() const { return fFaces; }
    // Sorted by name, without regard to ASCII case.
    const std::vector<SystemFamily>& families() const { return fFamilies; }

    // The family of that name, ASCII case ignored, or one of the generic CSS names
    // (sans-serif, serif, monospace, ...) resolved to an installed family; -1 for none.
    int findFamily(const char* name) const;
    // What a null family name asks for; -1 when no font is installed.
    int defaultFamily() const { return fDefaultFamily; }

    sk_sp<SkTypeface> typeface(int face) const;
    // The face's own name for its style ("Bold Italic"), English where the font has it.
    SkString styleName(int face) const;
    bool covers(int face, SkUnichar character) const;

    // Typefaces from font data outside the catalogue.
    sk_sp<SkTypeface> makeFromStream(std::unique_ptr<SkStreamAsset> stream, const SkFontArguments& args) const;

private:
    SystemFontCatalogue();
    void scanDirectory(const std::string& directory, int depth, std::vector<std::string>* seen);
    void scanFile(const std::string& path);
    void groupFamilies();
    int firstInstalled(const char* const* names) const;

    std::unique_ptr<SkFontScanner> fScanner;
    std::vector<SystemFace> fFaces;
    std::vector<SkString> fScannedFamilies;  // family of each face, until grouped
    std::vector<SystemFamily> fFamilies;
    int fDefaultFamily = -1;

    mutable std::mutex fTypefacesMutex;
    mutable std::vector<sk_sp<SkTypeface>> fTypefaces;
};

}  // namespace tramu
