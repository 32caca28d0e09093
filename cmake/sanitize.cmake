# The sanitizer build: -DTRAMU_SANITIZE=address,undefined (any list clang's -fsanitize takes)
# instruments the library, the tests, the benchmarks and the fuzz targets alike.
#
# The library links with --no-undefined, so everything takes the shared sanitizer runtime, found
# at run time through an rpath. Each executable gets the runtime options the suite runs with
# (platform/sanitizer/options.c), so no environment needs setting by hand.

add_compile_options(-fsanitize=${TRAMU_SANITIZE} -fno-omit-frame-pointer -gline-tables-only)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir
                OUTPUT_VARIABLE TRAMU_SANITIZER_RUNTIME_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
add_link_options(-fsanitize=${TRAMU_SANITIZE} -shared-libsan -Wl,-rpath,${TRAMU_SANITIZER_RUNTIME_DIR})

# Gives every executable below `dir` the suite's sanitizer options; those of a folder whose
# TRAMU_SANITIZER_FAST_UNWIND property is set keep fast unwinding (see options.c). The property
# holds for that folder alone, not its subfolders: tests/ sets it, and the leak checks in
# tests/sanitizer/ keep whole stacks. Executables whose TRAMU_PLAIN_HOST property is set are hosts
# not built with ASan, which take their options from the environment as the README says.
function(tramu_sanitizer_options dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(fast_unwind DIRECTORY ${dir} PROPERTY TRAMU_SANITIZER_FAST_UNWIND)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(plain_host ${target} TRAMU_PLAIN_HOST)
    if(type STREQUAL "EXECUTABLE" AND NOT plain_host)
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/sanitizer/options.c)
      target_compile_definitions(${target} PRIVATE TRAMU_SANITIZER_DIR="${CMAKE_SOURCE_DIR}/platform/sanitizer")
      if(fast_unwind)
        target_compile_definitions(${target} PRIVATE TRAMU_SANITIZER_FAST_UNWIND)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    tramu_sanitizer_options(${subdir})
  endforeach()
endfunction()
