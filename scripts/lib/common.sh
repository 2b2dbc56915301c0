# Shared by the scripts: messages, the packages that they need, and the build.

set -euo pipefail

root=$(cd "${BASH_SOURCE[0]%/*}/../.." && pwd)

# How many compilers, and how many tests, run at once.
jobs=${TESKLIB_JOBS:-$(nproc)}

say() { echo "tesklib: $*" >&2; }

fail() {
    say "error: $*"
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || fail "the scripts need Debian 12; elsewhere install $* and use CMake directly"
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    say "installing ${missing[*]}"
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
    "${apt[@]}" update >&2 || fail "could not update the package lists"
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null || fail "could not install ${missing[*]}"
}

# configure PRESET
configure() {
    install_packages g++-mingw-w64-x86-64-posix cmake ninja-build ccache librapidxml-dev googletest python3
    [[ ! -f $root/build/$1/build.ninja ]] || return 0
    say "configuring build/$1"
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null || fail "could not configure build/$1"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    say "building build/$preset"
    cmake --build "$root/build/$preset" -j "$jobs" --target "${@:-all}" || fail "the build failed"
}
