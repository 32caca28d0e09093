#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything in $TRAMU_BUILD_DIR (default: build/).
# TRAMU_SANITIZE (e.g. address,undefined) makes a sanitizer build, in a folder that has not been
# configured without it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${TRAMU_BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang-22 -DCMAKE_CXX_COMPILER=clang++-22 -DTRAMU_SANITIZE="${TRAMU_SANITIZE:-}" >/dev/null
fi
cmake --build "$BUILD_DIR" -- -j"${TRAMU_JOBS:-$(nproc)}"
