#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
jobs=$(nproc)
cmake --preset default
cmake --build --preset default --parallel "$jobs"
# Most tests wait on loopback sockets and the event loop, so run more than one per core.
ctest --preset default --parallel $((jobs * 2))
scripts/check-install.sh
