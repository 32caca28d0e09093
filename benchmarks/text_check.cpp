// What checking the host's text costs: each export that takes text (and checks it on the way in)
// against Skia called directly on the same well-formed input, alternating, best round of each;
// prints the ratio for each. A ratio of 1.01 means the export costs 1 % more than Skia alone.
// One paragraph's host text has its emoji as a runtime that writes UTF-8 a UTF-16 unit at a time
// writes them, two three-byte surrogates each: what the exports pay to join them is measured
// against Skia given the same characters in their four bytes.
//
// A text line has no Skia counterpart: it is the library's own work over a managed string that
// was checked when it was made. What checking costs there is the walk that turns the line's byte
// offsets into UTF-16 indices, which takes each malformed sequence as the one U+FFFD it became
// rather than stopping at it. So the line's Skia time is its own with that walk, bookkeeping and
// all, replaced by a bare walk with Skia's decoder (SkUTF::NextUTF8), as the converter did before
// it learned to step over malformed text; the row after it compares the two walks.
//
//   build/benchmarks/tramu_bench_text_check [rounds] [only the rows whose name starts so]
//
// Differences of a fraction of a percent drown in the clock's noise; instructions show them. Run
// one row and one round under callgrind and compare the two sides' lambdas (inclusive counts):
//
//   valgrind --tool=callgrind build/benchmarks/tramu_bench_text_check 1 "Paragraph, 2085"
//   callgrind_annotate --inclusive=yes callgrind.out.* | grep '__func<main::'
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "include/core/SkCanvas.h"
#include "include/core/SkFont.h"
#include "include/core/SkPaint.h"
#include "include/core/SkString.h"
#include "interop/handles.h"
#include "interop/utf16_index_converter.h"
#include "paragraphs.h"
#include "src/core/SkUTF.h"
#include "tramu/canvas.h"
#include "tramu/font.h"
#include "tramu/fontmgr.h"
#include "tramu/paint.h"
#include "tramu/shaper.h"
#include "tramu/surface.h"
#include "tramu/textline.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#endif

namespace {

using namespace tramu_bench;

// Words repeated until the text holds at least that many bytes.
std::string repeatWords(const std::vector<const char*>& words, size_t bytes) {
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i) text += words[i % words.size()];
    return text;
}

// Everyday Latin text: mostly ASCII, accented letters among it, now and then an emoji.
std::string latin(size_t bytes) {
    return repeatWords({"the ", "caf\xC3\xA9 ", "na\xC3\xAFve ", "layout ", "\xF0\x9F\x98\x80 ",
                        "r\xC3\xA9sum\xC3\xA9 ", "paragraph ", "text "},
                       bytes);
}

// Text with hardly any ASCII: Cyrillic and Greek (two bytes a letter) and three-byte punctuation.
std::string cyrillicAndGreek(size_t bytes) {
    return repeatWords({"\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82 ", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82 ",
                        "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB0\xE2\x80\xA6 ",
                        "\xCE\xBA\xCE\xB5\xCE\xAF\xCE\xBC\xCE\xB5\xCE\xBD\xCE\xBF \xE2\x80\x94 "},
                       bytes);
}

// The text as a runtime that writes UTF-8 a UTF-16 unit at a time writes it: each character past
// U+FFFF as its two surrogates, three bytes each.
std::string surrogatesAsThreeBytes(const std::string& text) {
    std::string written;
    for (const char *p = text.c_str(), *end = p + text.size(); p < end;) {
        const char* sequence = p;
        const SkUnichar c = SkUTF::NextUTF8(&p, end);
        if (c < 0x10000) {
            written.append(sequence, p);
            continue;
        }
        uint16_t units[2];
        SkUTF::ToUTF16(c, units);
        for (const uint16_t unit : units) {
            written += {static_cast<char>(0xE0 | unit >> 12), static_cast<char>(0x80 | (unit >> 6 & 0x3F)),
                        static_cast<char>(0x80 | (unit & 0x3F))};
        }
    }
    return written;
}

// One export against Skia on the same input; each side runs `runs` times a round.
struct Row {
    std::string name;
    int runs;
    std::function<void()> viaExport, viaSkia;
    double bestExport = 1e9, bestSkia = 1e9;
};

int64_t ownString(const std::string& text) { return org_brondel_skia_ManagedString__1nMake(text.c_str()); }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const std::string only = argc > 2 ? argv[2] : "";
    std::vector<Row> rows;

    const int64_t fonts = org_brondel_skia_FontMgr__1nDefault();
    const int64_t typeface = org_brondel_skia_FontMgr__1nMatchFamilyStyle(fonts, "DejaVu Sans", 400 | 5 << 16);
    const int64_t font = org_brondel_skia_Font__1nMakeTypefaceSize(typeface, 16);
    const int64_t paint = org_brondel_skia_Paint__1nMake();
    const SkFont& skFont = *tramu::ptr<SkFont>(font);

    // A label's worth of UTF-16, as a host measures it: 36 units, one surrogate pair among them.
    const std::u16string label = u"Caf\u00E9 au lait, na\u00EFve r\u00E9sum\u00E9s \U0001F600 okay!";
    const auto* units = reinterpret_cast<const uint16_t*>(label.data());
    const auto count = static_cast<int32_t>(label.size());
    float bounds[4];
    rows.push_back({"Font.measureText, " + std::to_string(count) + " units", 2000,
                    [&] { org_brondel_skia_Font__1nMeasureText(font, units, count, 0, bounds); },
                    [&] {
                        SkRect r;
                        skFont.measureText(units, label.size() * 2, SkTextEncoding::kUTF16, &r, nullptr);
                        std::memcpy(bounds, &r, sizeof bounds);
                    }});

    const int64_t surface = org_brondel_skia_Surface__1nMakeRasterN32Premul(400, 40);
    const int64_t canvas = org_brondel_skia_Surface__1nGetCanvas(surface);
    const std::string drawn = "Caf\xC3\xA9 au lait, na\xC3\xAFve r\xC3\xA9sum\xC3\xA9s \xF0\x9F\x98\x80 okay!";
    rows.push_back({"Canvas.drawString, " + std::to_string(drawn.size()) + " bytes", 1000,
                    [&] { org_brondel_skia_Canvas__1nDrawString(canvas, drawn.c_str(), 4, 30, font, paint); },
                    [&] {
                        tramu::ptr<SkCanvas>(canvas)->drawString(drawn.c_str(), 4, 30, skFont,
                                                                 *tramu::ptr<SkPaint>(paint));
                    }});

    // A line of Latin text, shaped. Its Skia time is its own with the walk over its text done by
    // Skia's decoder instead of the library's converter; the walk is a row of its own.
    const std::string lineText = latin(400);
    const int64_t lineString = ownString(lineText);
    const SkString& lineSkString = *tramu::ptr<SkString>(lineString);
    const int64_t shaper = org_brondel_skia_shaper_Shaper__1nMakeShapeThenWrap(fonts);
    static volatile uint32_t walked;  // keeps the walks from being optimised away
    rows.push_back({"TextLine (Shaper.shapeLine), " + std::to_string(lineText.size()) + " bytes", 50,
                    [&] {
                        const int64_t line =
                                org_brondel_skia_shaper_Shaper__1nShapeLine(shaper, lineString, font, 0, nullptr, 0);
                        finalize(org_brondel_skia_TextLine__1nGetFinalizer, line);
                    },
                    nullptr});
    rows.push_back({"TextLine's walk, converter / SkUTF::NextUTF8", 500,
                    [&] { walked = tramu::Utf16IndexConverter(lineSkString).toUtf16Index(lineSkString.size()); },
                    [&] {
                        uint32_t n = 0;
                        for (const char *p = lineSkString.c_str(), *end = p + lineSkString.size(); p < end;) {
                            n += static_cast<uint32_t>(SkUTF::ToUTF16(SkUTF::NextUTF8(&p, end)));
                        }
                        walked = n;
                    }});

    // Paragraphs laid out anew each time, through the exports and through Skia's builder.
    const Paragraphs layouts(fonts);
    // Skia is given the host's text, or where the exports rewrite it, the text as they hand it on.
    auto paragraphRow = [&](const char* kind, std::string text, std::string skiaText = "") {
        auto host = std::make_shared<std::string>(std::move(text));
        auto skia = skiaText.empty() ? host : std::make_shared<std::string>(std::move(skiaText));
        return Row{std::string("Paragraph, ") + std::to_string(host->size()) + " bytes " + kind, 10,
                   [=, &layouts] { layouts.throughExports(host->c_str(), 400); },
                   [=, &layouts] { layouts.throughSkia(skia->c_str(), skia->size(), 400); }};
    };
    rows.push_back(paragraphRow("of Latin", latin(2000)));
    rows.push_back(paragraphRow("of Cyrillic and Greek", cyrillicAndGreek(2000)));
    // Emoji as two three-byte surrogates each, which the exports join into their four bytes.
    rows.push_back(paragraphRow("of Latin, pairs as 6 bytes", surrogatesAsThreeBytes(latin(2000)), latin(2000)));

    // Managed strings: made and freed; text inserted at a UTF-16 index or appended to a string
    // that starts each run as the same base (a shared copy, as cheap on both sides).
    for (const size_t bytes : {40, 400}) {
        for (const bool ascii : {true, false}) {
            auto text = std::make_shared<std::string>(ascii ? repeatWords({"plain ", "text "}, bytes) : latin(bytes));
            const std::string of = std::to_string(text->size()) + " bytes" + (ascii ? " of ASCII" : " of Latin");
            rows.push_back({"ManagedString.make, " + of, 20000,
                            [=] { finalize(org_brondel_skia_ManagedString__1nGetFinalizer, ownString(*text)); },
                            [=] { delete new SkString(text->c_str()); }});
        }
    }
    const SkString base(latin(400).c_str());
    const int64_t edited = ownString("");
    SkString& editedText = *tramu::ptr<SkString>(edited);
    SkString skiaEdited;
    const std::string piece = latin(40);
    rows.push_back({"ManagedString.insert, " + std::to_string(piece.size()) + " bytes", 20000,
                    [&] {
                        editedText = base;
                        org_brondel_skia_ManagedString__1nInsert(edited, 100, piece.c_str());
                    },
                    [&] {
                        skiaEdited = base;
                        skiaEdited.insert(tramu::Utf16IndexConverter(skiaEdited).toUtf8Offset(100), piece.c_str());
                    }});
    rows.push_back({"ManagedString.append, " + std::to_string(piece.size()) + " bytes", 20000,
                    [&] {
                        editedText = base;
                        org_brondel_skia_ManagedString__1nAppend(edited, piece.c_str());
                    },
                    [&] {
                        skiaEdited = base;
                        skiaEdited.append(piece.c_str());
                    }});

    std::erase_if(rows, [&](const Row& row) { return row.name.rfind(only, 0) != 0; });

    for (Row& row : rows) row.viaExport(), row.viaSkia ? row.viaSkia() : void();
    // Under callgrind, instructions count from here: each side's count over its runs is its cost,
    // without the first calls that filled caches.
    CALLGRIND_ZERO_STATS;
    // Alternate so that drifts in clock speed or cache state hit both sides alike; each round a
    // row's two sides take turns going first, so that neither always meets the caches the row
    // before left.
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) {
            auto timeExport = [&] {
                row.bestExport = std::min(row.bestExport, secondsPerRun(row.runs, row.viaExport));
            };
            auto timeSkia = [&] {
                if (row.viaSkia) row.bestSkia = std::min(row.bestSkia, secondsPerRun(row.runs, row.viaSkia));
            };
            if (round % 2) timeSkia(), timeExport();
            else timeExport(), timeSkia();
        }
    }
    // A row without a Skia side (the line) is timed against itself with the export side of the row
    // after it (its walk) swapped for that row's Skia side.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (!rows[i].viaSkia) rows[i].bestSkia = rows[i].bestExport - rows[i + 1].bestExport + rows[i + 1].bestSkia;
    }

    std::printf("best of %d rounds; ratio = export / Skia on the same text\n", rounds);
    std::printf("%-48s %12s %12s %8s\n", "export", "export (us)", "Skia (us)", "ratio");
    for (const Row& row : rows) {
        std::printf("%-48s %12.3f %12.3f %8.3f\n", row.name.c_str(), row.bestExport * 1e6, row.bestSkia * 1e6,
                    row.bestExport / row.bestSkia);
    }

    finalize(org_brondel_skia_ManagedString__1nGetFinalizer, edited);
    finalize(org_brondel_skia_ManagedString__1nGetFinalizer, lineString);
    finalize(org_brondel_skia_shaper_Shaper__1nGetFinalizer, shaper);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, surface);
    finalize(org_brondel_skia_Paint__1nGetFinalizer, paint);
    finalize(org_brondel_skia_Font__1nGetFinalizer, font);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, typeface);
    finalize(org_brondel_skia_impl_RefCnt__getFinalizer, fonts);
    return 0;
}
