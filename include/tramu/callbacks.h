/* The host's five callback entry points.
 *
 * Objects whose behaviour the host supplies (drawables, the paint-filter canvas, run iterators and
 * run handlers, skottie loggers, a picture playback's abort check) are given host handles: values
 * of the host's choosing. When Skia asks one something, the library calls the entry for the
 * answer's type with that handle, on the thread of the export that made Skia ask. What each kind
 * asks and how it is answered is in its own header (drawable.h, paintfiltercanvas.h, picture.h,
 * runiterator.h, runhandler.h, skottie.h).
 *
 * booleanCall answers yes or no; only the low byte counts. intCall answers an int32.
 * pointerCall answers an address that stays the host's: the library neither copies nor frees it.
 * voidCall answers nothing, or through the object's exports, which are valid during that call only.
 *
 * release gives back a handle the library holds no longer: once for each handle other than 0, when
 * the object holding it is destroyed (perhaps by another holder, on another thread), when an init
 * replaces it, or when the playback it was given to returns. 0 is never released: it stands for no
 * host object. Each slot of an init export holds one handle: given the handle it holds already, a
 * slot keeps it and releases nothing; a handle given to two slots (or two objects) is released
 * once for each. An object that holds 0 (never initialised, or initialised with 0) still calls the
 * entries with 0 when Skia asks it something; a playback given 0 asks nothing.
 *
 * The entries are null until registered, and the library calls them without a check: a host
 * registers before it draws, shapes through, logs to or finalises any of these objects. A host that
 * uses none of them, and plays pictures back with 0, need not register. Registering again replaces
 * every entry, for the objects already made as well; it runs while no other thread calls in. */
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
