#!/usr/bin/env bash
# Installs the built library into a throwaway prefix, then builds and runs the
# minimal consumer against it twice: through the CMake package and through
# pkg-config. Run after the build (scripts/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix/usr/local" >/dev/null
# Moved after installing: both routes must find everything relative to themselves.
mv "$prefix/usr/local" "$prefix/elsewhere"
root="$prefix/elsewhere"

cmake -S examples/minimal-consumer -B "$prefix/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$root" >/dev/null
cmake --build "$prefix/cmake-build" >/dev/null
QT_QPA_PLATFORM=offscreen "$prefix/cmake-build/minimal-consumer"

pc_dir=$(dirname "$(find "$root" -name varnoli.pc)")
# shellcheck disable=SC2046
g++ -std=c++23 -fPIC examples/minimal-consumer/main.cpp -o "$prefix/pkg-config-consumer" \
    $(PKG_CONFIG_PATH="$pc_dir" pkg-config --cflags --libs varnoli)
QT_QPA_PLATFORM=offscreen "$prefix/pkg-config-consumer"
echo "The installed library builds and runs the minimal consumer with CMake and with pkg-config."
