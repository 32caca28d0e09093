// Stands in for Skia's own SkASAN.h ahead of Skia's include folder.
//
// The prebuilt Skia archives were compiled without AddressSanitizer. Skia's header turns on extra
// fields and poisoning in its arrays whenever a translation unit has ASan, so our instrumented
// objects would see containers laid out unlike the archives'. This copy keeps the archives' layout:
// the poisoning helpers exist and do nothing.
#ifndef SkASAN_DEFINED
#define SkASAN_DEFINED

#include <cstddef>

static inline void sk_asan_poison_memory_region(void const volatile*, size_t) {}
static inline void sk_asan_unpoison_memory_region(void const volatile*, size_t) {}
static inline int sk_asan_address_is_poisoned(void const volatile*) { return 0; }

#endif  // SkASAN_DEFINED
