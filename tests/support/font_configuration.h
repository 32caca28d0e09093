// Font configurations that tests write themselves, each read afresh by fontconfig in a child
// process, which reports what it found on its standard output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tramu_test {

// Where fonts-dejavu-core and fonts-inter-variable put their files.
extern const std::filesystem::path kDejaVuFolder;
extern const std::filesystem::path kInterFolder;

// What a stock configuration says of the generic families, with DejaVu as the only fonts for them:
// a request without one asks for sans-serif, and (in a later file, after the user's own
// configuration) each stands for a DejaVu family.
extern const std::string kSansSerifByDefault;
extern const std::string kGenericAliases;
extern const std::string kGenerics;  // both
// Families that a stock configuration (Debian's 45-latin.conf) names only weakly, each in the
// generic family of its kind: Courier New in monospace, Times New Roman and Georgia in serif.
extern const std::string kWeakAliases;

// A scratch folder with a font configuration and fontconfig's cache in it, removed with
// everything in it.
class FontConfiguration {
public:
    explicit FontConfiguration(const std::string& body);
    ~FontConfiguration();
    const std::filesystem::path& root() const { return fRoot; }

    // A link named `name` (under the root) to a DejaVu file.
    void link(const std::string& name, const std::string& dejaVuFile) const;
    // A made-up font (see test_font.h) of the family, written as `name` under the root.
    void writeTestFont(const std::string& name, const std::string& family,
                       const std::vector<char32_t>& codePoints) const;

    // What the probe prints in a child process that reads only this configuration.
    std::string run(const std::function<std::string()>& probe) const;

private:
    std::filesystem::path fRoot;
};

}  // namespace tramu_test
