// Runs a fuzz target over the inputs it is given, once each, in the normal build: files, or
// folders whose files are taken in name order. Each input is named before it runs, so a crash
// or a hang shows which one it was.
//
// Fuzzing stops an input that allocates past its memory limit. The replay caps its memory
// for the same reason: an input that once asked for gigabytes fails here too, rather than passing
// on a machine with the memory to spare.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/memory_cap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static void replay(const fs::path& file) {
    std::printf("replaying %s\n", file.c_str());
    std::fflush(stdout);
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An empty input is passed as a null address, as libFuzzer may.
    LLVMFuzzerTestOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
}

int main(int argc, char** argv) {
    tramu_test::capMemory();
    size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(argv[i]);
        }
        for (const fs::path& file : files) replay(file);
        count += files.size();
    }
    std::printf("replayed %zu inputs\n", count);
    return count ? 0 : 1;
}
