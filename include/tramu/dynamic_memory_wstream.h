/* Growable in-memory output streams, read back by range. */
#ifndef TRAMU_DYNAMIC_MEMORY_WSTREAM_H
#define TRAMU_DYNAMIC_MEMORY_WSTREAM_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nMake(void);
/* The count is 64-bit, while _1nRead takes a 32-bit offset and count, so the host reads back a
   range within the bytes this reports. */
TRAMU_API(int64_t) org_brondel_skia_DynamicMemoryWStream__1nBytesWritten(int64_t stream);
TRAMU_API(uint8_t) org_brondel_skia_DynamicMemoryWStream__1nRead(int64_t stream, void* dest, int32_t offset,
                                                                 int32_t count);

#endif
