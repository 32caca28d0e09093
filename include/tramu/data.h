/* Byte data: Skia's immutable, reference-counted byte buffers. */
#ifndef TRAMU_DATA_H
#define TRAMU_DATA_H

#include "tramu/api.h"

TRAMU_API(int64_t) org_brondel_skia_Data__1nGetFinalizer(void);
TRAMU_API(int32_t) org_brondel_skia_Data__1nSize(int64_t data);
/* The range is offset and length within the data, both 32-bit like _1nSize; dest must hold length
   bytes. */
TRAMU_API(void) org_brondel_skia_Data__1nBytes(int64_t data, int32_t offset, int32_t length, void* dest);
TRAMU_API(uint8_t) org_brondel_skia_Data__1nEquals(int64_t data, int64_t other);
/* offset is applied to bytes, so the host can pass a whole array and name a range within it. */
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeFromBytes(const void* bytes, int32_t offset, int32_t length);
/* Takes no offset: address must already point at the first byte wanted. */
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeWithoutCopy(const void* address, int32_t length);
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeFromFileName(const char* path);
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeSubset(int64_t data, int32_t offset, int32_t length);
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeEmpty(void);
TRAMU_API(int64_t) org_brondel_skia_Data__1nMakeUninitialized(int32_t length);
TRAMU_API(void*) org_brondel_skia_Data__1nWritableData(int64_t data);

#endif
