#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Lumetta and then runs it or its tests.
#   ./build.sh run    build (Release) and start Lumetta
#   ./build.sh test   build (Release) and run every test through ctest; then
#                     build the checked build (clang with AddressSanitizer and
#                     UndefinedBehaviorSanitizer) in build-asan, run every test
#                     there, and run each fuzz target for a short fixed time
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in run | test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

# JOBS: how many compilers and tests at once (default: every core).
jobs=${JOBS:-$(nproc)}
fuzz_seconds=20
fuzz_timeout=2

# Any sanitizer report ends the program that made it, and so fails its test.
# Leak checking stays off: Qt's own allocations that live until exit (fonts,
# plugins, the platform integration) would be reported in every test.
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

install_packages() {
    # qt6-base-dev brings Qt Test and the OpenGL headers that Qt Gui's CMake
    # package asks for; libgl1-mesa-dev names them for older package layouts.
    # fonts-liberation2 gives the windows a face of the classic dialog metrics.
    # clang and libclang-rt-14-dev (the sanitizer runtimes and libFuzzer) are
    # for the checked build.
    local packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev
        libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2)
    if [ "$mode" = test ]; then packages+=(clang libclang-rt-14-dev); fi
    local missing=() p status
    for p in "${packages[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build_release() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
    cmake --build build --parallel "$jobs"
}

build_checked() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DLUMETTA_SANITIZE=ON
    cmake --build build-asan --parallel "$jobs"
}

# run_suite DIR: every test of the build in DIR.
run_suite() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")
}

# Every fuzz target at once, each on a copy of its seed corpus in a scratch
# directory of the checked build (made afresh, removed at the end), so that
# what it finds never grows the repository's corpus. A
# crash, a hang or a broken round trip fails; its log is shown and the input
# that did it is kept in build-asan/fuzz-findings.
run_fuzz_targets() {
    local scratch target name work failed=0
    scratch=$PWD/build-asan/fuzz-run
    rm -rf "$scratch"
    mkdir -p "$scratch"
    local pids=() names=()
    for target in "$PWD"/build-asan/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        name=${target##*/fuzz_}
        work=$scratch/$name
        mkdir -p "$work/corpus" "$work/tmp"
        cp fuzz/corpus/"$name"/* "$work/corpus/"
        (cd "$work" && TMPDIR="$work/tmp" "$target" \
            -max_total_time="$fuzz_seconds" -timeout="$fuzz_timeout" corpus >log 2>&1) &
        pids+=($!)
        names+=("$name")
    done
    if [ ${#pids[@]} -eq 0 ]; then
        echo "fuzz: no fuzz target was built" >&2
        return 1
    fi
    local i passed=0
    for i in "${!pids[@]}"; do
        name=${names[$i]}
        work=$scratch/$name
        if wait "${pids[$i]}"; then
            echo "fuzz $name: $(grep -E '^Done [0-9]+ runs' "$work/log")"
            passed=$((passed + 1))
        else
            echo "fuzz $name: FAILED" >&2
            tail -n 60 "$work/log" >&2
            mkdir -p build-asan/fuzz-findings
            cp "$work"/crash-* "$work"/timeout-* "$work"/oom-* build-asan/fuzz-findings/ 2>/dev/null || true
            failed=$((failed + 1))
        fi
    done
    rm -rf "$scratch"
    echo "fuzz: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

install_packages
build_release
if [ "$mode" = run ]; then
    exec build/bin/lumetta
fi
run_suite build
build_checked
run_suite build-asan
run_fuzz_targets
