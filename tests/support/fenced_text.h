// Text placed against a page that may not be read, for code that reads text a block at a time: a
// read one byte past the end (or before the start) faults in any build, where in a std::string it
// would land on the terminator or on the string's own spare room, and go unnoticed.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <cstdlib>

namespace tramu_test {

// Which side of the text the unreadable page lies on.
enum class Fence { kAfter, kBefore };

template <typename Unit>
class FencedText {
public:
    FencedText(const Unit* units, size_t count, Fence fence) : fCount(count) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        const size_t bytes = count * sizeof(Unit);
        const size_t readable = (bytes + page - 1) / page * page;
        fMapped = mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fMapped == MAP_FAILED) std::abort();
        fMappedSize = readable + page;
        char* const start = static_cast<char*>(fMapped);
        if (fence == Fence::kAfter) {
            mprotect(start + readable, page, PROT_NONE);
            fUnits = reinterpret_cast<Unit*>(start + readable - bytes);
        } else {
            mprotect(start, page, PROT_NONE);
            fUnits = reinterpret_cast<Unit*>(start + page);
        }
        if (bytes != 0) std::memcpy(fUnits, units, bytes);
    }
    template <typename String>
    FencedText(const String& text, Fence fence)
        : FencedText(reinterpret_cast<const Unit*>(text.data()), text.size(), fence) {}
    FencedText(const FencedText&) = delete;
    FencedText& operator=(const FencedText&) = delete;
    ~FencedText() { munmap(fMapped, fMappedSize); }

    const Unit* data() const { return fUnits; }
    size_t count() const { return fCount; }

private:
    void* fMapped;
    size_t fMappedSize;
    Unit* fUnits;
    size_t fCount;
};

}  // namespace tramu_test
