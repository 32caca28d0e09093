/* The C interface of libtramu: every export is declared through TRAMU_API.
 *
 * Handles are the addresses of native objects carried as 64-bit integers.
 * Booleans arrive as int32 (only the low byte counts) and return as a byte 0 or 1.
 * An int that carries one of Skia's enums is Skia m154's value; each header names the enum where
 * the parameter's name does not (README, "Enumerations").
 * The library defines each export with the same macro after including its
 * declaration, so a signature that drifts from its header fails to compile. */
#ifndef TRAMU_API_H
#define TRAMU_API_H

#include <stdint.h>
#include <stddef.h>

#ifdef __cplusplus
#define TRAMU_EXTERN_C extern "C"
#else
#define TRAMU_EXTERN_C
#endif

#define TRAMU_API(ret) TRAMU_EXTERN_C __attribute__((visibility("default"))) ret

/* A finaliser: a plain function of one handle. */
typedef void (*tramu_finalizer)(int64_t handle);

#endif
