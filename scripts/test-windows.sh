#!/usr/bin/env bash
# Tests the Windows build of scripts/build-windows.sh under Wine, in a private Wine prefix
# made anew (WINEDEBUG=-all), under a Slovak locale (LANG=sk_SK.UTF-8, a decimal comma):
#  1. the tests of build-windows/ (all but those labelled linux, which it does not build)
#     through ctest, Wine being the cross-compiling emulator;
#  2. the installer installed silently (/S): the programs, the Start-menu entry and the
#     .sur file type are there;
#  3. the installed suradnice-batch.exe on the installed worked examples gives, byte for
#     byte, what the Linux build's suradnice-batch gives on examples/ (build/ or
#     $BUILD_DIR): the tables in every format and with either separator, the protocols,
#     the DXF drawings (but for their line ends, CR LF on Windows);
#  4. the installed suradnice.exe, started with an example on a private Xvfb display,
#     shows its window: a screenshot of the screen is not blank (WINDOWS_SCREENSHOT=FILE
#     keeps it);
#  5. the uninstaller removes the program and its file type.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

WINDOWS_BUILD_DIR="${WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
DIST_DIR="${DIST_DIR:-$ROOT/dist}"
LINUX_BATCH="$BUILD_DIR/tools/batch/suradnice-batch"
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

install_packages build windows
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD_DIR/CMakeCache.txt")"
setup="$DIST_DIR/Suradnice-$version-windows-x64-setup.exe"
for f in "$setup" "$LINUX_BATCH"; do
    [ -e "$f" ] || { echo "test-windows.sh: $f is missing" >&2; exit 1; }
done

WORK="$(mktemp -d)"
XVFB_PID=""
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=sk_SK.UTF-8
cleanup() {
    "$WINESERVER" -k 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
step() { echo; echo "== $*"; }

step "A Wine prefix of its own"
"$WINE" wineboot -i
# Wine hands no QT_* variable from Linux to a Windows program: the offscreen platform's
# fonts (the same DejaVu as the Linux tests') come from the prefix's own environment.
"$WINE" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
    /d 'Z:\usr\share\fonts\truetype\dejavu' /f >/dev/null
"$WINESERVER" -w

step "The tests under Wine"
if ! (cd "$WINDOWS_BUILD_DIR" && ctest --output-on-failure --no-tests=error -j"$JOBS"); then
    # The tests' own logs (tests/CMakeLists.txt): what failed, and where.
    for log in "$WINDOWS_BUILD_DIR"/tests/tst_*.log; do
        grep -aq '^FAIL!' "$log" 2>/dev/null || grep -aq 'Received a fatal error' "$log" 2>/dev/null ||
            continue
        echo "--- $(basename "$log")"
        grep -a -A3 '^FAIL!\|Received a fatal error' "$log"
    done
    exit 1
fi

step "The installer, silently"
"$WINE" "$setup" /S
"$WINESERVER" -w
dir="$WINEPREFIX/drive_c/Program Files/Suradnice"
for f in bin/suradnice.exe bin/suradnice-batch.exe bin/suradnice-dxf.dll bin/qt.conf \
    bin/plugins/platforms/qwindows.dll bin/translations/qtbase_sk.qm \
    share/suradnice/pictures/Rajon.jpg odinstalovat.exe; do
    [ -f "$dir/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/"*.lnk >/dev/null
"$WINE" reg query 'HKLM\Software\Classes\Suradnice.Cvicenie\shell\open\command' /ve |
    grep -q 'suradnice.exe" "%1"'
"$WINE" reg query 'HKLM\Software\Classes\.sur' /ve | grep -q Suradnice.Cvicenie
echo "installed into C:\\Program Files\\Suradnice, with its menu entry and the .sur file type"

step "The installed batch tool against the Linux build's"
examples=(dlzky.sur hansen.sur nazad.sur rajon.sur smery.sur uhly.sur)
compare() { # compare [--strip-trailing-cr] NAME ARGUMENTS…: each run in a folder of examples
    local diffopt=""
    if [ "$1" = --strip-trailing-cr ]; then
        diffopt="$1"
        shift
    fi
    local name="$1"
    shift
    for side in linux windows; do
        mkdir -p "$WORK/$side/$name"
        cp "$ROOT"/examples/*.sur "$WORK/$side/$name/"
    done
    (cd "$WORK/linux/$name" && "$LINUX_BATCH" "$@" "${examples[@]}" >out.txt 2>err.txt) || true
    (cd "$WORK/windows/$name" &&
        "$WINE" "$dir/bin/suradnice-batch.exe" "$@" "${examples[@]}" >out.txt 2>err.txt) || true
    if ! diff -r $diffopt "$WORK/linux/$name" "$WORK/windows/$name"; then
        echo "suradnice-batch $*: the Windows build differs" >&2
        exit 1
    fi
    echo "same: suradnice-batch $* ($(wc -l <"$WORK/linux/$name/out.txt") lines)"
}
compare text
compare text-comma -s ,
compare csv -f csv
compare csv-comma -f csv -s ,
compare jsonl -f jsonl
compare protocols --protocol protokoly --protocol-date "1. 1. 2025 8:00"
# dxflib writes its text file with the system's line ends: CR LF on Windows.
compare --strip-trailing-cr dxf --plan plany --plan-format dxf
# The installed examples are the ones the Linux build was compared on.
diff -r "$ROOT/examples" "$dir/share/suradnice/examples"

step "The installed program's window, on a private X display"
start_private_xvfb "${WINDOWS_TEST_DISPLAY:-54}" "$WORK/xvfb.log"
# Wine's desktop process, started by the tests without a display, would keep the window
# off this one: a new Wine session on it.
"$WINESERVER" -k || true
"$WINESERVER" -w
"$WINE" "$dir/bin/suradnice.exe" 'C:\Program Files\Suradnice\share\suradnice\examples\rajon.sur' &
program=$!
# The window on the black screen: a tenth of the screen or more light, in more than a
# few colours (its text and fields), where an empty screen is black in one.
colours=0 light=0
for _ in $(seq 90); do
    sleep 1
    import -window root "$WORK/screen.png" 2>/dev/null || continue
    colours=$(identify -format '%k' "$WORK/screen.png")
    light=$(convert "$WORK/screen.png" -threshold 10% -format '%[fx:int(mean*100)]' info:)
    [ "$colours" -ge 32 ] && [ "$light" -ge 10 ] && break
done
echo "the screen shows $colours colours, $light % of it light"
if [ "$colours" -lt 32 ] || [ "$light" -lt 10 ]; then
    echo "the program's window did not appear" >&2
    exit 1
fi
[ -n "${WINDOWS_SCREENSHOT:-}" ] && cp "$WORK/screen.png" "$WINDOWS_SCREENSHOT"
"$WINESERVER" -k
wait "$program" 2>/dev/null || true

step "The uninstaller, silently"
"$WINE" "$dir/odinstalovat.exe" /S "_?=C:\\Program Files\\Suradnice"
"$WINESERVER" -w
[ ! -e "$dir/bin" ] || { echo "the uninstaller left bin\\" >&2; exit 1; }
if "$WINE" reg query 'HKLM\Software\Classes\Suradnice.Cvicenie' >/dev/null 2>&1; then
    echo "the uninstaller left the file type" >&2
    exit 1
fi
echo "removed"
echo
echo "Windows build: all checks passed"
