#!/usr/bin/env bash
# The Windows program, cross-built on Debian with MinGW-w64, in one command:
#   ./scripts/build-windows.sh
# It installs the Debian packages it needs (scripts/packages.txt: build, windows), sets
# up the toolchain in /opt/suradnice-mingw (Qt 6.4.2 and libjpeg-turbo built for
# Windows, dxflib) when it is not there: from suradnice-mingw.tar.xz in
# $SURADNICE_TOOLCHAINS (../shared/toolchains beside the clone) when there is one, else
# built from sources by scripts/build-mingw-deps.sh (about ten minutes); then builds
# suradnice.exe, suradnice-batch.exe and, unless SURADNICE_TESTS=OFF, the tests in
# build-windows/ (or $WINDOWS_BUILD_DIR), and packs into dist/ (or $DIST_DIR):
#   Suradnice-<version>-windows-x64.zip       the program's folder, to unpack anywhere
#   Suradnice-<version>-windows-x64-setup.exe the installer (NSIS)
# Both hold the same folder: bin\ (the programs, their parts, exactly the Qt and MinGW
# DLLs and Qt plugins they import, qt.conf, Qt's Slovak texts) and share\suradnice\ (the
# scheme pictures and the worked examples). scripts/test-windows.sh tests the result
# under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

MINGW_PREFIX=/opt/suradnice-mingw # the prefix the toolchain's Qt was built for
TOOLCHAINS="${SURADNICE_TOOLCHAINS:-$ROOT/../shared/toolchains}"
WINDOWS_BUILD_DIR="${WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
DIST_DIR="${DIST_DIR:-$ROOT/dist}"
OBJDUMP=x86_64-w64-mingw32-objdump

install_packages build windows

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ! -x "$MINGW_PREFIX/bin/qt-cmake" ]; then
    if [ -f "$TOOLCHAINS/suradnice-mingw.tar.xz" ]; then
        echo "Extracting the toolchain from $TOOLCHAINS/suradnice-mingw.tar.xz"
        $sudo tar xJf "$TOOLCHAINS/suradnice-mingw.tar.xz" -C "$(dirname "$MINGW_PREFIX")"
    else
        echo "Building the toolchain into $MINGW_PREFIX (scripts/build-mingw-deps.sh)"
        if [ -z "${QTSVG_SRC:-}" ] && [ -z "${QTSVG_TARBALL:-}" ] &&
            [ -f "$TOOLCHAINS/qtsvg-6.4.2.tar.xz" ]; then
            export QTSVG_TARBALL="$TOOLCHAINS/qtsvg-6.4.2.tar.xz"
        fi
        $sudo env PREFIX="$MINGW_PREFIX" JOBS="$JOBS" QTSVG_SRC="${QTSVG_SRC:-}" \
            QTSVG_TARBALL="${QTSVG_TARBALL:-}" "$ROOT/scripts/build-mingw-deps.sh"
    fi
fi

# Installed into a folder of its own, moved anywhere: the program finds its parts, Qt and
# its data from its own folder. Release at -O2, as the Linux build: GCC 12's -O3 finds null dereferences that are not.
PKG_CONFIG_LIBDIR="$MINGW_PREFIX/lib/pkgconfig" "$MINGW_PREFIX/bin/qt-cmake" \
    -S "$ROOT" -B "$WINDOWS_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DSURADNICE_WERROR=ON \
    -DSURADNICE_TESTS="${SURADNICE_TESTS:-ON}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 -DCMAKE_INSTALL_PREFIX=/suradnice
cmake --build "$WINDOWS_BUILD_DIR" -j"$JOBS"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD_DIR/CMakeCache.txt")"
name="Suradnice-$version-windows-x64"
work="$WINDOWS_BUILD_DIR/package"
stage="$work/$name"
rm -rf "$work"
cmake --install "$WINDOWS_BUILD_DIR" --prefix "$stage" --strip >/dev/null

# Qt's plugins that the programs load: the window system, the offscreen platform of the
# batch tool's plans and sheets, the Windows style. Qt's own Slovak and Czech texts
# (qtbase_sk.qm, qtbase_cs.qm, the same for every platform, from Debian's
# qt6-translations-l10n) beside the program's (suradnice_cs.qm, suradnice_en.qm, which the
# install puts into bin/translations).
mkdir -p "$stage/bin/plugins/platforms" "$stage/bin/plugins/styles" "$stage/bin/translations"
cp "$MINGW_PREFIX/plugins/platforms/qwindows.dll" "$MINGW_PREFIX/plugins/platforms/qoffscreen.dll" \
    "$stage/bin/plugins/platforms/"
cp "$MINGW_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$stage/bin/plugins/styles/"
cp /usr/share/qt6/translations/qtbase_sk.qm /usr/share/qt6/translations/qtbase_cs.qm \
    "$stage/bin/translations/"

# Every DLL that an executable, part or plugin imports and the toolchain has, and the
# DLLs those import, beside the programs. What Windows has itself is not in the prefix.
declare -A copied=()
pending=("$stage"/bin/*.exe "$stage"/bin/*.dll "$stage"/bin/plugins/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file="${pending[0]}"
    pending=("${pending[@]:1}")
    while read -r dll; do
        key="${dll,,}"
        [ -n "${copied[$key]:-}" ] && continue
        copied[$key]=1
        if [ -f "$MINGW_PREFIX/bin/$dll" ]; then
            cp "$MINGW_PREFIX/bin/$dll" "$stage/bin/"
            pending+=("$stage/bin/$dll")
        fi
    done < <("$OBJDUMP" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/bin/*.dll "$stage"/bin/plugins/*/*.dll

mkdir -p "$DIST_DIR"
rm -f "$DIST_DIR/$name.zip" "$DIST_DIR/$name-setup.exe"
(cd "$work" && cmake -E tar cf "$DIST_DIR/$name.zip" --format=zip "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$ROOT/resources/windows/suradnice.ico" \
    -DOUTFILE="$DIST_DIR/$name-setup.exe" "$ROOT/resources/windows/suradnice.nsi"
echo "Built $DIST_DIR/$name.zip and $DIST_DIR/$name-setup.exe"
