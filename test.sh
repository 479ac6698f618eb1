#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   ./test.sh [--sanitize] [NAME]    NAME is a regular expression over "Suite.Test"
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages test
build "$preset"
ctest --test-dir "build/$preset" --parallel "$JOBS" --output-on-failure --no-tests=error --tests-regex "${1:-.}"
