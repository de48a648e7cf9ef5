#!/usr/bin/env bash
# Builds and runs the demo host against the embedded stub provider.
#   scripts/demo.sh              opens the window when a display is available
#   scripts/demo.sh --tour DIR   walks the scripted tour offscreen, writing a
#                                screenshot of each step into DIR
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" --target varnoli-demo

demo=build/examples/demo-host/varnoli-demo
# The browser engine's sandbox refuses to start as root.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --no-sandbox"
fi
if [ "${1:-}" = "--tour" ]; then
    QT_QPA_PLATFORM=offscreen exec "$demo" --tour "${2:-demo-screens}"
elif [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: walking the tour offscreen into demo-screens/"
    QT_QPA_PLATFORM=offscreen exec "$demo" --tour demo-screens
else
    exec "$demo" "$@"
fi
