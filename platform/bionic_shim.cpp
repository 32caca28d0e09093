// The few bionic (Android libc) references left in the prebuilt Skia archives,
// answered on glibc. The build renames each reference to one of these names.
#include <dlfcn.h>
#include <semaphore.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unicode/uvernum.h>

#define SHIM extern "C" __attribute__((visibility("hidden")))

// bionic's stdin, stdout and stderr are three 152-byte FILE records; the archives
// pass their addresses straight to stdio.
SHIM char tramu_bionic_sF[3][152] = {};

static FILE* glibcStream(FILE* stream) {
    const char* p = reinterpret_cast<const char*>(stream);
    if (p == tramu_bionic_sF[0]) return stdin;
    if (p == tramu_bionic_sF[1]) return stdout;
    if (p == tramu_bionic_sF[2]) return stderr;
    return stream;
}

SHIM int* tramu_bionic_errno() { return &errno; }

SHIM int tramu_bionic_vfprintf(FILE* stream, const char* format, va_list args) {
    return std::vfprintf(glibcStream(stream), format, args);
}

SHIM int tramu_bionic_fprintf(FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = std::vfprintf(glibcStream(stream), format, args);
    va_end(args);
    return written;
}

SHIM int tramu_bionic_fputs(const char* text, FILE* stream) { return std::fputs(text, glibcStream(stream)); }
SHIM int tramu_bionic_fputc(int c, FILE* stream) { return std::fputc(c, glibcStream(stream)); }

SHIM size_t tramu_bionic_fwrite(const void* data, size_t size, size_t count, FILE* stream) {
    return std::fwrite(data, size, count, glibcStream(stream));
}

SHIM int tramu_bionic_fflush(FILE* stream) { return std::fflush(stream ? glibcStream(stream) : nullptr); }

// bionic's sysconf names differ from glibc's.
SHIM long tramu_bionic_sysconf(int name) {
    switch (name) {
        case 0x27:
        case 0x28: return sysconf(_SC_PAGESIZE);
        case 0x60: return sysconf(_SC_NPROCESSORS_CONF);
        case 0x61: return sysconf(_SC_NPROCESSORS_ONLN);
        default: errno = EINVAL; return -1;
    }
}

// No Android system properties here.
SHIM int tramu_bionic_system_property_get(const char*, char* value) {
    value[0] = '\0';
    return 0;
}

// Skia's debug output.
SHIM int tramu_bionic_android_log_vprint(int, const char*, const char* format, va_list args) {
    const int written = std::vfprintf(stderr, format, args);
    std::fflush(stderr);
    return written;
}

// Skia loads ICU by its Android name; answer with the system ICU the library links.
SHIM void* tramu_bionic_dlopen(const char* name, int flags) {
    if (name && std::strcmp(name, "libicuuc.so") == 0) {
        return dlopen("libicuuc.so." U_ICU_VERSION_SHORT, flags);
    }
    return dlopen(name, flags);
}

// Skia keeps each OS semaphore in a block of bionic's sem_t size, 16 bytes; glibc's is 32. glibc
// itself writes only the first 16, but the sanitizers' sem_init clears all 32, past the block.
// The 16 bytes hold a pointer to a glibc semaphore of full size instead.
//
// Skia makes the block once, on the first thread that signals or waits, and publishes it to the
// others with a once-guard inside its archives, which ThreadSanitizer does not see. The pointer is
// therefore written with release and read with acquire, as atomics: that is the order the guard
// gives, and it is one that ThreadSanitizer sees. The block is the whole of an object Skia makes
// with operator new (SkSemaphore's OSSemaphore), so it is aligned for the pointer.
static_assert(sizeof(sem_t*) <= 16);

[[noreturn]] static void semaphoreFailure(const char* message) {
    std::fputs(message, stderr);
    std::abort();
}

static sem_t** pointerSlot(void* bionic) {
    if (reinterpret_cast<uintptr_t>(bionic) % alignof(sem_t*) != 0) {
        semaphoreFailure("tramu: a semaphore block is not aligned for its pointer\n");
    }
    return static_cast<sem_t**>(bionic);
}

static sem_t* glibcSemaphore(void* bionic) { return __atomic_load_n(pointerSlot(bionic), __ATOMIC_ACQUIRE); }

SHIM int tramu_bionic_sem_init(void* bionic, int shared, unsigned value) {
    sem_t** slot = pointerSlot(bionic);
    __atomic_store_n(slot, nullptr, __ATOMIC_RELAXED);
    if (shared) {  // one behind a pointer serves this process only
        errno = ENOSYS;
        return -1;
    }
    // Skia does not look at the result: a semaphore it cannot have would fail later, far from here.
    auto* semaphore = static_cast<sem_t*>(std::malloc(sizeof(sem_t)));
    if (!semaphore) semaphoreFailure("tramu: out of memory for a semaphore\n");
    if (sem_init(semaphore, 0, value) != 0) {
        const int error = errno;
        std::free(semaphore);
        errno = error;
        return -1;
    }
    __atomic_store_n(slot, semaphore, __ATOMIC_RELEASE);
    return 0;
}

SHIM int tramu_bionic_sem_destroy(void* bionic) {
    sem_t* semaphore = glibcSemaphore(bionic);
    const int result = semaphore ? sem_destroy(semaphore) : 0;
    std::free(semaphore);
    return result;
}

SHIM int tramu_bionic_sem_wait(void* bionic) { return sem_wait(glibcSemaphore(bionic)); }
SHIM int tramu_bionic_sem_post(void* bionic) { return sem_post(glibcSemaphore(bionic)); }
