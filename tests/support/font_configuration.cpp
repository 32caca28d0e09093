/*
 * Gives each test a scratch folder holding a fonts.conf whose body the test supplies and whose
 * cache lives in the same folder, fills it with links to installed DejaVu files or with generated
 * test fonts, and runs probes in a child process pointed at that file. The constructor must come
 * first, since link and writeTestFont write under the folder it makes, and the destructor removes
 * the folder with everything in it. The fragments below can be joined into a body, as kGenerics
 * joins two of them.
 */
#include "support/font_configuration.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>

#include "support/child.h"
#include "support/test_font.h"

namespace fs = std::filesystem;

namespace tramu_test {

const fs::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";
const fs::path kInterFolder = "/usr/share/fonts/truetype/inter-vf";

// Appends sans-serif as the last family of any request in which every family differs from all
// three generic names, so a request naming only an unknown family still ends in a generic one.
const std::string kSansSerifByDefault = R"(
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
)";
const std::string kGenericAliases = R"(
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
)";
const std::string kGenerics = kSansSerifByDefault + kGenericAliases;
// Each binds its generic family to the named one through a default rather than a prefer, unlike
// the aliases above, which put a DejaVu family ahead of the generic name.
const std::string kWeakAliases = R"(
  <alias><family>Courier New</family><default><family>monospace</family></default></alias>
  <alias><family>Times New Roman</family><default><family>serif</family></default></alias>
  <alias><family>Georgia</family><default><family>serif</family></default></alias>
)";

// Each child reads a few fonts and, for the rescan, waits three seconds: a hang or a runaway
// allocation ends it long before ctest's own limit would.
constexpr unsigned kTimeLimit = 30;

FontConfiguration::FontConfiguration(const std::string& body) {
    // A folder of the test's own under the build tree's test output.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path parent = fs::path(TRAMU_TEST_OUTPUT_DIR) / "fontconfig";
    fs::create_directories(parent);
    // mkdtemp replaces the six Xs in place, so repeated or parallel runs of the same test get
    // distinct folders under the same parent.
    std::string pattern = (parent / (std::string(test->test_suite_name()) + "." + test->name() + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder under " << parent;
    fRoot = pattern;
    // The cachedir points inside the root, so fontconfig's cache is written there and removed with
    // it.
    std::ofstream(fRoot / "fonts.conf") << "<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>"
                                         << (fRoot / "cache").string() << "</cachedir>\n"
                                         << body << "\n</fontconfig>\n";
}

// remove_all deletes the symbolic links made by link, not the DejaVu files they point to.
FontConfiguration::~FontConfiguration() { fs::remove_all(fRoot); }

void FontConfiguration::link(const std::string& name, const std::string& dejaVuFile) const {
    // A name may contain subfolders, which are made first.
    fs::create_directories((fRoot / name).parent_path());
    fs::create_symlink(kDejaVuFolder / dejaVuFile, fRoot / name);
}

void FontConfiguration::writeTestFont(const std::string& name, const std::string& family,
                                      const std::vector<char32_t>& codePoints) const {
    fs::create_directories((fRoot / name).parent_path());
    const std::vector<uint8_t> font = makeTestFont(family, codePoints);
    std::ofstream(fRoot / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
}

std::string FontConfiguration::run(const std::function<std::string()>& probe) const {
    return outputOfChild([&] {
        // Set inside the child before reinitialising, so that fontconfig reads only this
        // configuration there.
        setenv("FONTCONFIG_FILE", (fRoot / "fonts.conf").c_str(), 1);
        // The library's own fontconfig, which host tests reach only through the library.
        using Reinitialize = int (*)();
        // Looked up by name among the loaded objects; if it is absent or reports failure, a line
        // saying so comes before the probe's output, and the probe still runs.
        const auto reinitialize = reinterpret_cast<Reinitialize>(dlsym(RTLD_DEFAULT, "FcInitReinitialize"));
        if (!reinitialize || !reinitialize()) std::fputs("fontconfig cannot read the configuration\n", stdout);
        std::fputs(probe().c_str(), stdout);
    }, kTimeLimit);
}

}  // namespace tramu_test
