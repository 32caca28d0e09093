// SVG both ways: canvases that write SVG text into a memory stream, and documents parsed from byte
// data, read and changed through their root element, and rendered onto raster surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/drawing.h"
#include "support/font_configuration.h"
#include "support/probes.h"
#include "support/text.h"
#include "tramu/canvas.h"
#include "tramu/dynamic_memory_wstream.h"
#include "tramu/svg.h"

namespace {

using tramu_test::dataOf;
using tramu_test::hasPixels;
using tramu_test::HostCanvas;
using tramu_test::Owned;
using tramu_test::Paint;
using tramu_test::Ref;
using tramu_test::refCount;

// Colours as 0xAARRGGBB; kClear is what the tests expect wherever nothing was drawn on a fresh
// host canvas.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0;
// The tag code both node getters return for the svg element.
constexpr int32_t kSvgTag = 39;
// SkSVGLength units.
constexpr int32_t kNumber = 1, kPercentage = 2, kPX = 5, kMM = 7, kIN = 8;

// Lengths cross as int32 arrays holding a float's bit pattern. memcpy gives those bits without
// reading a float through an int pointer, and comparing bits makes the checks exact.
int32_t bitsOf(float value) {
    int32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// --- SVG canvas ------------------------------------------------------------------------------

using CanvasMaker = int64_t (*)(float, float, float, float, int64_t, int32_t);

// The SVG text of one red rectangle drawn on a canvas of bounds 0, 0, 100, 50: what the stream
// holds while the canvas lives, and once it is finalised.
struct Written {
    // whileDrawing is read before the canvas is released, finished after it.
    std::string whileDrawing, finished;
};

Written svgOfOneRectangle(CanvasMaker make, int32_t flags) {
    // The stream is made first and released last: the canvas writes into it until it is finalised.
    Owned stream(org_brondel_skia_DynamicMemoryWStream__1nMake(), org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer());
    Owned canvas(make(0, 0, 100, 50, stream.get(), flags), org_brondel_skia_Canvas__1nGetFinalizer());
    Paint red(kRed);
    org_brondel_skia_Canvas__1nDrawRect(canvas.get(), 10, 5, 30, 25, red.get());
    // Read while the canvas lives, this text must not yet hold the closing tag.
    Written written{tramu_test::streamText(stream.get()), ""};
    // Releasing the canvas finalises it, which is when the document is completed in the stream.
    canvas.reset();
    written.finished = tramu_test::streamText(stream.get());
    return written;
}

TEST(SVGCanvas, BothMakersWriteACompleteDocumentOnceTheCanvasIsFinalised) {
    // Both makers share one signature, so the same helper checks each of them.
    for (CanvasMaker make : {&org_brondel_skia_svg_SVGCanvasQorv__1nMake, &org_brondel_skia_svg_SVGCanvas__1nMake}) {
        const Written svg = svgOfOneRectangle(make, 0);
        SCOPED_TRACE(svg.finished);
        // rfind with start 0 finds "<?xml" only at the very beginning, so this asserts that the
        // text starts with the declaration.
        EXPECT_EQ(svg.finished.rfind("<?xml", 0), 0u);
        EXPECT_NE(svg.finished.find("<svg"), std::string::npos);
        EXPECT_NE(svg.finished.find("width=\"100\" height=\"50\">"), std::string::npos);
        // The rect 10, 5, 30, 25 (left, top, right, bottom) is written as x 10, y 5, width 30 - 10
        // = 20, height 25 - 5 = 20.
        EXPECT_NE(svg.finished.find("\n\t<rect fill=\"red\" x=\"10\" y=\"5\" width=\"20\" height=\"20\"/>\n"),
                  std::string::npos);
        // The last 7 characters are exactly the closing tag and its newline.
        EXPECT_EQ(svg.finished.substr(svg.finished.size() - 7), "</svg>\n");
        EXPECT_EQ(svg.whileDrawing.find("</svg>"), std::string::npos);
    }
}

TEST(SVGCanvas, CompactFlagWritesNoLineBreaksOrIndentation) {
    // Flag 0x02, against 0 in the test above.
    const std::string compact = svgOfOneRectangle(&org_brondel_skia_svg_SVGCanvas__1nMake, 0x02).finished;
    SCOPED_TRACE(compact);
    // In compact form the rect follows the svg start tag's '>' directly, and the closing tag
    // follows the rect.
    EXPECT_NE(compact.find("><rect fill=\"red\" x=\"10\" y=\"5\" width=\"20\" height=\"20\"/></svg>"),
              std::string::npos);
    EXPECT_EQ(compact.find('\t'), std::string::npos);
    EXPECT_EQ(compact.find('\n'), std::string::npos);
}

// --- Documents -------------------------------------------------------------------------------

// A document parsed from SVG text; 0 when it does not parse.
Ref documentOf(const std::string& svg) {
    // The data is held only for the parse call; a 0 result yields an empty Ref.
    Owned data = dataOf(svg);
    return Ref(org_brondel_skia_svg_SVGDOM__1nMakeFromData(data.get()));
}

TEST(SVGDOM, BytesThatAreNotAnSvgDocumentGiveNull) {
    // Empty bytes, non-XML text, XML whose root is not svg, and an unfinished svg tag each give 0.
    for (const char* bytes : {"", "not xml at all", "<html><body/></html>", "<svg"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(documentOf(bytes));
    }
}

TEST(SVGDOM, ParsedDocumentRendersItsShapes) {
    Ref dom = documentOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
                              <rect x="0" y="0" width="10" height="20" fill="red"/>
                              <circle cx="15" cy="15" r="4" fill="blue"/>
                            </svg>)");
    ASSERT_TRUE(dom);
    HostCanvas target(20, 20);
    org_brondel_skia_svg_SVGDOM__1nRender(dom.get(), target.canvas());
    // The rect covers x 0..9 at full height, so (2, 2) and (9, 19) are red. The circle's centre
    // (15, 15) is blue, and (15, 3) lies outside both shapes.
    EXPECT_TRUE(hasPixels(target, {{2, 2, kRed}, {9, 19, kRed}, {15, 15, kBlue}, {15, 3, kClear}}));
}

// Text is set with the system's fonts.
TEST(SVGDOM, TextIsDrawnWithTheSystemsFonts) {
    Ref dom = documentOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
                              <text x="2" y="32" font-family="DejaVu Sans" font-size="32" fill="blue">HH</text>
                            </svg>)");
    ASSERT_TRUE(dom);
    HostCanvas target(80, 40);
    org_brondel_skia_svg_SVGDOM__1nRender(dom.get(), target.canvas());
    // Only exactly blue pixels count, so antialiased glyph edges do not.
    int blue = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) blue += target.pixel(x, y) == kBlue;
    }
    // Two 32-pixel capitals cover well over 100 solid pixels; an empty render gives 0.
    EXPECT_GT(blue, 100);
}

// SVG text is set in the first family of its font-family alone. A family the machine lacks keeps
// the kind the font configuration gives it, as other renderers keep it through the rest of the
// list: with DejaVu alone and a stock configuration's weak aliases, Courier New is drawn in the
// monospace family, Times New Roman and Georgia in the serif one, and a name the configuration
// knows nothing of in the default family. A quoted name is the name within the quotes.
TEST(SVGDOM, TextInAMissingFamilyKeepsTheKindTheConfigurationGivesIt) {
    // The configuration lists only the DejaVu folder plus the weak aliases and generic families;
    // run executes the lambda under it.
    const tramu_test::FontConfiguration config("<dir>" + tramu_test::kDejaVuFolder.string() + "</dir>" +
                                               tramu_test::kWeakAliases + tramu_test::kGenerics);
    struct Case {
        const char* family;
        const char* expected;  // the DejaVu family whose pixels it has
    };
    const std::vector<Case> cases = {
            {"Courier New, monospace", "DejaVu Sans Mono"}, {"Courier New", "DejaVu Sans Mono"},
            {"Times New Roman, serif", "DejaVu Serif"},     {"Georgia, serif", "DejaVu Serif"},
            {"No Such Family", "DejaVu Sans"},              {"monospace", "DejaVu Sans Mono"},
            // Names as CSS writes them, quoted, with blanks around; an unmatched quote, or one
            // closed by the other kind, is part of the name.
            {"'DejaVu Sans Mono'", "DejaVu Sans Mono"},     {"&quot;DejaVu Serif&quot;, serif", "DejaVu Serif"},
            {"'Courier New', monospace", "DejaVu Sans Mono"}, {" 'Times New Roman' , serif", "DejaVu Serif"},
            {"'DejaVu Serif, serif", "DejaVu Sans"},          {"'Courier New&quot;, monospace", "DejaVu Sans"},
    };
    // The three families whose rendered pixels each case is matched against.
    const std::vector<const char*> references = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"};
    std::string expected;
    // The expected text lists each case with its family, so a mismatch prints the whole table in
    // the failure.
    for (const Case& c : cases) expected += std::string(c.family) + ": " + c.expected + "\n";
    EXPECT_EQ(config.run([&] {
        // Renders a fixed wide word in one family and returns the raw RGBA bytes, compared whole
        // for equality.
        const auto pixels = [](const std::string& family) {
            Ref dom = documentOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="40">
                                      <text x="2" y="30" font-family=")" + family +
                                 R"(" font-size="24" fill="blue">Hamburgefonstiv</text></svg>)");
            HostCanvas target(240, 40);
            org_brondel_skia_svg_SVGDOM__1nRender(dom.get(), target.canvas());
            return target.rgba();
        };
        std::vector<std::vector<uint8_t>> drawn;
        for (const char* reference : references) drawn.push_back(pixels(reference));
        // If any two references draw alike, the matching cannot tell families apart. This line
        // then makes the result differ from expected.
        std::string found = drawn[0] != drawn[1] && drawn[1] != drawn[2] && drawn[0] != drawn[2]
                                    ? ""
                                    : "the references draw alike\n";
        for (const Case& c : cases) {
            // The first reference with identical bytes names the case's family; "none" when no
            // reference matches.
            const auto same = std::find(drawn.begin(), drawn.end(), pixels(c.family));
            found += std::string(c.family) + ": " + (same == drawn.end() ? "none" : references[same - drawn.begin()]) + "\n";
        }
        return found;
    }),
              expected);
}

// A root sized in percentages takes its viewport from the container size; the view box maps onto it.
TEST(SVGDOM, ContainerSizeIsTheViewportOfARelativeRoot) {
    Ref dom = documentOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="100%" viewBox="0 0 10 10">
                              <rect width="10" height="10" fill="blue"/>
                            </svg>)");
    ASSERT_TRUE(dom);
    // The container size set here is read back unchanged before it is used for the render.
    org_brondel_skia_svg_SVGDOM__1nSetContainerSize(dom.get(), 20, 30);
    float size[2] = {};
    org_brondel_skia_svg_SVGDOM__1nGetContainerSize(dom.get(), size);
    EXPECT_EQ(size[0], 20);
    EXPECT_EQ(size[1], 30);

    // The canvas is larger than the viewport, so pixels outside it can be checked as clear: (25,
    // 10) lies right of the 20-wide viewport, and (1, 2) above the square that starts at y = 5.
    HostCanvas target(40, 40);
    org_brondel_skia_svg_SVGDOM__1nRender(dom.get(), target.canvas());
    // The square view box is centred in the 20 x 30 viewport: 20 x 20 from y = 5.
    EXPECT_TRUE(hasPixels(target, {{1, 6, kBlue}, {18, 24, kBlue}, {1, 2, kClear}, {25, 10, kClear}}));
}

TEST(SVGDOM, ContainerSizeDefaultsToTheRootsIntrinsicSize) {
    struct Case {
        const char* svg;
        float width, height;
    };
    // Absolute sizes give the container size 24 x 36, while a single percentage gives 0 x 0.
    const Case cases[] = {
            {R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="36"/>)", 24, 36},
            {R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="100%"/>)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        Ref dom = documentOf(c.svg);
        ASSERT_TRUE(dom);
        // The -1 start shows that both values were written.
        float size[2] = {-1, -1};
        org_brondel_skia_svg_SVGDOM__1nGetContainerSize(dom.get(), size);
        EXPECT_EQ(size[0], c.width);
        EXPECT_EQ(size[1], c.height);
    }
}

TEST(SVGDOM, RootIsSharedByReferenceAndOutlivesTheDocument) {
    Ref dom = documentOf(R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="9"/>)");
    ASSERT_TRUE(dom);
    // Each GetRoot call hands out a new reference to the same node, hence count + 1 after the
    // second.
    Ref first(org_brondel_skia_svg_SVGDOM__1nGetRoot(dom.get()));
    const int32_t count = refCount(first.get());
    Ref second(org_brondel_skia_svg_SVGDOM__1nGetRoot(dom.get()));
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(refCount(first.get()), count + 1);

    dom.reset();
    second.reset();
    // With the document and the second handle gone the count drops to count - 1, so the document
    // held a reference of its own. first keeps the node alive after the document is gone.
    EXPECT_EQ(refCount(first.get()), count - 1);
    int32_t width[2] = {};
    org_brondel_skia_svg_SVGSVG__1nGetWidth(first.get(), width);
    // width[0] holds the float bits of 7, read from the node after its document is gone.
    EXPECT_EQ(width[0], bitsOf(7));
    EXPECT_EQ(org_brondel_skia_svg_SVGNode__1nGetTag(first.get()), kSvgTag);
}

// --- The root element ------------------------------------------------------------------------

// A document and its root, parsed from SVG text.
struct Root {
    // dom is declared first, so it is initialised before svg and released after it.
    Ref dom, svg;
    explicit Root(const std::string& text) : dom(documentOf(text)) {
        // svg stays empty when parsing fails; tests check root.svg before using it.
        if (dom) svg = Ref(org_brondel_skia_svg_SVGDOM__1nGetRoot(dom.get()));
    }
    int64_t get() const { return svg.get(); }
};

using LengthGetter = void (*)(int64_t, int32_t*);
using LengthSetter = void (*)(int64_t, float, int32_t);

// Getters fill [float bits, unit]; setters take the value and the unit.
struct LengthAttribute {
    const char* name;
    LengthGetter get;
    LengthSetter set;
};

// The order x, y, width, height matches the rows of parsed in LengthsCrossAsFloatBitsAndUnit.
const LengthAttribute kLengths[] = {
        {"x", &org_brondel_skia_svg_SVGSVG__1nGetX, &org_brondel_skia_svg_SVGSVG__1nSetX},
        {"y", &org_brondel_skia_svg_SVGSVG__1nGetY, &org_brondel_skia_svg_SVGSVG__1nSetY},
        {"width", &org_brondel_skia_svg_SVGSVG__1nGetWidth, &org_brondel_skia_svg_SVGSVG__1nSetWidth},
        {"height", &org_brondel_skia_svg_SVGSVG__1nGetHeight, &org_brondel_skia_svg_SVGSVG__1nSetHeight},
};

TEST(SVGSVG, TagIsTheSvgElementsForBothFamilies) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    ASSERT_TRUE(root.svg);
    EXPECT_EQ(org_brondel_skia_svg_SVGSVG__1nGetTag(root.get()), kSvgTag);
    EXPECT_EQ(org_brondel_skia_svg_SVGNode__1nGetTag(root.get()), kSvgTag);
}

TEST(SVGSVG, LengthsCrossAsFloatBitsAndUnit) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg" x="1.5" y="2mm" width="50%" height="3in"/>)");
    ASSERT_TRUE(root.svg);
    // "1.5" has no unit and reads as a number, then 2 mm, 50 % and 3 in.
    const int32_t parsed[4][2] = {{bitsOf(1.5f), kNumber}, {bitsOf(2), kMM}, {bitsOf(50), kPercentage},
                                  {bitsOf(3), kIN}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kLengths[i].name);
        int32_t length[2] = {};
        kLengths[i].get(root.get(), length);
        EXPECT_EQ(length[0], parsed[i][0]);
        EXPECT_EQ(length[1], parsed[i][1]);

        // Each attribute gets a different negative px value: -0.25, -0.5, -0.75 and -1 for i 0..3.
        // All are exact in float, so their bits compare equal.
        kLengths[i].set(root.get(), -0.25f * (i + 1), kPX);
        kLengths[i].get(root.get(), length);
        EXPECT_EQ(length[0], bitsOf(-0.25f * (i + 1)));
        EXPECT_EQ(length[1], kPX);
    }
}

TEST(SVGSVG, MissingAttributesReadAsSkiasDefaults) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    ASSERT_TRUE(root.svg);
    int32_t x[2], width[2], ratio[2];
    org_brondel_skia_svg_SVGSVG__1nGetX(root.get(), x);
    org_brondel_skia_svg_SVGSVG__1nGetWidth(root.get(), width);
    org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(root.get(), ratio);
    EXPECT_EQ(x[0], bitsOf(0));
    EXPECT_EQ(x[1], kNumber);
    EXPECT_EQ(width[0], bitsOf(100));
    EXPECT_EQ(width[1], kPercentage);
    EXPECT_EQ(ratio[0], 5);  // xMidYMid
    EXPECT_EQ(ratio[1], 0);  // meet
}

TEST(SVGSVG, PreserveAspectRatioKeepsOnlyTheLowByteOfTheAlignment) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="xMinYMax slice"/>)");
    ASSERT_TRUE(root.svg);
    int32_t ratio[2] = {};
    org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(root.get(), ratio);
    // Parsed "xMinYMax slice" reads back as alignment 8 and scale 1.
    EXPECT_EQ(ratio[0], 8);
    EXPECT_EQ(ratio[1], 1);

    // 0x105 keeps only its low byte, 0x05, so alignment 5 is read back; the scale is 0.
    org_brondel_skia_svg_SVGSVG__1nSetPreserveAspectRatio(root.get(), 0x105, 0);
    org_brondel_skia_svg_SVGSVG__1nGetPreserveAspectRatio(root.get(), ratio);
    EXPECT_EQ(ratio[0], 5);
    EXPECT_EQ(ratio[1], 0);
}

TEST(SVGSVG, ViewBoxIsWrittenOnlyWhenPresent) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
    ASSERT_TRUE(root.svg);
    float box[4] = {-7, -7, -7, -7};
    // With no view box the getter returns 0 and leaves all four -7 values untouched.
    EXPECT_EQ(org_brondel_skia_svg_SVGSVG__1nGetViewBox(root.get(), box), 0);
    for (float v : box) EXPECT_EQ(v, -7);

    // Set as left, top, right, bottom, and read back the same.
    org_brondel_skia_svg_SVGSVG__1nSetViewBox(root.get(), 1, 2, 11, 22);
    EXPECT_EQ(org_brondel_skia_svg_SVGSVG__1nGetViewBox(root.get(), box), 1);
    EXPECT_EQ(box[0], 1);
    EXPECT_EQ(box[1], 2);
    EXPECT_EQ(box[2], 11);
    EXPECT_EQ(box[3], 22);

    Root parsed(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="5 6 30 40"/>)");
    ASSERT_TRUE(parsed.svg);
    EXPECT_EQ(org_brondel_skia_svg_SVGSVG__1nGetViewBox(parsed.get(), box), 1);
    EXPECT_EQ(box[0], 5);
    EXPECT_EQ(box[1], 6);
    // The parsed "5 6 30 40" is x, y, width, height, but the getter returns left, top, right,
    // bottom: 5 + 30 = 35 and 6 + 40 = 46.
    EXPECT_EQ(box[2], 35);
    EXPECT_EQ(box[3], 46);
}

TEST(SVGSVG, IntrinsicSizeResolvesAbsoluteLengthsAndIsZeroWithAnyPercentage) {
    struct Case {
        const char* size;
        float dpi;
        float width, height;
    };
    // Plain and px lengths ignore dpi, while 1 in equals dpi pixels: 96 gives 96 x 48 and 72 gives
    // 72 x 36. Any percentage gives 0 x 0, as does a root with no size, whose width defaults to
    // 100%.
    const Case cases[] = {
            {R"(width="200" height="100")", 90, 200, 100},
            {R"(width="200px" height="100px")", 300, 200, 100},
            {R"(width="1in" height="0.5in")", 96, 96, 48},
            {R"(width="1in" height="0.5in")", 72, 72, 36},
            {R"(width="50%" height="100")", 90, 0, 0},
            {R"(width="100" height="50%")", 90, 0, 0},
            {R"()", 90, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + std::to_string(c.dpi));
        Root root(std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.size + "/>");
        ASSERT_TRUE(root.svg);
        // Viewports of 10 and 640 give the same results, so these sizes do not depend on the
        // viewport.
        for (float viewport : {10.f, 640.f}) {
            float size[2] = {-1, -1};
            org_brondel_skia_svg_SVGSVG__1nGetIntrinsicSize(root.get(), viewport, viewport, c.dpi, size);
            EXPECT_FLOAT_EQ(size[0], c.width);
            EXPECT_FLOAT_EQ(size[1], c.height);
        }
    }
}

// Rendering draws the root's current state, not the parsed one.
TEST(SVGSVG, ChangedGeometryReachesTheNextRender) {
    Root root(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">
                   <rect width="10" height="10" fill="red"/>
                 </svg>)");
    ASSERT_TRUE(root.svg);
    HostCanvas before(20, 20);
    org_brondel_skia_svg_SVGDOM__1nRender(root.dom.get(), before.canvas());
    // At the parsed 1:1 view box the 10x10 rect fills only the top-left quarter.
    EXPECT_TRUE(hasPixels(before, {{5, 5, kRed}, {15, 15, kClear}}));

    // A 10x10 view box shows only the rect, scaled 2x to fill the 20x20 viewport, so (15, 15)
    // turns red.
    org_brondel_skia_svg_SVGSVG__1nSetViewBox(root.get(), 0, 0, 10, 10);
    HostCanvas zoomed(20, 20);
    org_brondel_skia_svg_SVGDOM__1nRender(root.dom.get(), zoomed.canvas());
    EXPECT_EQ(zoomed.pixel(15, 15), kRed);

    // x is set along with the new 8x8 size, to check its effect on the outermost element.
    org_brondel_skia_svg_SVGSVG__1nSetX(root.get(), 4, kNumber);
    org_brondel_skia_svg_SVGSVG__1nSetWidth(root.get(), 8, kNumber);
    org_brondel_skia_svg_SVGSVG__1nSetHeight(root.get(), 8, kNumber);
    HostCanvas moved(20, 20);
    org_brondel_skia_svg_SVGDOM__1nRender(root.dom.get(), moved.canvas());
    // The outermost svg element ignores x: the view box, all red now, shrinks into the 8 x 8 corner.
    EXPECT_TRUE(hasPixels(moved, {{0, 0, kRed}, {7, 7, kRed}, {9, 9, kClear}, {15, 15, kClear}}));
}

}  // namespace
