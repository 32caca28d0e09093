// What finding fonts costs the host: the first platform manager, the first family match, the
// first character match, later ones (characters asked for before), the same with a tag that names
// no language fontconfig knows, new Han characters, and what a family match costs a host that
// asks for 400 family and style keys in turn against one that asks for 8 (per call, each key asked
// for once before, as a ratio), through the exports of this build and of any other builds named
// (an earlier commit's, say), each in fresh processes, with only DejaVu and Inter visible and then
// with a folder of more fonts as well. Each process runs twice, so that fontconfig's cache is warm
// for the second, whose figures are printed.
//
//   build/benchmarks/tramu_bench_fontmgr <fonts folder> [other libtramu-linux-x64.so ...]
//
// A folder with Noto's fonts, not installed system-wide:
//   mkdir -p build/bench-fonts && cd build/bench-fonts && apt-get download fonts-noto-core fonts-noto-cjk &&
//   for p in *.deb; do dpkg -x "$p" .; done
//
// Builds that find fonts by walking the font folders themselves see the extra folder as
// $XDG_DATA_HOME/fonts; builds over fontconfig see it through a configuration that adds it to
// the system's own.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tramu/fontmgr.h"
#include "tramu/interop.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

template <typename F>
F symbol(void* library, const char* name, F) {
    void* found = dlsym(library, name);
    if (!found) {
        std::fprintf(stderr, "%s: %s\n", name, dlerror());
        std::exit(1);
    }
    return reinterpret_cast<F>(found);
}
#define TRAMU_SYMBOL(library, name) symbol(library, #name, &name)

// One line of figures, in microseconds, from a process that had never used the library.
void measure(const char* path) {
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(1);
    }
    const auto makeDefault = TRAMU_SYMBOL(library, org_brondel_skia_FontMgr__1nDefault);
    const auto matchFamily = TRAMU_SYMBOL(library, org_brondel_skia_FontMgr__1nMatchFamilyStyle);
    const auto matchCharacter = TRAMU_SYMBOL(library, org_brondel_skia_FontMgr__1nMatchFamilyStyleCharacter);
    const auto families = TRAMU_SYMBOL(library, org_brondel_skia_FontMgr__1nGetFamiliesCount);
    const auto invokeFinalizer = TRAMU_SYMBOL(library, org_brondel_skia_impl_Managed__invokeFinalizer);
    const int64_t unref = TRAMU_SYMBOL(library, org_brondel_skia_impl_RefCnt__getFinalizer)();
    constexpr int32_t kNormal = 400 | 5 << 16;

    Clock::time_point start = Clock::now();
    const int64_t manager = makeDefault();
    const double creation = microseconds(start);
    start = Clock::now();
    matchFamily(manager, "DejaVu Serif", kNormal);
    const double family = microseconds(start);
    const char* tags[] = {"en", "ja"};
    start = Clock::now();
    matchCharacter(manager, "DejaVu Sans", kNormal, tags, 2, 0x4E2D);
    const double firstCharacter = microseconds(start);

    // Latin, Cyrillic, Arabic, Devanagari, Han, Hangul, a mathematical letter and an unassigned
    // code point, as text in several scripts asks for them.
    const int32_t characters[] = {'a', 0x416, 0x627, 0x915, 0x4E2D, 0xAC00, 0x1D400, 0x378};
    constexpr int kRounds = 2000;
    // Per call, each character asked for with these tags once before.
    const auto later = [&](const char* const* asked, int count) {
        const auto round = [&] {
            for (int32_t character : characters) {
                matchCharacter(manager, "DejaVu Sans", kNormal, asked, count, character);
            }
        };
        round();
        const Clock::time_point begin = Clock::now();
        for (int i = 0; i < kRounds; ++i) round();
        return microseconds(begin) / (kRounds * std::size(characters));
    };
    const double known = later(tags, 2);
    // A tag that names no language fontconfig has an orthography for, as private and made-up ones do.
    const char* const unknown[] = {"x-klingon"};
    const double noLanguage = later(unknown, 1);
    // Han characters not asked for before, as a page of Chinese or Japanese text brings them.
    constexpr int kNew = 500;
    start = Clock::now();
    for (int32_t character = 0x4E01; character < 0x4E01 + kNew; ++character) {
        matchCharacter(manager, "DejaVu Sans", kNormal, tags, 2, character);
    }
    const double fresh = microseconds(start) / kNew;

    // Keys of 50 names in 8 weights, half of the names installed families (spelt in a case of
    // their own each, as the key has the name as asked) and half missing ones: key i is name
    // i % 50 in weight i / 50, so that the first 8 keys are 8 names in one weight.
    const char* const installed[] = {"dejavu sans", "dejavu serif", "dejavu sans mono", "inter"};
    std::vector<std::string> names;
    for (int n = 0; n < 50; ++n) {
        std::string name = n % 2 ? "Missing Family " + std::to_string(n) : installed[n / 2 % 4];
        for (size_t c = 0; c < name.size(); ++c) {
            if ((n / 8) >> (c % 5) & 1) name[c] = static_cast<char>(std::toupper(name[c]));
        }
        names.push_back(name);
    }
    const auto perCall = [&](int keys) {
        const auto ask = [&](int key) {
            const int64_t found = matchFamily(manager, names[key % 50].c_str(), (100 + key / 50 * 100) | 5 << 16);
            if (found) invokeFinalizer(unref, found);
        };
        for (int key = 0; key < keys; ++key) ask(key);
        constexpr int kCalls = 16000;
        const Clock::time_point begin = Clock::now();
        for (int round = 0; round < kCalls / keys; ++round) {
            for (int key = 0; key < keys; ++key) ask(key);
        }
        return microseconds(begin) / kCalls;
    };
    const double fewKeys = perCall(8);
    const double manyKeys = perCall(400);
    std::printf("%9.0f %9.0f %9.0f %9.2f %9.2f %9.2f %8d %9.2f\n", creation, family, firstCharacter, known,
                noLanguage, fresh, families(manager), manyKeys / fewKeys);
}

void runFresh(const std::string& library, const std::map<std::string, std::string>& environment) {
    for (int run = 0; run < 2; ++run) {
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            if (run == 0 && !freopen("/dev/null", "w", stdout)) _exit(1);
            measure(library.c_str());
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <fonts folder> [other libtramu-linux-x64.so ...]\n", argv[0]);
        return 1;
    }
    const fs::path work = TRAMU_BENCH_DIR;
    const fs::path extra = fs::absolute(argv[1]);
    std::vector<std::string> libraries = {TRAMU_LIBRARY_PATH};
    for (int i = 2; i < argc; ++i) libraries.push_back(fs::absolute(argv[i]).string());

    // The system's configuration, its font folders and DejaVu and Inter in place of the
    // machine's fonts, and the extra folder when asked for.
    const auto configuration = [&](const std::string& name, bool withExtra) {
        const fs::path file = work / (name + ".conf");
        std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                            << "<dir>/usr/share/fonts/truetype/dejavu</dir>\n<dir>/usr/share/fonts/truetype/inter-vf</dir>\n"
                            << (withExtra ? "<dir>" + extra.string() + "</dir>\n" : "")
                            << "<cachedir>" << (work / "bench-fontconfig-cache").string() << "</cachedir>\n"
                            << "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
        return file.string();
    };
    // The home the folder-walking builds look in.
    const auto home = [&](const std::string& name, bool withExtra) {
        const fs::path dir = work / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (withExtra) fs::create_directory_symlink(extra, dir / "fonts");
        return dir.string();
    };

    for (size_t i = 0; i < libraries.size(); ++i) std::printf("[%zu] %s\n", i + 1, libraries[i].c_str());
    std::printf("%-28s %9s %9s %9s %9s %9s %9s %8s %9s\n", "library, fonts (µs)", "creation", "family",
                "1st char", "later", "no lang", "new Han", "families", "400:8 key");
    for (bool withExtra : {false, true}) {
        const std::string name = withExtra ? "bench-with-extra" : "bench-dejavu-inter";
        const std::map<std::string, std::string> environment = {{"FONTCONFIG_FILE", configuration(name, withExtra)},
                                                                {"XDG_DATA_HOME", home(name, withExtra)},
                                                                {"HOME", home(name + "-home", false)}};
        for (size_t i = 0; i < libraries.size(); ++i) {
            std::printf("[%zu] %-24s ", i + 1, withExtra ? "DejaVu+Inter+folder" : "DejaVu+Inter");
            runFresh(libraries[i], environment);
        }
    }
    return 0;
}
