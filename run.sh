#!/usr/bin/env bash
# Installs what is missing, builds, starts the local server, and plays.
#   ./run.sh [--veteran] [FLAGS]    --veteran plays a high-level role, with saves of its own; FLAGS go to the client
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

data=${XDG_DATA_HOME:-$HOME/.local/share}/velmoran
veteran=
local_server=yes
client_flags=()
while (($#)); do
    case $1 in
        --veteran) veteran=$1 ;;
        --data-dir) data=${2:?--data-dir needs a folder} && shift ;;
        --data-dir=*) data=${1#*=} ;;
        --server | --server=* | --help | -h) local_server= && client_flags+=("$1") ;;
        *) client_flags+=("$1") ;;
    esac
    shift
done
[[ -z $veteran ]] || data+=/veteran

install_packages play
build release velmoran velmoran-server assets

if [[ $local_server ]]; then
    exec 3< <(exec build/release/velmoran-server --port 0 --data-dir "$data/server" $veteran)
    server=$!
    # A server that cannot start has said why.
    read -r -u 3 greeting || exit 1
    trap 'kill "$server" 2>/dev/null && wait "$server" || true' EXIT
    client_flags=(--server "${greeting##* }" "${client_flags[@]}")
fi
build/release/velmoran --data-dir "$data" "${client_flags[@]}"
