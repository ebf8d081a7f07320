#!/usr/bin/env bash
# Builds the program and its tests (installing what they need) and runs every test.
# Set SURADNICE_SANITIZE=1 for a build with AddressSanitizer and UBSan in build-asan/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages "${BUILD_PACKAGES[@]}" cups printer-driver-cups-pdf poppler-utils \
    desktop-file-utils shared-mime-info
if [ "${SURADNICE_SANITIZE:-0}" = 1 ]; then
    BUILD_DIR="${BUILD_DIR_ASAN:-$ROOT/build-asan}"
    build -DSURADNICE_SANITIZE=ON -DSURADNICE_TESTS=ON
else
    build -DSURADNICE_SANITIZE=OFF -DSURADNICE_TESTS=ON
fi
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$(nproc)"
