/* The host's five callback entry points. */
#ifndef TRAMU_CALLBACKS_H
#define TRAMU_CALLBACKS_H

#include "tramu/api.h"

typedef uint8_t (*tramu_boolean_call)(int64_t hostHandle);
typedef int32_t (*tramu_int_call)(int64_t hostHandle);
typedef void* (*tramu_pointer_call)(int64_t hostHandle);
typedef void (*tramu_void_call)(int64_t hostHandle);
typedef void (*tramu_release)(int64_t hostHandle);

TRAMU_API(void) tramu_initCallbacks(tramu_boolean_call booleanCall, tramu_int_call intCall,
                                    tramu_pointer_call pointerCall, tramu_void_call voidCall,
                                    tramu_release release);

#endif
