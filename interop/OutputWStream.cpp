// Output streams over host writers are not implemented yet; both entry points say so and end the process.
#include "interop/abort.h"
#include "tramu/output_wstream.h"

TRAMU_API(int64_t) org_brondel_skia_OutputWStream__1nGetFinalizer() {
    tramu::todoAbort("implement org_brondel_skia_OutputWStream__1nGetFinalizer");
}

TRAMU_API(int64_t) org_brondel_skia_OutputWStream__1nMake() {
    tramu::todoAbort("implement org_brondel_skia_OutputWStream__1nMake");
}
