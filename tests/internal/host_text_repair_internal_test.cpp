// The repair of malformed host UTF-8 copies the well-formed stretches between the sequences it
// rewrites whole. What it makes must be, byte for byte, what rewriting the text a code point at a
// time makes: generated texts of good and bad sequences of every kind, at every place and cut at
// every length, are repaired both ways and compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <initializer_list>

#include "interop/host_text.h"
#include "src/core/SkUTF.h"

using namespace tramu;

namespace {

// The repair as it reads in the host text's rules: each code point, replaced or paired, written
// out on its own.
std::string repairedACodePointAtATime(const std::string& in) {
    std::string out;
    for (const char *p = in.data(), *end = p + in.size(); p < end;) {
        char bytes[SkUTF::kMaxBytesInUTF8Sequence];
        out.append(bytes, SkUTF::ToUTF8(nextHostUtf8(&p, end), bytes));
    }
    return out;
}

// Repairs the text from a heap block of its exact size (and, for the native string, with only its
// terminator after it), so that a read past its end is an error under the address sanitizer.
// Answers how many of the checks failed, each reported with the text in hex.
int expectRepairedAsACodePointAtATime(const std::string& in) {
    const std::string expected = repairedACodePointAtATime(in);
    auto hex = [&in] {
        std::string s;
        char digits[4];
        for (const char c : in) {
            std::snprintf(digits, sizeof digits, "%02X ", static_cast<uint8_t>(c));
            s += digits;
        }
        return s;
    };
    int failed = 0;
    const std::unique_ptr<char[]> exact(new char[in.size()]);
    std::memcpy(exact.get(), in.data(), in.size());
    const HostUtf8 text(exact.get(), in.size());
    if (std::string(text.data(), text.size()) != expected) {
        ADD_FAILURE() << "repaired differently: " << hex();
        ++failed;
    }
    if ((text.data() == exact.get()) != (expected == in)) {
        ADD_FAILURE() << (expected == in ? "well formed, copied: " : "malformed, handed on: ") << hex();
        ++failed;
    }
    // A native string's text ends at the first zero byte.
    const size_t length = std::strlen(in.c_str());
    const std::unique_ptr<char[]> terminated(new char[length + 1]);
    std::memcpy(terminated.get(), in.c_str(), length + 1);
    const SkString copy = toSkText(terminated.get());
    if (std::string(copy.c_str(), copy.size()) != repairedACodePointAtATime(in.substr(0, length))) {
        ADD_FAILURE() << "native string repaired differently: " << hex();
        ++failed;
    }
    return failed;
}

// --- Pieces of text --------------------------------------------------------------------------

using Random = std::mt19937;

uint8_t between(Random& random, unsigned low, unsigned high) {
    return static_cast<uint8_t>(std::uniform_int_distribution<unsigned>(low, high)(random));
}

std::string bytesOf(std::initializer_list<uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// A sequence of one kind, its bytes drawn at random within what the kind allows.
using Piece = std::string (*)(Random&);

std::string continuation(Random& r) { return bytesOf({between(r, 0x80, 0xBF)}); }
std::string ascii(Random& r) { return bytesOf({between(r, 0x00, 0x7F)}); }
std::string twoBytes(Random& r) { return bytesOf({between(r, 0xC2, 0xDF)}) + continuation(r); }
std::string threeBytes(Random& r) {
    switch (between(r, 0, 3)) {
        case 0: return bytesOf({0xE0, between(r, 0xA0, 0xBF)}) + continuation(r);
        case 1: return bytesOf({0xED, between(r, 0x80, 0x9F)}) + continuation(r);
        case 2: return bytesOf({between(r, 0xE1, 0xEC)}) + continuation(r) + continuation(r);
        default: return bytesOf({between(r, 0xEE, 0xEF)}) + continuation(r) + continuation(r);
    }
}
std::string fourBytes(Random& r) {
    switch (between(r, 0, 2)) {
        case 0: return bytesOf({0xF0, between(r, 0x90, 0xBF)}) + continuation(r) + continuation(r);
        case 1: return bytesOf({0xF4, between(r, 0x80, 0x8F)}) + continuation(r) + continuation(r);
        default: return bytesOf({between(r, 0xF1, 0xF3)}) + continuation(r) + continuation(r) + continuation(r);
    }
}
std::string highSurrogate(Random& r) { return bytesOf({0xED, between(r, 0xA0, 0xAF)}) + continuation(r); }
std::string lowSurrogate(Random& r) { return bytesOf({0xED, between(r, 0xB0, 0xBF)}) + continuation(r); }
std::string surrogatePair(Random& r) { return highSurrogate(r) + lowSurrogate(r); }
std::string overlong(Random& r) {
    switch (between(r, 0, 2)) {
        case 0: return bytesOf({between(r, 0xC0, 0xC1)}) + continuation(r);
        case 1: return bytesOf({0xE0, between(r, 0x80, 0x9F)}) + continuation(r);
        default: return bytesOf({0xF0, between(r, 0x80, 0x8F)}) + continuation(r) + continuation(r);
    }
}
std::string pastU10FFFF(Random& r) {
    return between(r, 0, 1) ? bytesOf({0xF4, between(r, 0x90, 0xBF)}) + continuation(r) + continuation(r)
                            : bytesOf({between(r, 0xF5, 0xF7)}) + continuation(r) + continuation(r) + continuation(r);
}
std::string leadOfNothing(Random& r) {
    return bytesOf({between(r, 0, 1) ? between(r, 0xC0, 0xC1) : between(r, 0xF5, 0xFF)});
}
// A sequence or a pair missing its last bytes.
std::string cut(Random& r) {
    static constexpr Piece kWhole[] = {twoBytes, threeBytes, fourBytes, surrogatePair, overlong, pastU10FFFF};
    const std::string whole = kWhole[between(r, 0, std::size(kWhole) - 1)](r);
    return whole.substr(0, between(r, 1, static_cast<unsigned>(whole.size()) - 1));
}

constexpr Piece kGood[] = {ascii, twoBytes, threeBytes, fourBytes};
constexpr Piece kBad[] = {surrogatePair, highSurrogate, lowSurrogate, overlong, pastU10FFFF,
                          leadOfNothing, continuation, cut};

std::string piece(Random& r, const Piece* pieces, size_t count) { return pieces[between(r, 0, count - 1)](r); }
std::string good(Random& r) { return piece(r, kGood, std::size(kGood)); }
std::string bad(Random& r) { return piece(r, kBad, std::size(kBad)); }

// Text of `pieces` pieces, a bad one in every `badOneIn` on average, the good ones ASCII for the most
// part when `mostlyAscii`.
std::string generated(Random& r, size_t pieces, unsigned badOneIn, bool mostlyAscii) {
    std::string text;
    for (size_t i = 0; i < pieces; ++i) {
        if (between(r, 1, badOneIn) == 1) text += bad(r);
        else if (mostlyAscii && between(r, 0, 7) != 0) text += ascii(r);
        else text += good(r);
    }
    return text;
}

// --- Cases -----------------------------------------------------------------------------------

// Mixes from bad pieces side by side to a bad piece in long stretches of good text, at lengths
// that fall short of a block, fill a few and end anywhere in the last.
TEST(HostUtf8Repair, GeneratedTextIsRepairedAsACodePointAtATime) {
    Random random(21);
    int failed = 0;
    for (int i = 0; i < 60000 && failed < 20; ++i) {
        const unsigned badOneIn = between(random, 1, 64);
        const size_t pieces = between(random, 0, i % 4 == 0 ? 300 : 60);
        failed += expectRepairedAsACodePointAtATime(generated(random, pieces, badOneIn, between(random, 0, 1)));
    }
}

TEST(HostUtf8Repair, RandomBytesAreRepairedAsACodePointAtATime) {
    Random random(8);
    int failed = 0;
    for (int i = 0; i < 30000 && failed < 20; ++i) {
        std::string text(between(random, 0, 80), '\0');
        // Bytes above ASCII for the most part, so that sequences start, run on and are cut.
        for (char& c : text) {
            c = static_cast<char>(between(random, 0, 3) ? between(random, 0x80, 0xFF) : between(random, 0, 0x7F));
        }
        failed += expectRepairedAsACodePointAtATime(text);
    }
}

// Each kind of bad piece at every place of a text, in a run of good ones, and every text cut at
// every length, so that bad sequences and cut ones cross every seam of the blocks and the end.
TEST(HostUtf8Repair, EveryKindOfBadSequenceAtEveryPlaceAndEveryCut) {
    Random random(1);
    int failed = 0;
    for (const Piece kind : kBad) {
        for (int sample = 0; sample < 6 && failed < 20; ++sample) {
            const std::string sequence = kind(random);
            const std::string filler = generated(random, 70, 1000, sample % 2 == 0);
            for (size_t at = 0; at <= 48 && at <= filler.size(); ++at) {
                const std::string text = filler.substr(0, at) + sequence + filler.substr(at);
                for (size_t length = 0; length <= text.size(); ++length) {
                    failed += expectRepairedAsACodePointAtATime(text.substr(0, length));
                }
            }
        }
    }
}

// Text that a runtime writing UTF-8 a UTF-16 unit at a time makes: every character past U+FFFF as
// two three-byte surrogates, with stretches of every length from none on between them.
TEST(HostUtf8Repair, PairsWrittenAsSixBytesAnyDistanceApart) {
    Random random(6);
    int failed = 0;
    for (size_t gap = 0; gap <= 40 && failed < 20; ++gap) {
        for (int sample = 0; sample < 20; ++sample) {
            std::string text = generated(random, between(random, 0, 20), 1000, true);
            for (int pair = 0; pair < 8; ++pair) {
                text += surrogatePair(random) + generated(random, gap, 1000, sample % 2);
            }
            failed += expectRepairedAsACodePointAtATime(text);
        }
    }
}

}  // namespace
