# Sourced by ./run, ./test and the other scripts: the packages, the build and the Python path.
# Everything here writes to standard error only.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
python=/usr/bin/python3  # Debian's own, which sees Debian's packages

# The locks that apt and dpkg hold while they change what is installed, and how long to wait for them, in seconds.
dpkg_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock)
dpkg_lock_wait=120
# The longest that the install goes without a line, in seconds: a longer silence of apt's gets lines of its own.
progress_interval=10

# install_packages [LIST...]: installs the Debian packages that the lists name (scripts/packages.txt unless told
# otherwise) and dpkg lacks. It says first what is missing and what for, and how root rights are had; then it shows
# the progress of the install. apt's and dpkg's own output is shown only when they fail.
install_packages() {
    local missing purposes deadline=$((SECONDS + dpkg_lock_wait)) holder told=
    # While another program changes the packages, what is not installed yet may be what it is installing, and what
    # cannot be read may be what it is writing.
    while true; do
        if read_missing "${@:-$root/scripts/packages.txt}"; then
            ((${#missing[@]})) || return 0
            holder=$(dpkg_lock_holder) || break
        elif ! holder=$(dpkg_lock_holder); then
            echo "dpkg's database cannot be read: dpkg-query fails."
            return 1
        fi
        if ((SECONDS >= deadline)); then
            echo "The package manager is still busy. Run this again when $holder has finished."
            return 1
        fi
        [[ $told ]] || echo "The package manager is busy: $holder is changing the packages. Waiting for it, up to" \
            "$dpkg_lock_wait s, before anything is taken for missing."
        told=1
        sleep 1
    done
    printf 'Missing Debian packages, %d:\n' ${#missing[@]}
    printf '    %s\n' "${purposes[@]}"
    local line="apt-get install --no-install-recommends ${missing[*]}" as_root=()
    if (($(id -u) != 0)); then
        if ! command -v sudo >/dev/null; then
            show_line "Installing them needs root rights, and there is no sudo. Someone with root rights runs" \
                "this line, as root:" "$line"
            return 1
        fi
        # sudo asks for a password on the terminal, where there is one. Asked without, it tells a user who may use it
        # from one who may not.
        if ! sudo -n true 2>/dev/null; then
            local refusal who="Someone with root rights runs"
            refusal=$(sudo_refusal -n -v)
            if [[ $refusal == "a password is required" ]]; then
                if ! { : </dev/tty; } 2>/dev/null; then
                    show_line "Installing them needs root rights: sudo needs a password, and there is no terminal" \
                        "to ask for it. At a terminal, this line installs them:" "sudo $line"
                    return 1
                fi
                echo "Installing them needs root rights: sudo asks for your password."
                refusal=$(sudo_refusal -v </dev/tty)
                who="Run this again for another try, or someone with root rights runs"
            fi
            if [[ $refusal ]]; then
                show_line "sudo gives no root rights: $refusal. $who this line, as root:" "$line"
                return 1
            fi
        fi
        as_root=(sudo -n)
        line="sudo $line"
    fi
    local log started=$SECONDS
    log=$(mktemp)
    echo "Packages: updating the lists of packages"
    if ! with_heartbeat "Packages: updating the lists of packages" "$log" "${as_root[@]}" apt-get update -qq ||
        ! apt_install "$log" "${as_root[@]}"; then
        cat "$log"
        rm -f "$log"
        show_line "The packages could not be installed; apt's output is above. This line installs them:" "$line"
        return 1
    fi
    rm -f "$log"
    echo "Packages: installed, in $((SECONDS - started)) s"
} >&2 </dev/null

# sudo_refusal OPTION...: nothing when sudo does what the options ask; else the last line that it says, in the C
# locale, without its name.
sudo_refusal() {
    local said
    said=$(LC_ALL=C sudo "$@" 2>&1) && return 0
    said=${said##*$'\n'}
    said=${said#sudo: }
    echo "${said%.}"
}

# show_line TEXT... LINE: the text, and below it the command line that it speaks of, indented.
show_line() {
    echo "${@:1:$#-1}"
    echo "    ${*: -1}"
}

# read_missing LIST...: the packages that the lists name and dpkg has not installed, in `missing`, and in
# `purposes` a line for each heading of a list above some of them: "Heading: package...". Fails when dpkg's database
# cannot be read.
read_missing() {
    local list line heading package status found i last=
    local -a packages=() headings=()
    local -A installed=()
    for list; do
        heading=
        while read -r line || [[ $line ]]; do  # the last line may lack its newline
            if [[ $line == '#'* ]]; then
                heading=${line###}
                heading=${heading# }
                continue
            fi
            for package in $line; do
                packages+=("$package")
                headings+=("$heading")
            done
        done <"$list"
    done
    # One query for all. It fails with 1 when dpkg never knew some package, which is then missing.
    found=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null) || (($? == 1)) || return 1
    while read -r package status; do
        [[ $status != installed ]] || installed[$package]=1
    done <<<"$found"
    missing=() purposes=()
    for i in "${!packages[@]}"; do
        [[ ! ${installed[${packages[i]}]:-} ]] || continue
        missing+=("${packages[i]}")
        if ((${#purposes[@]})) && [[ ${headings[i]} == "$last" ]]; then
            purposes[-1]+=" ${packages[i]}"
        else
            last=${headings[i]}
            purposes+=("${last:-Packages}: ${packages[i]}")
        fi
    done
}

# dpkg_lock_holder: the program that holds one of dpkg's locks, as "NAME (process ID)"; fails when none is held. The
# lock files are root's alone, but /proc/locks shows every lock to every user.
dpkg_lock_holder() {
    local lock file major minor inode pid name
    for lock in "${dpkg_locks[@]}"; do
        file=$(stat -c '%Hd %Ld %i' "$lock" 2>/dev/null) || continue
        read -r major minor inode <<<"$file"
        pid=$(awk -v key="$(printf '%02x:%02x:%s' "$major" "$minor" "$inode")" \
            '$2 != "->" { for (i = 2; i <= NF; i++) if ($i == key) { print $(i - 1); exit } }' /proc/locks 2>/dev/null)
        [[ $pid =~ ^[0-9]+$ ]] || continue
        name=$(cat "/proc/$pid/comm" 2>/dev/null) || name="another program"
        echo "$name (process $pid)"
        return 0
    done
    return 1
}

# apt_install LOG [sudo -n]: installs the missing packages, with a line for each tenth of apt's download and of its
# setting up; apt's own output goes to the log. The status lines come on a descriptor of their own, which sudo would
# close: a shell that it starts opens that descriptor.
apt_install() {
    local -
    set -o pipefail
    "${@:2}" sh -c 'export DEBIAN_FRONTEND=noninteractive; exec "$@" 3>&1 >&2' sh \
        apt-get -o APT::Status-Fd=3 -o DPkg::Lock::Timeout="$dpkg_lock_wait" install -y -q --no-install-recommends \
        "${missing[@]}" 2>>"$1" | show_progress
}

# microseconds: the time now, in microseconds.
microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }

# still_working TEXT SINCE: the line that a silence gets, with the seconds since SINCE, in microseconds, when the
# work last gave news of itself.
still_working() {
    echo "$1: still working, $((($(microseconds) - $2) / 1000000)) s"
}

# with_heartbeat TEXT LOG COMMAND...: runs the command with its output in the log, and says TEXT with
# still_working's words after each `progress_interval` seconds that it runs.
with_heartbeat() {
    local text=$1 log=$2 started last status
    shift 2
    started=$(microseconds)
    last=$started
    "$@" >"$log" 2>&1 &
    local command=$!
    while kill -0 "$command" 2>/dev/null; do
        if (($(microseconds) - last >= progress_interval * 1000000)); then
            still_working "$text" "$started"
            last=$(microseconds)
        fi
        sleep 0.1
    done
    wait "$command" && status=0 || status=$?
    return $status
}

# show_progress: apt's status lines, as "Packages: PHASE, N %: apt's message" when a phase starts and at each tenth.
# Where apt says nothing to show for `progress_interval` seconds, a line says that it is still at work, with the
# phase and the share that apt gave last: the last tenth of setting up may take half a minute in silence.
show_progress() {
    local kind item percent message phase= now shown line= pending= latest= status wait
    local last step
    last=$(microseconds)
    step=$last
    while true; do
        wait=$((last + progress_interval * 1000000 - $(microseconds)))
        if ((wait <= 0)); then
            still_working "Packages: ${phase:-installing}${latest:+, $latest %}" "$step"
            last=$(microseconds)
            continue
        fi
        # A line that the wait cuts short is kept, and the rest of it read next time.
        if IFS= read -r -t "$((wait / 1000000)).$(printf '%06d' $((wait % 1000000)))" line; then
            line=$pending$line
            pending=
        else
            status=$?
            ((status > 128)) || break
            pending+=$line
            continue
        fi
        IFS=: read -r kind item percent message <<<"$line"
        case $kind in
            dlstatus) now=downloading ;;
            pmstatus) now="setting up" ;;
            *) continue ;;
        esac
        [[ $item != dpkg-exec ]] || continue
        percent=${percent%%.*}
        step=$(microseconds)
        [[ $now == "$phase" ]] || { phase=$now; shown=-10; }
        latest=$percent
        ((percent >= shown + 10)) || continue
        shown=$((percent / 10 * 10))
        echo "Packages: $phase, $percent %: $message"
        last=$(microseconds)
    done
}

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
