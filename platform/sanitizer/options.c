// Runtime options of the sanitizer build, linked into each of its executables.
//
// Container-overflow checks are off: libc++'s containers are annotated in our instrumented code
// and not in the prebuilt Skia archives, so a container that both touch reads as overflowing.
// Reports that come from inside Skia or the system's libraries are listed, by name and with the
// reason, in lsan.supp and ubsan.supp beside this file.

#ifndef TRAMU_SANITIZER_DIR
#error "built by cmake/sanitize.cmake only"
#endif

const char* __asan_default_options(void) {
    return "detect_container_overflow=0:allocator_may_return_null=1:abort_on_error=1:"
           "detect_stack_use_after_return=0";
}

// Allocation stacks are unwound in full: fontconfig and the other system libraries keep no frame
// pointers, and a stack cut at fontconfig's first frame cannot tell its own blocks from the ones
// the library leaks through it (lsan.supp). That is what a program under the system's font
// configuration needs: the example and the benchmarks, which play the host, and the leak checks of
// tests/sanitizer/. Programs built with TRAMU_SANITIZER_FAST_UNWIND keep fast unwinding: the tests
// and the fuzz targets, which run under the tests' own font configuration, where fontconfig loses
// nothing. Full unwinding through Mesa's shader compiler takes the tests' GPU cases past their time
// limits, and makes fuzzing several times slower. Suppressions are not listed at every leak check,
// which libFuzzer runs after many inputs.
#ifdef TRAMU_SANITIZER_FAST_UNWIND
#define TRAMU_UNWIND "fast_unwind_on_malloc=1"
#else
#define TRAMU_UNWIND "fast_unwind_on_malloc=0"
#endif

const char* __lsan_default_options(void) {
    return TRAMU_UNWIND ":print_suppressions=0:suppressions=" TRAMU_SANITIZER_DIR "/lsan.supp";
}

const char* __ubsan_default_options(void) {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" TRAMU_SANITIZER_DIR "/ubsan.supp";
}
