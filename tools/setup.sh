# Shared by ./play, ./check and .ci/run. Source it from the project's root.

# install_packages LIST... installs those of the listed packages that the machine lacks, through sudo unless this
# is root. It says how many packages apt will install with what they depend on, and their size, then shows how far it
# has come. The package manager's whole output goes to a log that is shown only when it fails.
install_packages() {
    local - package listed installed missing=() as_root=()
    # A pipe fails with the package manager, not with what shows its output.
    set -o pipefail
    listed=$(cat "$@" | grep -v '^#')
    # One query for the whole list, so that a machine that has them all starts at once.
    # dpkg-query fails when any of them is unknown to it, as on a machine that has never had them.
    installed=$(dpkg-query -W -f '${Status}\t${Package}\n' $listed 2>/dev/null | sed -n 's/^.* ok installed\t//p' || true)
    for package in $listed; do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local command="apt-get install --no-install-recommends ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing, and there is no sudo to install them. As root, run:" >&2
            echo "    apt-get update && $command" >&2
            return 1
        fi
        if ! sudo -n true 2>/dev/null && ! [ -t 0 ]; then
            echo "Packages are missing, and sudo needs a password but there is no terminal to ask for it. Run:" >&2
            echo "    sudo apt-get update && sudo $command" >&2
            return 1
        fi
        as_root=(sudo)
    fi

    local log
    log=$(mktemp)
    echo "The game needs ${#missing[@]} more of its packages: ${missing[*]}"
    echo "Updating the package lists..."
    if ! "${as_root[@]}" apt-get update -qq >"$log" 2>&1; then
        show_apt_failure "$log"
        return 1
    fi
    # What apt will install is those packages with all they depend on, which on a bare system is many more.
    local planned count
    planned=$(LC_ALL=C apt-get -s -q install --no-install-recommends "${missing[@]}" 2>>"$log" |
        sed -n 's/^Inst \([^ ]*\).*/\1/p') || {
        show_apt_failure "$log"
        return 1
    }
    count=$(wc -w <<<"$planned")
    echo "Installing $count packages with those they depend on: $(planned_sizes $planned)."
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" 2>&1 | tee "$log" | show_apt_progress "$count"; then
        show_apt_failure "$log"
        return 1
    fi
    rm -f "$log"
}

# planned_sizes PACKAGE... says how much apt will download for them, and how much room they take once installed.
planned_sizes() {
    (($#)) || { echo "nothing to download"; return; }
    LC_ALL=C apt-cache show --no-all-versions "$@" 2>/dev/null | awk '
        function size(bytes) {
            if (bytes >= 1e9) return sprintf("%.1f GB", bytes / 1e9)
            if (bytes >= 1e6) return sprintf("%.0f MB", bytes / 1e6)
            return sprintf("%.0f kB", bytes / 1e3)
        }
        /^Size: / { download += $2 }
        /^Installed-Size: / { installed += $2 * 1024 }
        END { printf "%s to download, %s on disk", size(download), size(installed) }'
}

# show_apt_progress COUNT reads what apt-get install prints, and shows how far it has come: on a terminal in one line
# that it keeps up to date, otherwise in a line at each quarter of each stage.
show_apt_progress() {
    local tty=0
    [ -t 1 ] && tty=1
    awk -v count="$1" -v tty="$tty" '
        function show(stage, done) {
            if (tty) { printf "\r\033[K  %s %d of %d", stage, done, count; fflush(); return }
            quarter = int(4 * done / count)
            if (stage != last_stage || quarter > last_quarter) {
                printf "  %s %d of %d\n", stage, done, count; fflush()
                last_stage = stage; last_quarter = quarter
            }
        }
        /^Get:/ { show("downloaded", ++got) }
        /^Unpacking / { show("unpacked", ++unpacked) }
        /^Setting up / { show("set up", ++set_up) }
        END { if (tty && (got || unpacked || set_up)) printf "\n" }'
}

show_apt_failure() {
    grep -E '^(E|W): ' "$1" >&2 || tail -n 20 "$1" >&2
    echo "The installation failed; the whole output is in $1." >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --target "${@:-all}" | show_build_progress
    return "${PIPESTATUS[0]}"
}

# Ninja checks the globbed source folders on every run and says so, and then that there was nothing to do. Only a
# build that does something is shown: on a terminal its progress stays in one line, as ninja's own does.
show_build_progress() {
    local line tty=0 open=0
    [ -t 1 ] && tty=1
    while IFS= read -r line; do
        case $line in
        '[0/'*'] Re-checking globbed directories...' | 'ninja: no work to do.') ;;
        '['[0-9]*/[0-9]*']'*)
            if ((tty)); then
                printf '\r\033[K%s' "$line"
                open=1
            else
                printf '%s\n' "$line"
            fi
            ;;
        *)
            ((open)) && printf '\n'
            open=0
            printf '%s\n' "$line"
            ;;
        esac
    done
    ((open)) && printf '\n'
    return 0
}

# has_display ARGUMENT... fails, saying so, when the game would find no display to open its window on. Asking the game
# for its help or version needs none.
has_display() {
    local argument
    for argument; do
        case $argument in -h | --help | --version) return 0 ;; esac
    done
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] && return 0
    echo "There is no display to open the game's window on: start it from a desktop." >&2
    return 1
}

# A folder that ./play configured without the test libraries is configured again once they are there.
configure_tests() {
    if grep -q '^ORVANTHE_TESTS_LEFT_OUT:INTERNAL=ON' "$2/CMakeCache.txt" 2>/dev/null; then
        cmake --preset "$1" --log-level=WARNING >/dev/null
    fi
}

# The tests read simplified Chinese, which is what the game picks in a neutral locale.
run_tests() { LC_ALL=C.UTF-8 ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error; }

# run_bench FOLDER [quick]: the game's window measured from outside on a display of its own, then the bench's other
# loops. The quick form measures for seconds where the full one takes about a quarter of an hour.
run_bench() {
    local folder=$1 quick=()
    if [ "${2:-}" = quick ]; then
        quick=(--quick)
        export ORVANTHE_BENCH_QUICK=1
    fi
    ORVANTHE_BUILD=$folder /usr/bin/python3 -B bench/window.py "${quick[@]}"
    "$folder/orvanthe-bench" --benchmark_filter='-DrawnFight|PlayWithoutDrawing'
}
