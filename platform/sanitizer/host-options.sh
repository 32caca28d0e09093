# The options of a host not built with ASan that does not draw through OpenGL, set from the
# repository's root. README.md ("Sanitizer builds") shows these lines and says why.
export ASAN_OPTIONS=detect_container_overflow=0:allocator_may_return_null=1
export LSAN_OPTIONS=fast_unwind_on_malloc=0:suppressions=$PWD/platform/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$PWD/platform/sanitizer/ubsan.supp
