#!/usr/bin/env bash
# Builds the library and the tests, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/configure.sh
BUILD_DIR=${TRAMU_BUILD_DIR:-build}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"${TRAMU_JOBS:-$(nproc)}" "$@"
