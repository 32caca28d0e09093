#!/usr/bin/env bash
# Builds libtramu-linux-x64.so and runs the example program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/configure.sh
BUILD_DIR=${TRAMU_BUILD_DIR:-build}
echo "library: $BUILD_DIR/libtramu-linux-x64.so"
(cd "$BUILD_DIR" && ./examples/tramu_example)
