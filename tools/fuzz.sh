#!/usr/bin/env bash
# Runs every fuzzer of a fuzz build (cmake --preset fuzz) at once, each for a bounded time:
#     tools/fuzz.sh BUILD [SECONDS]
# Each starts from the inputs kept under tests/fuzz and the real files named below, and grows a corpus of its own in
# BUILD/fuzzing. An input that makes a reader fail is written to BUILD/findings and printed; once the fault is mended,
# keep it under tests/fuzz/findings/<reader>, where test-fuzz replays it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=$(readlink -f "$1")
seconds=${2:-30}

# A fuzzed configuration can name any address, so nothing may leave this machine: the fuzzers run in a network
# namespace of their own, which has no interface but a loopback that is down.
if [ -z "${ORVANTHE_FUZZ_ISOLATED:-}" ]; then
    isolate=(unshare --net)
    ((EUID == 0)) || isolate=(unshare --user --map-root-user --net)
    if ! "${isolate[@]}" true 2>/dev/null; then
        echo "The fuzzers need a network namespace of their own ('${isolate[*]}' is refused here)." >&2
        exit 1
    fi
    ORVANTHE_FUZZ_ISOLATED=1 exec "${isolate[@]}" "$0" "$build" "$seconds"
fi

# seeds READER: the folders that its fuzzer starts from.
seeds() {
    local reader=$1 shipped="$build/fuzzing/$1/shipped"
    for kept in tests/fuzz/seeds/"$reader" tests/fuzz/findings/"$reader"; do
        [ ! -d "$kept" ] || echo "$kept"
    done
    mkdir -p "$shipped"
    while read -r name file; do
        [ "$name" != "$reader" ] || cp "$file" "$shipped/"
    done <tests/fuzz/seeds/shipped.txt
    case $reader in
        Config) cp docs/sample-config.json "$shipped/" ;;
        SaveDocument) echo tests/fuzz/seeds/RestoreArchive ;;
        RestoreArchive) echo tests/fuzz/seeds/SaveDocument ;;
    esac
    echo "$shipped"
}

declare -A running=()
mkdir -p "$build/findings"
for program in "$build"/fuzz-*; do
    reader=${program##*/fuzz-}
    mkdir -p "$build/fuzzing/$reader/corpus"
    mapfile -t folders < <(seeds "$reader")
    # The first start of a game under the sanitizers takes seconds: only a much longer input counts as a hang. What
    # the game prints is dropped; the sanitizers still report.
    "$program" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -dict=tests/fuzz/json.dict \
        -artifact_prefix="$build/findings/$reader-" -print_final_stats=1 -close_fd_mask=3 \
        "$build/fuzzing/$reader/corpus" "${folders[@]}" >"$build/fuzzing/$reader/log" 2>&1 &
    running[$reader]=$!
done
((${#running[@]})) || {
    echo "$build holds no fuzzer." >&2
    exit 1
}

failed=0
for reader in $(printf '%s\n' "${!running[@]}" | sort); do
    log="$build/fuzzing/$reader/log"
    if wait "${running[$reader]}"; then
        runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo "?")
        printf '%-16s %8s inputs, %6s edges, no fault\n' "$reader" "$runs" "$edges"
    else
        failed=1
        echo "$reader: the reader failed. The end of its log ($log):"
        tail -n 60 "$log"
        for finding in "$build/findings/$reader"-*; do
            [ -f "$finding" ] || continue
            echo "The input, in base64 ($finding):"
            base64 -w 0 "$finding" | head -c 100000
            echo
        done
    fi
done
exit $failed
