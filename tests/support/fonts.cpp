/*
 * Loads typefaces through the default font manager, turns library-owned strings and string vectors
 * into std::string values by finalising each managed object once its contents are copied, and
 * converts UTF-8 text to UTF-16.
 */
#include "support/fonts.h"

#include "tramu/fontmgr.h"
#include "tramu/interop.h"
#include "tramu/typeface.h"

namespace tramu_test {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* const kDejaVuSansMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const kInterRoman = "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf";

Ref typefaceFromFile(const char* path, int32_t collectionIndex) {
    Ref manager(org_brondel_skia_FontMgr__1nDefault());
    return Ref(org_brondel_skia_FontMgr__1nMakeFromFile(manager.get(), path, collectionIndex));
}

std::string familyOf(int64_t typeface) { return takeString(org_brondel_skia_Typeface__1nGetFamilyName(typeface)); }

// Sizes the buffer from the reported length, copies the bytes into it, then finalises the managed
// string, so the handle must not be used afterwards.
std::string takeString(int64_t managedString) {
    std::string text(static_cast<size_t>(org_brondel_skia_ManagedString__nStringSize(managedString)), '\0');
    org_brondel_skia_ManagedString__nStringData(managedString, text.data(), static_cast<int32_t>(text.size()));
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_ManagedString__1nGetFinalizer(), managedString);
    return text;
}

std::vector<std::string> takeStrings(int64_t vector) {
    std::vector<std::string> texts;
    const int64_t size = org_brondel_skia_StdVectorDecoder__1nGetArraySize(vector);
    for (int32_t i = 0; i < size; ++i) {
        // Each element is released from the vector and finalised by takeString; the vector itself
        // is disposed of after the loop.
        texts.push_back(takeString(org_brondel_skia_StdVectorDecoder__1nReleaseElement(vector, i)));
    }
    org_brondel_skia_StdVectorDecoder__1nDisposeArray(vector, org_brondel_skia_ManagedString__1nGetFinalizer());
    return texts;
}

std::u16string utf16(const std::string& utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length, and 0x7F >> length masks its payload bits: for
        // é (C3 A9), length is 2, 0xC3 & 0x1F = 0x03, and 0x03 << 6 | 0x29 = 0xE9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<size_t>(length);
        // Code points past 0xFFFF become a surrogate pair: U+1F600 minus 0x10000 is 0xF600, giving
        // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

}  // namespace tramu_test
