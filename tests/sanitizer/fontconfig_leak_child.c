/* A host whose first font request has the library set fontconfig up for the system's fonts.
 * Given "leak", it then asks fontconfig itself for a match on the configuration the library uses
 * and never destroys the result: the leak check at exit has to name that pattern, since a match
 * or font set the library forgets is lost the same way. */
#include <fontconfig/fontconfig.h>
#include <string.h>

#include "tramu/fontmgr.h"
#include "tramu/interop.h"

static void release(int64_t handle) {
    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_impl_RefCnt__getFinalizer(), handle);
}

static void leak_a_match(void) {
    FcPattern* request = FcNameParse((const FcChar8*)"sans-serif");
    FcConfigSubstitute(NULL, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result;
    FcFontMatch(NULL, request, &result);
    FcPatternDestroy(request);
}

int main(int argc, char** argv) {
    const int32_t normal = 400 | 5 << 16;
    int64_t manager = org_brondel_skia_FontMgr__1nDefault();
    int64_t typeface = org_brondel_skia_FontMgr__1nMatchFamilyStyle(manager, "sans-serif", normal);
    if (!typeface) return 2;
    if (argc > 1 && strcmp(argv[1], "leak") == 0) leak_a_match();
    release(typeface);
    release(manager);
    return 0;
}
