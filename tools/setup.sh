# Shared by ./play, ./check and .ci/run. Source it from the project's root.

# Installs those of tools/packages.txt that the machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' tools/packages.txt); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --target "${@:-all}"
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
