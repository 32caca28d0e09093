#!/bin/sh
# Runs a host that is not built with ASan as the README tells one to run: from the repository's
# root, with the options of one recipe and the ASan runtime preloaded for the host alone.
# Usage: run_plain_host.sh RECIPE RUNTIME PROGRAM [ARGUMENT...]
set -e
recipe=$1
runtime=$2
shift 2
cd "$(dirname "$0")/../.."
. "platform/sanitizer/$recipe"
LD_PRELOAD=$runtime exec "$@"
