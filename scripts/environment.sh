# Sourced by ./run, ./test and the other scripts: the packages, the build and the Python path.
# Everything here writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=/usr/bin/python3  # Debian's own, which sees Debian's packages

# install_packages [LIST...]: installs the Debian packages that the lists name (scripts/packages.txt unless told
# otherwise) and dpkg lacks. apt's and dpkg's output is shown only when they fail.
install_packages() {
    local package missing=() as_root=() log
    for package in $(cat "${@:-$root/scripts/packages.txt}" | grep -v '^#'); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local command="apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        local refused=
        if ! command -v sudo >/dev/null; then
            refused="Installing them needs root, and there is no sudo. As root, this installs them:"
        else
            command="sudo $command"
            # sudo asks for a password on the terminal, where there is one; without, it may not ask at all.
            sudo -n true 2>/dev/null || { : </dev/tty && sudo -v; } 2>/dev/null ||
                refused="Installing them needs root, through sudo; this installs them:"
        fi
        if [[ $refused ]]; then
            printf 'Missing packages: %s.\n%s\n    %s\n' "${missing[*]}" "$refused" "$command"
            return 1
        fi
        as_root=(sudo -n)
    fi
    echo "Packages: installing ${missing[*]}"
    log=$(mktemp)
    if ! "${as_root[@]}" apt-get update -qq >"$log" 2>&1 ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >>"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        echo "The packages could not be installed. This installs them:"
        echo "    $command"
        return 1
    fi
    rm -f "$log"
} >&2 </dev/null

# build_into FOLDER [CMAKE OPTION...]; QORV_TARGETS narrows the build to the targets that it names.
build_into() {
    build=$root/$1
    if [[ ! -f $build/build.ninja ]]; then
        echo "Configuring $1/"
        cmake -S "$root" -B "$build" -G Ninja -DPython_EXECUTABLE=$python -DQORV_DEVELOPMENT=ON "${@:2}" >/dev/null
    fi
    echo "Building $1/"
    cmake --build "$build" ${QORV_TARGETS:+--target $QORV_TARGETS}
    export PYTHONPATH=$build/modules:$build/standin:$root/standin
    export PYTHONPYCACHEPREFIX=$build/pycache PYTHONUTF8=1
    # The caches of fonts live in the build too. Matplotlib indexes its fonts once, and says so on standard error
    # when that is slow: done here, the message reaches no later run's output.
    export MPLCONFIGDIR=$build/cache/matplotlib XDG_CACHE_HOME=$build/cache
    compgen -G "$MPLCONFIGDIR/fontlist-*.json" >/dev/null || "$python" -c 'import matplotlib.font_manager'
} >&2 </dev/null

prepare() {
    install_packages
    build_into build -DCMAKE_CXX_FLAGS=-O2
}

prepare_sanitized() {
    install_packages
    build_into build-sanitize -DCMAKE_CXX_FLAGS=-O0 -DQORV_SANITIZE=ON
}
