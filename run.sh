#!/usr/bin/env bash
# Installs what is missing, builds, and plays. Flags go to the client; see --help.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages play
build release velmoran assets
exec build/release/velmoran "$@"
