# Shared by ./play, ./check and .ci/run. Source it from the project's root.

# install_packages LIST... installs those of the listed packages that the machine lacks, through sudo unless this
# is root. The package manager's output goes to a log that is shown only when it fails.
install_packages() {
    local package listed installed missing=() as_root=()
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

    local noun=packages
    ((${#missing[@]} == 1)) && noun=package
    echo "Installing ${#missing[@]} $noun: ${missing[*]}"
    local log
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        grep -E '^(E|W): ' "$log" >&2 || tail -n 20 "$log" >&2
        echo "The installation failed; the whole output is in $log." >&2
        return 1
    fi
    rm -f "$log"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --target "${@:-all}"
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
