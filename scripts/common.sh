# Shared by the commands: installing what is missing, and building. Source it from the project's root.

JOBS=${JOBS:-$(nproc)}

# install_packages play|test
install_packages() {
    local list wanted missing=()
    list=$(grep -v '^#' scripts/packages.txt)
    [[ $1 == play ]] && list=${list%%\[test\]*}
    read -ra wanted <<<"$(tr '\n' ' ' <<<"${list/\[test\]/}")"
    # Debian's npm conflicts with other Node.js packages, so any npm on the path will do.
    command -v npm >/dev/null || wanted+=(npm)

    if ! command -v apt-get >/dev/null; then
        [[ -d build ]] || echo "This is not Debian. The build needs the equivalents of: ${wanted[*]}" >&2
        return
    fi
    local installed package
    installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i.//p')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$JOBS" --target "${@:-all}"
}
