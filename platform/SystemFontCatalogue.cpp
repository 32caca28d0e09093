/*
 * Builds a catalogue of installed fonts by walking font directories, reading each face and named
 * instance with the FreeType scanner, and then grouping the faces into families sorted by name
 * with ASCII case ignored. Scan must run scanDirectory, which calls scanFile for each font file,
 * before groupFamilies. Until grouping, fScannedFamilies runs parallel to fFaces. groupFamilies
 * also sizes the lazily filled typeface cache that typeface, styleName and covers rely on. Lookups
 * by name, including generic CSS names, return indices into families(), and -1 when nothing
 * matches.
 */
#include "platform/SystemFontCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <strings.h>

#include "include/core/SkData.h"
#include "include/core/SkStream.h"
#include "include/ports/SkFontScanner_FreeType.h"

namespace tramu {

namespace {

namespace fs = std::filesystem;

// Deep enough for every distribution's layout; a bound all the same, since symbolic links
// may lead anywhere.
constexpr int kMaxDepth = 8;

// Compares the extension with ASCII case ignored, so "Font.TTF" counts. A file without an
// extension gives an empty string, which matches nothing.
bool isFontFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    for (const char* known : {".ttf", ".ttc", ".otf", ".otc"}) {
        if (strcasecmp(extension.c_str(), known) == 0) return true;
    }
    return false;
}

bool sameName(const SkString& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// Families asked for by generic name, and the default family, in order of preference.
const char* const kSansSerif[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Arial", "FreeSans", nullptr};
const char* const kSerif[] = {"DejaVu Serif", "Noto Serif", "Liberation Serif", "Times New Roman", "FreeSerif",
                              nullptr};
const char* const kMonospace[] = {"DejaVu Sans Mono", "Noto Sans Mono", "Liberation Mono", "Courier New",
                                  "FreeMono", nullptr};

struct Generic {
    const char* name;
    const char* const* families;
};
const Generic kGenerics[] = {{"sans-serif", kSansSerif}, {"sans", kSansSerif}, {"system-ui", kSansSerif},
                             {"serif", kSerif},          {"monospace", kMonospace}, {"mono", kMonospace}};

// Big-endian, as OpenType stores it: bytes 0x01 0x02 read as 258. The caller must make sure both
// bytes lie inside the data.
uint16_t readU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

// An English name from an OpenType name table: Windows English (UTF-16BE), else Macintosh
// English (Roman, read as Latin-1).
SkString englishName(const SkData* table, uint16_t nameId) {
    // The header is format, record count and string storage offset, 6 bytes in all, followed by
    // 12-byte records. Every record is tried for Windows before any is tried for Macintosh.
    if (!table || table->size() < 6) return SkString();
    const uint8_t* base = table->bytes();
    const size_t size = table->size();
    const size_t count = readU16(base + 2);
    const size_t strings = readU16(base + 4);
    for (int platform : {3, 1}) {
        // Stops at the last record that fits wholly inside the table, even if the count claims
        // more.
        for (size_t i = 0; i < count && 6 + (i + 1) * 12 <= size; ++i) {
            const uint8_t* record = base + 6 + i * 12;
            const uint16_t language = readU16(record + 4);
            // Windows language ids keep the primary language in the low byte, 0x09 being English,
            // so 0x0409 and 0x0809 both qualify. Macintosh English is language 0.
            const bool english = platform == 3 ? (language & 0xFF) == 0x09 : language == 0;
            if (readU16(record) != platform || readU16(record + 6) != nameId || !english) continue;
            const size_t length = readU16(record + 8);
            const size_t offset = strings + readU16(record + 10);
            // A string that runs past the table is skipped, and the search goes on with the next
            // record.
            if (offset + length > size) continue;
            SkString name;
            if (platform == 1) {
                for (size_t b = 0; b < length; ++b) name.appendUnichar(base[offset + b]);
            } else {
                // Reads 16-bit code units. With an odd length such as 5, the trailing byte is
                // dropped and two units are read.
                for (size_t b = 0; b + 1 < length; b += 2) name.appendUnichar(readU16(base + offset + b));
            }
            return name;
        }
    }
    return SkString();
}

// The name id of a named instance's style, from the font variations table; 0 when absent.
uint16_t instanceNameId(const SkData* fvar, int instance) {
    // Instance 0 is the default instance, which has no record of its own, so it gives 0 like a
    // missing or short table.
    if (!fvar || fvar->size() < 16 || instance < 1) return 0;
    const uint8_t* base = fvar->bytes();
    const size_t axesOffset = readU16(base + 4), axisCount = readU16(base + 8), axisSize = readU16(base + 10);
    const size_t instanceCount = readU16(base + 12), instanceSize = readU16(base + 14);
    if (static_cast<size_t>(instance) > instanceCount) return 0;
    // Instance records follow the axis records, each starting with its subfamily name id. For
    // example, axes at 16, 2 axes of 20 bytes and records of 12 bytes put instance 3 at 16 + 40 +
    // 24 = 80.
    const size_t at = axesOffset + axisCount * axisSize + (static_cast<size_t>(instance) - 1) * instanceSize;
    return at + 2 <= fvar->size() ? readU16(base + at) : 0;
}

}  // namespace

// One scanner serves both the scan and every typeface made later.
SystemFontCatalogue::SystemFontCatalogue() : fScanner(SkFontScanner_Make_FreeType()) {}

std::vector<std::string> SystemFontCatalogue::SystemDirectories() {
    std::vector<std::string> candidates = {"/usr/share/fonts", "/usr/local/share/fonts"};
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME counts as unset and falls back to the home directory. ~/.fonts is
    // added in either case.
    if (dataHome && *dataHome) {
        candidates.push_back(std::string(dataHome) + "/fonts");
    } else if (home && *home) {
        candidates.push_back(std::string(home) + "/.local/share/fonts");
    }
    if (home && *home) candidates.push_back(std::string(home) + "/.fonts");

    std::vector<std::string> existing;
    for (const std::string& candidate : candidates) {
        std::error_code error;
        // A directory whose check fails is left out, just as a missing one is.
        if (fs::is_directory(candidate, error)) existing.push_back(candidate);
    }
    return existing;
}

sk_sp<SystemFontCatalogue> SystemFontCatalogue::Scan(const std::vector<std::string>& directories) {
    sk_sp<SystemFontCatalogue> catalogue(new SystemFontCatalogue());
    std::vector<std::string> seen;
    // One seen list spans all the roots, so overlapping roots or links into another root scan each
    // directory and file once.
    for (const std::string& directory : directories) catalogue->scanDirectory(directory, 0, &seen);
    catalogue->groupFamilies();
    return catalogue;
}

void SystemFontCatalogue::scanDirectory(const std::string& directory, int depth, std::vector<std::string>* seen) {
    std::error_code error;
    const std::string canonical = fs::canonical(directory, error).string();
    // Canonical paths resolve symbolic links, so a link cycle ends at the seen check below. Depth
    // counts from each root as given.
    if (error || depth > kMaxDepth) return;
    if (std::find(seen->begin(), seen->end(), canonical) != seen->end()) return;
    seen->push_back(canonical);

    // Sorted, so that the catalogue does not depend on the order the file system lists.
    std::vector<fs::path> entries;
    // A listing error ends the iteration and keeps the entries read so far.
    for (fs::directory_iterator it(canonical, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    for (const fs::path& entry : entries) {
        // Hidden entries, both files and directories, are skipped.
        if (entry.filename().string().starts_with(".")) continue;
        if (fs::is_directory(entry, error)) {
            scanDirectory(entry.string(), depth + 1, seen);
        } else if (isFontFile(entry)) {
            // The file is compared by canonical path, so two links to one file add its faces once.
            const std::string file = fs::canonical(entry, error).string();
            if (error || std::find(seen->begin(), seen->end(), file) != seen->end()) continue;
            seen->push_back(file);
            scanFile(file);
        }
    }
}

void SystemFontCatalogue::scanFile(const std::string& path) {
    std::unique_ptr<SkStreamAsset> stream = SkStream::MakeFromFile(path.c_str());
    int faceCount = 0;
    // An unreadable file, or one the scanner rejects, adds nothing.
    if (!stream || !fScanner->scanFile(stream.get(), &faceCount)) return;
    for (int index = 0; index < faceCount; ++index) {
        // A variable font lists its named instances as faces of their own (as DirectWrite
        // does), in place of the default instance, which is one of them.
        int instanceCount = 0;
        // instanceCount is 0 for a static face, so the loop below visits instance 0 alone. With 3
        // named instances it visits 1 to 3 and leaves out the default.
        if (!fScanner->scanFace(stream.get(), index, &instanceCount)) continue;
        // The index that the first face pushed below will take. Every instance of this collection
        // index records it.
        const int coverageFace = static_cast<int>(fFaces.size());
        for (int instance = instanceCount > 0 ? 1 : 0; instance <= instanceCount; ++instance) {
            SkString family;
            SkFontStyle style;
            bool fixedPitch = false;
            SkFontScanner::AxisDefinitions axes;
            SkFontScanner::VariationPosition position;
            if (!fScanner->scanInstance(stream.get(), index, instance, &family, &style, &fixedPitch, &axes,
                                        &position) ||
                family.isEmpty()) {
                continue;
            }
            // Each push here is paired with one into fScannedFamilies, so the two vectors stay
            // index-aligned.
            fFaces.push_back({path, index, style, instance, {position.begin(), position.end()}, coverageFace});
            fScannedFamilies.push_back(family);
        }
    }
}

void SystemFontCatalogue::groupFamilies() {
    for (size_t face = 0; face < fFaces.size(); ++face) {
        const SkString& name = fScannedFamilies[face];
        // The first spelling seen names the family, so "dejavu sans" and "DejaVu Sans" join under
        // whichever came first. Each family keeps its faces in scan order.
        auto family = std::find_if(fFamilies.begin(), fFamilies.end(),
                                   [&](const SystemFamily& f) { return sameName(f.name, name.c_str()); });
        if (family == fFamilies.end()) family = fFamilies.insert(fFamilies.end(), {name, {}});
        family->faces.push_back(static_cast<int>(face));
    }
    fScannedFamilies.clear();
    std::stable_sort(fFamilies.begin(), fFamilies.end(), [](const SystemFamily& a, const SystemFamily& b) {
        return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    // One empty slot per face, filled on first use by typeface().
    fTypefaces.resize(fFaces.size());

    fDefaultFamily = firstInstalled(kSansSerif);
    // With none of the preferred sans-serif families installed, the default is the alphabetically
    // first family, and -1 only when there are no families.
    if (fDefaultFamily < 0 && !fFamilies.empty()) fDefaultFamily = 0;
}

// The list's order wins over the catalogue's. If both Noto Sans and DejaVu Sans are installed,
// kSansSerif gives DejaVu Sans.
int SystemFontCatalogue::firstInstalled(const char* const* names) const {
    for (; *names; ++names) {
        for (size_t i = 0; i < fFamilies.size(); ++i) {
            if (sameName(fFamilies[i].name, *names)) return static_cast<int>(i);
        }
    }
    return -1;
}

int SystemFontCatalogue::findFamily(const char* name) const {
    const char* const only[] = {name, nullptr};
    // An installed family is tried first, so one literally named "serif" would win over the
    // generic list.
    if (int found = firstInstalled(only); found >= 0) return found;
    for (const Generic& generic : kGenerics) {
        // A generic with none of its families installed gives -1 rather than the default family.
        if (strcasecmp(generic.name, name) == 0) return firstInstalled(generic.families);
    }
    return -1;
}

sk_sp<SkTypeface> SystemFontCatalogue::typeface(int face) const {
    std::lock_guard<std::mutex> lock(fTypefacesMutex);
    sk_sp<SkTypeface>& made = fTypefaces[face];
    // A failed make leaves the slot empty, so the next call tries again.
    if (!made) {
        const SystemFace& f = fFaces[face];
        // position is empty for a static face and holds the instance's coordinates for a named
        // instance.
        const SkFontArguments args = SkFontArguments().setCollectionIndex(f.collectionIndex).setVariationDesignPosition(
                {f.position.data(), static_cast<int>(f.position.size())});
        made = makeFromStream(SkStream::MakeFromFile(f.path.c_str()), args);
    }
    return made;
}

SkString SystemFontCatalogue::styleName(int face) const {
    sk_sp<SkTypeface> made = typeface(face);
    if (!made) return SkString();
    const sk_sp<SkData> names = made->copyTableData(SkSetFourByteTag('n', 'a', 'm', 'e'));
    // A named instance has a name of its own; other faces give their typographic subfamily
    // (name 17), else their subfamily (name 2).
    const sk_sp<SkData> variations = made->copyTableData(SkSetFourByteTag('f', 'v', 'a', 'r'));
    // A non-variable face or instance 0 yields id 0, which the check below skips. Id 0 is also
    // never taken from the other two entries.
    for (uint16_t nameId : {instanceNameId(variations.get(), fFaces[face].instance), uint16_t{17}, uint16_t{2}}) {
        if (SkString name = englishName(names.get(), nameId); nameId && !name.isEmpty()) return name;
    }
    return SkString();
}

bool SystemFontCatalogue::covers(int face, SkUnichar character) const {
    // All instances of one font share the character map, so each asks through the single typeface
    // made for coverageFace. Glyph 0 means the character is missing.
    sk_sp<SkTypeface> made = typeface(fFaces[face].coverageFace);
    return made && made->unicharToGlyph(character) != 0;
}

sk_sp<SkTypeface> SystemFontCatalogue::makeFromStream(std::unique_ptr<SkStreamAsset> stream,
                                                      const SkFontArguments& args) const {
    // A null stream gives a null typeface without calling the scanner.
    if (!stream) return nullptr;
    return fScanner->MakeFromStream(std::move(stream), args);
}

}  // namespace tramu
