#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything with
# warnings as errors, runs every test, and runs each fuzz target for a few
# seconds. With --sanitize it builds only the tests, under AddressSanitizer
# (leak checks on) and UndefinedBehaviorSanitizer, in build-sanitize/, and runs
# them there; any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=default
case "${1:-}" in
  "") ;;
  --sanitize) preset=sanitize ;;
  *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
esac

scripts/setup.sh

# Every tracked C++ file follows .clang-format; one call checks them all.
if ! report=$(git ls-files -z -- {src,include,tests,tools,examples,bench,fuzz}/'*.'{cpp,h} |
              xargs -0 -r clang-format --dry-run --Werror 2>&1); then
  unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
                <<<"$report" | sort -u)
  if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
    echo "$unformatted" >&2
  else
    echo "$report" >&2
  fi
  exit 1
fi

jobs=$(nproc)
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$jobs"
# Most tests wait on loopback sockets and the event loop, so run more than one per core.
ctest --preset "$preset" --parallel $((jobs * 2))
if [ "$preset" = default ]; then
  scripts/check-install.sh
  scripts/fuzz.sh 10
fi
