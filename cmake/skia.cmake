# Skia m154 from the npm packages that scripts/setup.sh keeps in the machine-wide cache,
# adapted to glibc and Debian's libc++ at build time (platform/adapt-skia.sh).

if(DEFINED ENV{TRAMU_CACHE})
  set(_cache "$ENV{TRAMU_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(_cache "$ENV{XDG_CACHE_HOME}/tramu")
else()
  set(_cache "$ENV{HOME}/.cache/tramu")
endif()
set(TRAMU_CACHE "${_cache}" CACHE PATH "Where scripts/setup.sh keeps the Skia packages")
set(SKIA_INCLUDE_DIR "${TRAMU_CACHE}/skia-headers/package/cpp/skia")
set(SKIA_PREBUILT_DIR "${TRAMU_CACHE}/skia-libs/package/libs/x86_64")
if(NOT EXISTS "${SKIA_INCLUDE_DIR}/include/core/SkCanvas.h" OR NOT EXISTS "${SKIA_PREBUILT_DIR}/libskia.a")
  message(FATAL_ERROR "Skia packages not found under ${TRAMU_CACHE}: run scripts/setup.sh first")
endif()

set(LLVM_ROOT /usr/lib/llvm-22 CACHE PATH "The LLVM whose libc++ the library links")

# Link order matters for static archives: modules before the core library.
set(SKIA_ARCHIVE_NAMES skottie sksg svg skparagraph skshaper skunicode_icu skunicode_core jsonreader skia)
set(SKIA_ADAPTED_DIR "${CMAKE_BINARY_DIR}/skia")
set(SKIA_ADAPTED_ARCHIVES "")
set(_prebuilt "")
foreach(name ${SKIA_ARCHIVE_NAMES})
  list(APPEND SKIA_ADAPTED_ARCHIVES "${SKIA_ADAPTED_DIR}/lib${name}.a")
  list(APPEND _prebuilt "${SKIA_PREBUILT_DIR}/lib${name}.a")
endforeach()
add_custom_command(
  OUTPUT ${SKIA_ADAPTED_ARCHIVES}
  COMMAND bash ${CMAKE_SOURCE_DIR}/platform/adapt-skia.sh ${SKIA_PREBUILT_DIR} ${SKIA_ADAPTED_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/platform/adapt-skia.sh ${_prebuilt}
  COMMENT "Adapting the Skia archives to glibc and libc++")
add_custom_target(skia_adapted DEPENDS ${SKIA_ADAPTED_ARCHIVES})

find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(Fontconfig REQUIRED)

# Compiler settings of code that includes Skia's headers: those the archives were built with. A
# target's C sources (the sanitizer build's options.c) take none of them.
function(tramu_skia_client target)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:-stdlib=libc++;-fno-rtti;-fno-exceptions>")
  target_compile_definitions(${target} PRIVATE
    SK_BUILD_FOR_ANDROID SK_GL SK_GANESH SK_RELEASE
    SK_DISABLE_LEGACY_SHAPER_FACTORY SK_IMAGE_READ_PIXELS_DISABLE_LEGACY_API
    # skshaper was built with HarfBuzz and ICU and with the legacy SkShaper entry points, whose
    # virtual shape() overloads sit ahead of the span overload in SkShaper's table: leaving
    # SK_DISABLE_LEGACY_SKSHAPER_FUNCTIONS undefined keeps every slot where the archive has it.
    SK_SHAPER_HARFBUZZ_AVAILABLE SK_SHAPER_UNICODE_AVAILABLE)
  # Our SkASAN.h comes first, so that instrumented objects see the archives' container layout.
  target_include_directories(${target} SYSTEM PRIVATE ${CMAKE_SOURCE_DIR}/platform/skia-layout
                             ${SKIA_INCLUDE_DIR} ${ICU_INCLUDE_DIRS})
endfunction()

# Links Skia, libc++ and libc++abi statically, and the system's ICU, fontconfig, EGL and GLES.
function(tramu_link_skia target)
  add_dependencies(${target} skia_adapted)
  target_link_options(${target} PRIVATE -fuse-ld=lld -stdlib=libc++ -nostdlib++)
  target_link_libraries(${target} PRIVATE
    -Wl,--start-group ${SKIA_ADAPTED_ARCHIVES} -Wl,--end-group
    ${LLVM_ROOT}/lib/libc++.a ${LLVM_ROOT}/lib/libc++abi.a
    ICU::uc ICU::i18n Fontconfig::Fontconfig EGL GLESv2 dl pthread m)
endfunction()
