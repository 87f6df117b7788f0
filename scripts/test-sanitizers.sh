#!/usr/bin/env bash
# Builds the tests that need no window with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, so that float-to-integer overflow is
# checked too and libFuzzer is at hand), runs them, and gives each fuzz
# harness of tests/fuzz a short bounded run from its seed corpus.  Any
# sanitizer report fails the script.  Only the targets those tests need are
# built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CALYXON_SANITIZER_BUILD:-"$root/build-sanitizers"}
fuzz_seconds=${CALYXON_FUZZ_SECONDS:-20}
jobs=$(nproc)
"$root/scripts/install-packages.sh"

sanitizers="-fsanitize=address,undefined,float-cast-overflow"
# fuzzer-no-link gives the libraries the coverage the fuzz harnesses steer by.
flags="$sanitizers -fno-sanitize-recover=all -fno-omit-frame-pointer -fsanitize=fuzzer-no-link"
flags="$flags -O1 -gline-tables-only"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCALYXON_FUZZ=ON "${launcher[@]}" >/dev/null

# The tests that need no window and are executables of their own (script
# tests have no target of their name).
mapfile -t tests < <(ctest --test-dir "$build" -N -LE window | sed -n 's/^ *Test *#[0-9]*: //p')
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_-]*\): phony$/\1/p')
mapfile -t executables < <(comm -12 <(printf '%s\n' "${tests[@]}" | sort) \
    <(printf '%s\n' "${targets[@]}" | sort))
cmake --build "$build" -j "$jobs" --target "${executables[@]}" calyxon-cli translations \
    fuzz_resultline fuzz_dataline fuzz_parameterfile fuzz_probefile fuzz_touchstone

# Full stacks on allocation, so that the suppressions can name the library
# a leak comes from.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
only=$(IFS='|'; echo "^(${executables[*]})\$")
ctest --test-dir "$build" -R "$only" --output-on-failure -j "$jobs" --timeout 900

# Seeds are copied so that what a run discovers stays out of the tree.
for name in resultline dataline parameterfile probefile touchstone; do
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    cp "$root/tests/fuzz/corpus/$name/"* "$corpus/"
    log="$build/fuzz-$name.log"
    echo "fuzz_$name: ${fuzz_seconds} s"
    if ! "$build/bin/fuzz_$name" -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-$name-" \
        "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log"
done
