#!/usr/bin/env bash
# Builds the program and its tests (installing what they need), warnings as errors, and
# runs every test. Set SURADNICE_SANITIZE=1 for a build with AddressSanitizer and UBSan
# in build-asan/; that pass leaves out the benchmarks.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_packages build test
ctest_args=()
if [ "${SURADNICE_SANITIZE:-0}" = 1 ]; then
    BUILD_DIR="${BUILD_DIR_ASAN:-$ROOT/build-asan}"
    build -DSURADNICE_SANITIZE=ON -DSURADNICE_TESTS=ON -DSURADNICE_WERROR=ON
    ctest_args+=(-LE benchmark)
else
    build -DSURADNICE_SANITIZE=OFF -DSURADNICE_TESTS=ON -DSURADNICE_WERROR=ON
fi
cd "$BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$JOBS" "${ctest_args[@]}"
