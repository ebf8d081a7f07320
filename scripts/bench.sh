#!/usr/bin/env bash
# The benchmarks, run on request (never by ctest's timed tests): builds a Release tree in
# build-bench/ (or $BENCH_BUILD_DIR) and, pinned with taskset (one core, or every core
# where the program itself works on all of them),
#  - starts the bare reference window (tools/bench/barewindow.cpp) and the program in
#    turn, BENCH_RUNS (21) times each, and prints the median time to the first turn of
#    the event loop and the median peak memory of each, and the program's ratios to the
#    bare window (tools/bench/benchrun.cpp);
#  - runs the QBENCHMARK programs of the plan refresh and of one Compute per worked
#    example (tests/gui/tst_plan_bench, tests/core/tst_compute_bench), median of 9;
#  - where a user waits, each beside its reference: one protocol PDF per worked example
#    beside Qt's HTML layout of it (tst_protocol_pdf_bench); opening a file of 10 000 and
#    100 000 exercises in the window's document beside parsing it whole
#    (tst_open_bench); the accuracy map at 538 × 348, 1920 × 1080 and 3840 × 2160 in
#    strips on every core beside one painter (tst_accuracymap_paint_bench); and
#    `suradnice-batch generate` of a class of 25 and of 1000 students with its PDFs beside
#    the same with --no-pdf, wall time and peak memory, BENCH_GENERATE_RUNS (5) times;
#  - the batch tool's own benchmark (tests/batch/tst_batch_bench: exercises per second
#    beside the core's time per exercise, peak memory at two file sizes), and BENCH_BATCH
#    (by default this build's suradnice-batch), a command that takes exercise files,
#    timed over BENCH_BATCH_COPIES (50) copies of examples/*.sur, in exercises per second.
# Without a display (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM all unset) it starts a
# private Xvfb for the start-up runs when there is one, else uses the offscreen platform.
#
#   ./scripts/bench.sh
#   BENCH_RUNS=51 ./scripts/bench.sh
#   BENCH_CORE=9 ./scripts/bench.sh   # pinned to core 9 instead of core 0
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD_DIR="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
RUNS="${BENCH_RUNS:-21}"
# The core of the runs on one core: on a shared machine, one that others leave alone.
CORE="${BENCH_CORE:-0}"
JOBS="${JOBS:-4}"

install_packages build bench
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DSURADNICE_TESTS=ON
cmake --build "$BUILD_DIR" -j"$JOBS" --target suradnice suradnice_bare suradnice_benchrun \
    tst_plan_bench tst_compute_bench suradnice-batch tst_batch_bench tst_protocol_pdf_bench \
    tst_open_bench tst_accuracymap_paint_bench

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v Xvfb >/dev/null 2>&1; then
        start_private_xvfb 90 "$WORK/xvfb.log"
    else
        export QT_QPA_PLATFORM=offscreen
    fi
fi
echo "Platform: ${QT_QPA_PLATFORM:-${WAYLAND_DISPLAY:+wayland}}${DISPLAY:+ X display $DISPLAY}"

# The same empty settings and current directory for both programs: no recent files, no
# pictures but the program's own.
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$WORK"

echo
echo "== Start-up to the first event-loop turn, and peak memory"
taskset -c "$CORE" "$BUILD_DIR/tools/bench/suradnice_benchrun" "$RUNS" \
    "$BUILD_DIR/tools/bench/suradnice_bare" "$BUILD_DIR/suradnice"

echo
echo "== Plan refresh (tst_plan_bench)"
QT_QPA_PLATFORM=offscreen taskset -c "$CORE" "$BUILD_DIR/tests/tst_plan_bench" -median 9 |
    grep -E "RESULT|msecs|FAIL" | paste - -

echo
echo "== Compute per worked example (tst_compute_bench)"
taskset -c "$CORE" "$BUILD_DIR/tests/tst_compute_bench" -median 9 |
    grep -E "RESULT|msecs|FAIL" | paste - -

echo
echo "== One protocol PDF per worked example, beside Qt's HTML layout (tst_protocol_pdf_bench)"
QT_QPA_PLATFORM=offscreen SURADNICE_SOURCE_DIR="$ROOT" taskset -c "$CORE" \
    "$BUILD_DIR/tests/tst_protocol_pdf_bench" -median 9 | grep -E "RESULT|msecs|FAIL" | paste - -

echo
echo "== Opening 10 000 and 100 000 exercises, beside parsing the file whole (tst_open_bench)"
SURADNICE_SOURCE_DIR="$ROOT" taskset -c "$CORE" "$BUILD_DIR/tests/tst_open_bench" -median 5 |
    grep -E "RESULT|msecs|FAIL" | paste - -

echo
echo "== The accuracy map, in strips on every core beside one painter (tst_accuracymap_paint_bench)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/tst_accuracymap_paint_bench" -median 9 |
    grep -E "RESULT|msecs|FAIL" | paste - -

echo
echo "== suradnice-batch generate with PDFs, beside --no-pdf (median of ${BENCH_GENERATE_RUNS:-5})"
generate_row() { # students, then generate's extra options
    local students="$1" times=() memories=() i out
    shift
    for i in $(seq "${BENCH_GENERATE_RUNS:-5}"); do
        out="$WORK/generate"
        rm -rf "$out"
        /usr/bin/time -f "%e %M" -o "$WORK/time.txt" taskset -c "$CORE" \
            "$BUILD_DIR/tools/batch/suradnice-batch" generate --out "$out" \
            --task "uhly=$((students / 2)),nazad=$((students - students / 2))" --accuracy \
            --seed 2027 "$@" >/dev/null 2>&1
        read -r seconds kib <"$WORK/time.txt"
        times+=("$seconds")
        memories+=("$kib")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk -v n="${#times[@]}" -v students="$students" \
        -v what="${1:-with PDFs}" '{ t[NR] = $1 } END {
            printf "%5d students, %-9s: median %.2f s (%.2f … %.2f s)", students, what,
                   t[int((n + 1) / 2)], t[1], t[n] }'
    printf '%s\n' "${memories[@]}" | sort -g | awk -v n="${#memories[@]}" '{ m[NR] = $1 } END {
            printf ", peak memory median %.1f MiB\n", m[int((n + 1) / 2)] / 1024 }'
}
for students in 25 1000; do
    generate_row "$students"
    generate_row "$students" --no-pdf
done

# The batch tool of this build unless another command is named.
BENCH_BATCH="${BENCH_BATCH:-$BUILD_DIR/tools/batch/suradnice-batch}"
echo
echo "== Batch tool over 1 000 and 100 000 generated exercises (tst_batch_bench)"
SURADNICE_SOURCE_DIR="$ROOT" taskset -c "$CORE" "$BUILD_DIR/tests/tst_batch_bench" |
    grep -vE "^(PASS|Config|\*\*\*|Totals)"
if [ -n "${BENCH_BATCH:-}" ]; then
    echo
    echo "== Batch tool: $BENCH_BATCH"
    copies="${BENCH_BATCH_COPIES:-50}"
    mkdir -p "$WORK/batch"
    for i in $(seq "$copies"); do
        for f in "$ROOT"/examples/*.sur; do
            cp "$f" "$WORK/batch/$i-$(basename "$f")"
        done
    done
    files=("$WORK"/batch/*.sur)
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the command may carry its own options
    taskset -c "$CORE" $BENCH_BATCH "${files[@]}" >/dev/null
    end=$(date +%s%N)
    awk -v n="${#files[@]}" -v ns="$((end - start))" \
        'BEGIN { printf "%d exercises in %.1f ms: %.0f exercises per second\n", n, ns / 1e6, n / (ns / 1e9) }'
fi
