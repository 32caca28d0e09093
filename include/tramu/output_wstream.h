/* Output streams over host writers: not implemented; both entry points end the process. */
#ifndef TRAMU_OUTPUT_WSTREAM_H
#define TRAMU_OUTPUT_WSTREAM_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_OutputWStream__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_OutputWStream__1nMake(void);

#endif
