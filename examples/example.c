/* A first look at libtramu from a host's side: native strings and finalisers. */
#include <stdio.h>
#include <stdlib.h>

#include "tramu/interop.h"

static void print_string(const char* label, int64_t string) {
    int32_t size = org_brondel_skia_ManagedString__nStringSize(string);
    char* text = malloc((size_t)size + 1);
    org_brondel_skia_ManagedString__nStringData(string, text, size);
    text[size] = '\0';
    printf("%s: \"%s\" (%d bytes)\n", label, text, size);
    free(text);
}

int main(void) {
    int64_t text = org_brondel_skia_ManagedString__1nMake("h\xC3\xA9llo, world");
    print_string("made", text);

    /* Indices are UTF-16 units: index 5 lies after "héllo", at byte 6. */
    org_brondel_skia_ManagedString__1nInsert(text, 5, " there");
    print_string("inserted at 5", text);
    org_brondel_skia_ManagedString__1nRemoveSuffix(text, 11);
    print_string("suffix removed from 11", text);

    org_brondel_skia_impl_Managed__invokeFinalizer(org_brondel_skia_ManagedString__1nGetFinalizer(), text);
    printf("finalised\n");
    return 0;
}
