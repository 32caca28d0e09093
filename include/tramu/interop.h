/* Handles, finalisers, native strings and vectors, colour-type opacity. */
#ifndef TRAMU_INTEROP_H
#define TRAMU_INTEROP_H

#include "tramu/api.h"

TRAMU_API(void) org_brondel_skia_impl_Managed__invokeFinalizer(int64_t finalizer, int64_t handle);
TRAMU_API(int64_t) org_brondel_skia_impl_RefCnt__getFinalizer(void);
/* The reference count of an object the shared release frees (the handles of RefCnt__getFinalizer),
 * read atomically, a snapshot. Data, text blobs, text lines and colour spaces count references in a
 * field of their own and have finalisers of their own: given one of them, it reads other bytes of
 * the object, which are no count. */
TRAMU_API(int32_t) org_brondel_skia_impl_RefCnt__getRefCount(int64_t handle);

TRAMU_API(int64_t) org_brondel_skia_ManagedString__1nGetFinalizer(void);
TRAMU_API(int64_t) org_brondel_skia_ManagedString__1nMake(const char* text);
TRAMU_API(int32_t) org_brondel_skia_ManagedString__nStringSize(int64_t handle);
TRAMU_API(void) org_brondel_skia_ManagedString__nStringData(int64_t handle, void* dest, int32_t count);
TRAMU_API(void) org_brondel_skia_ManagedString__1nInsert(int64_t handle, int32_t index, const char* text);
TRAMU_API(void) org_brondel_skia_ManagedString__1nAppend(int64_t handle, const char* text);
TRAMU_API(void) org_brondel_skia_ManagedString__1nRemoveSuffix(int64_t handle, int32_t from);
TRAMU_API(void) org_brondel_skia_ManagedString__1nRemove(int64_t handle, int32_t from, int32_t length);

TRAMU_API(int64_t) org_brondel_skia_U16String__1nGetFinalizer(void);

TRAMU_API(int64_t) org_brondel_skia_StdVectorDecoder__1nGetArraySize(int64_t vector);
TRAMU_API(int64_t) org_brondel_skia_StdVectorDecoder__1nReleaseElement(int64_t vector, int32_t index);
TRAMU_API(void) org_brondel_skia_StdVectorDecoder__1nDisposeArray(int64_t vector, int64_t elementFinalizer);

TRAMU_API(uint8_t) org_brondel_skia_ColorType__1nIsAlwaysOpaque(int32_t colorType);

#endif
