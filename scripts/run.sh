#!/usr/bin/env bash
# Builds the program (installing what it needs) and starts it. Warnings do not stop this
# build: a newer compiler's new warnings must not keep the program from starting.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages build
build -DSURADNICE_TESTS=OFF -DSURADNICE_WERROR=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built $BUILD_DIR/suradnice, but there is no display to show it on" >&2
    echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session." >&2
    exit 1
fi
exec "$BUILD_DIR/suradnice" "$@"
