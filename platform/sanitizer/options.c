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

const char* __lsan_default_options(void) {
    return "suppressions=" TRAMU_SANITIZER_DIR "/lsan.supp";
}

const char* __ubsan_default_options(void) {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" TRAMU_SANITIZER_DIR "/ubsan.supp";
}
