// Whether this code is built with AddressSanitizer, whose allocator and shadow memory change what
// memory figures and limits mean.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAMU_TEST_ADDRESS_SANITIZER 1
#endif
#endif
