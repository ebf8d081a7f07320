# Shared by run.sh, test.sh and .ci/run: the Debian packages of scripts/packages.txt,
# installing those that are missing, and the build of the program in build/ (or
# $BUILD_DIR) with $JOBS parallel jobs (all processors unless set).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
JOBS="${JOBS:-$(nproc)}"

# Prints the packages of the named sections of scripts/packages.txt, one a line.
packages() {
    local wanted=" $* " section="" line
    while IFS= read -r line || [ -n "$line" ]; do
        line="${line%%#*}"
        line="${line//[[:space:]]/}"
        if [ -z "$line" ]; then
            continue
        elif [[ $line == \[*\] ]]; then
            section="${line:1:${#line}-2}"
        elif [ -z "$section" ]; then
            echo "scripts/packages.txt: $line is in no section" >&2
            exit 1
        elif [[ $wanted == *" $section "* ]]; then
            echo "$line"
        fi
    done <"$ROOT/scripts/packages.txt"
}

# Installs the packages of the named sections that are not installed yet.
install_packages() {
    local wanted missing=() pkg
    wanted="$(packages "$@")"
    for pkg in $wanted; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These Debian packages are needed, and installing them needs root: ${missing[*]}" >&2
            exit 1
        fi
    fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$BUILD_DIR" -j"$JOBS"
}

# Starts a private Xvfb on the first free display from $1 on (up to 120), its log in $2;
# sets XVFB_PID and exports DISPLAY.
start_private_xvfb() {
    local n
    for n in $(seq "$1" 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$2" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
}
