#!/usr/bin/env bash
# Builds the fuzz targets (clang 16, address and undefined-behaviour
# sanitizers) and runs each for the given seconds, 60 by default, from its
# seeds with the shared dictionary (the models' keys, the content codes and
# text that decoders trip over). Inputs found along the way stay in
# build-fuzz/corpus/ for the next run; a crashing input is saved in
# build-fuzz/crashes/. Exits non-zero when any target crashed.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

# The reply target starts from the sample replies; the others from their own seeds.
seeds_of() {
    if [ "$1" = replies ]; then
        echo tests/fixtures/*.json
    else
        echo "fuzz/$1/seeds/"*
    fi
}

failed=()
mkdir -p build-fuzz/crashes
for folder in fuzz/*/; do
    name=$(basename "$folder")
    [ "$name" = support ] && continue
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    # shellcheck disable=SC2046
    cp $(seeds_of "$name") "$corpus/"
    echo "== $name: ${seconds}s"
    # An input that takes seconds is a hang, and fails the run like a crash.
    build-fuzz/fuzz/varnoli-fuzz-"$name" -max_total_time="$seconds" -timeout=5 -print_final_stats=1 \
        -dict=build-fuzz/fuzz/fuzz.dict -artifact_prefix="build-fuzz/crashes/$name-" "$corpus" \
        2>"build-fuzz/$name.log" || failed+=("$name")
    grep -E '^stat::number_of_executed_units|Broken property|runtime error|ERROR: |Test unit written' \
        "build-fuzz/$name.log" || tail -n 40 "build-fuzz/$name.log"
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "Crashed: ${failed[*]} (reports in build-fuzz/<name>.log)" >&2
    exit 1
fi
echo "Every fuzz target ran ${seconds}s without a crash."
