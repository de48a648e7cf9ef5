#!/usr/bin/env bash
# Builds the benchmarks (optimised, the default preset) and runs each beside
# its anchor, prints one line per benchmark and writes the lines to
# bench-results.txt. Each program's full output goes to build/bench-logs/.
# Expects the packages scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

benchmarks=(download home decode first-audio store scroll detail-pages search first-video soak)

cmake --preset default >/dev/null
cmake --build --preset default --parallel "${BENCH_BUILD_JOBS:-$(nproc)}" \
  --target "${benchmarks[@]/#/varnoli-bench-}"

results=bench-results.txt
logs=build/bench-logs
mkdir -p "$logs"
read -r load1 load5 load15 _ </proc/loadavg
# Figures from a loaded machine are not comparable with an idle one's.
echo "machine: $(nproc) cores, load average $load1 $load5 $load15" | tee "$results"
for name in "${benchmarks[@]}"; do
  before=$(wc -l <"$results")
  VARNOLI_BENCH_SUMMARY="$PWD/$results" "build/bench/varnoli-bench-$name" >"$logs/$name.log" 2>&1 || true
  if [ "$(wc -l <"$results")" -eq "$before" ]; then
    echo "$name: no result, see $logs/$name.log" >>"$results"
  fi
  tail -n "+$((before + 1))" "$results"
done
