#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour
# sanitizers) in build-fuzz/ (or $FUZZ_BUILD_DIR) and runs each for a bounded time:
# FUZZ_SECONDS each (60 by default), one process each. The seeds are the
# scheme pictures, the worked examples and a few number texts;
# the corpus grows in build-fuzz/corpus/, and an input that fails is kept in
# build-fuzz/artifacts/. Exit code 1 when a target failed.
#
#   ./scripts/fuzz.sh                  # every target, 60 s each
#   FUZZ_SECONDS=600 ./scripts/fuzz.sh fuzz_jpeg
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

FUZZ_BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
FUZZ_SECONDS="${FUZZ_SECONDS:-60}"
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(fuzz_jpeg fuzz_numtext fuzz_exercise fuzz_exercisereaders
    fuzz_pointfile fuzz_exercisedocument fuzz_roster)

install_packages build fuzz

cmake -S "$ROOT" -B "$FUZZ_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSURADNICE_FUZZ=ON \
    -DSURADNICE_TESTS=OFF
cmake --build "$FUZZ_BUILD_DIR" -j4 --target "${TARGETS[@]}"

# Seeds, made afresh each run: the pictures, and number texts whose first byte picks
# the separator and the decimals (see fuzz/fuzz_numtext.cpp).
SEEDS="$FUZZ_BUILD_DIR/seeds"
rm -rf "$SEEDS"
mkdir -p "$SEEDS/fuzz_jpeg" "$SEEDS/fuzz_numtext" \
    "$SEEDS/fuzz_exercise" "$SEEDS/fuzz_exercisereaders" "$SEEDS/fuzz_pointfile" \
    "$SEEDS/fuzz_exercisedocument" "$SEEDS/fuzz_roster" \
    "$FUZZ_BUILD_DIR/artifacts"
cp "$ROOT"/resources/pictures/*.jpg "$SEEDS/fuzz_jpeg/"
cp "$ROOT"/examples/*.sur "$SEEDS/fuzz_exercise/"
cp "$ROOT"/examples/*.sur "$SEEDS/fuzz_exercisereaders/"
cp "$ROOT"/examples/*.sur "$SEEDS/fuzz_exercisedocument/"
printf 'meno;id\r\nJán Novák;12345\n"Malá; Zuzana"\t7\n# komentár\n\nEva\n' \
    >"$SEEDS/fuzz_roster/seed0"
i=0
for text in $'\x04'"1110.2921" $'\x05'"-0,125" $'\x00'"  12  " $'\x07'"2,5e-1" \
    $'\x28'"1e308" $'\x03'"123456789012345678901234567890" $'\x02'".5" $'\x01'"1"$'\t'"2"; do
    printf '%s' "$text" >"$SEEDS/fuzz_numtext/seed$i"
    i=$((i + 1))
done

# Files of points, the first byte picking the reading (see fuzz/fuzz_pointfile.cpp).
i=0
for text in $'\x00'"1 1000.5 2000.25"$'\n'"2 1100 2100 250.3 hranica" \
    $'\x0f'"číslo;Y;X;Z;kód"$'\r\n'"501;1000,5;2000,25;12,5;\"a;b\"" \
    $'\x01'"1"$'\t'"10"$'\t'"20"$'\n'"1"$'\t'"x" $'\x02'"7a, 10.5, 20.5, , kameň"; do
    printf '%s' "$text" >"$SEEDS/fuzz_pointfile/seed$i"
    i=$((i + 1))
done

failed=0
for target in "${TARGETS[@]}"; do
    corpus="$FUZZ_BUILD_DIR/corpus/$target"
    mkdir -p "$corpus"
    echo "== $target: $FUZZ_SECONDS s"
    # Pictures of up to 4096 x 4096 points take a while under the sanitizers: 25 s
    # before an input counts as hanging.
    if ! "$FUZZ_BUILD_DIR/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=25 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$FUZZ_BUILD_DIR/artifacts/$target-" \
        "$corpus" "$SEEDS/$target"; then
        echo "== $target FAILED (see $FUZZ_BUILD_DIR/artifacts/)"
        failed=1
    fi
done
exit $failed
