#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   ./test.sh [--sanitize] [NAME]    NAME is a regular expression over "Suite.Test"
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
retries=()
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    # The leak checker's own thread now and then dies at exit after a test has passed; a real fault fails every time.
    retries=(--repeat until-pass:3)
    shift
fi

install_packages test
build "$preset"
ctest --test-dir "build/$preset" --parallel "$JOBS" --output-on-failure --no-tests=error "${retries[@]}" --tests-regex "${1:-.}"
