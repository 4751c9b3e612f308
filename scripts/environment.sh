# Sourced by ./run, ./test and the other scripts: the packages, the build and the Python path.
# Everything here writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=/usr/bin/python3  # Debian's own, which sees Debian's packages

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# build_into FOLDER [CMAKE OPTION...]; QORV_TARGETS narrows the build to the targets that it names.
build_into() {
    build=$root/$1
    [[ -f $build/build.ninja ]] ||
        cmake -S "$root" -B "$build" -G Ninja -DPython_EXECUTABLE=$python -DQORV_DEVELOPMENT=ON "${@:2}"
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
