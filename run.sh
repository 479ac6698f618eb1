#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server, and plays.
#   ./run.sh [--veteran] [FLAGS]    --veteran plays a high-level role, with saves of its own; FLAGS go to the client
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages play
build release velmoran velmoran-server assets
exec scripts/play build/release "$@"
