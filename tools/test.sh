#!/usr/bin/env bash
# Sets up and runs the whole test suite, warnings being errors in every
# build:
# 1. clang with AddressSanitizer and UndefinedBehaviorSanitizer (and the
#    fuzz targets; the benchmarks are built, not run, so they keep
#    compiling): unit and behaviour tests, the real-window tests on a
#    private Xvfb, a bounded run of each fuzzer;
# 2. the g++ Release program that the run command ships, installed into a
#    staging folder: its desktop entry is validated and the real-window
#    tests run again against the installed program;
# 3. the Windows stage (tools/windows-test.sh): the Windows backend
#    cross-built for x86_64 and i686, the x86_64 suites run under Wine;
#    then morvane.exe's real-window tests, driven through Wine on Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# How long each stage took, printed as it ends.
SECONDS=0
lap() { echo "stage time: $1: ${SECONDS} s"; SECONDS=0; }
"$root/tools/setup.sh"
lap "set-up"

build="$root/build/asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMORVANE_SANITIZE=ON -DMORVANE_FUZZ=ON -DMORVANE_BENCH=ON -DMORVANE_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
lap "sanitizer build"
# Real-window tests skip only where what they need is missing. Xvfb being
# there, a skipped one drove no real window, and the run fails.
# e2e LABEL [ctest arguments]: e2e for the Linux program, wine for the
# Windows one.
e2e() {
  local label=$1 log="$build/Testing/e2e.log" status=0
  shift
  ctest --test-dir "$build" --output-on-failure -L "^$label\$" "$@" 2>&1 | tee "$log" || status=$?
  [ $status -eq 0 ] || return $status
  if command -v Xvfb >/dev/null && grep -qF '***Skipped' "$log"; then
    echo "Real-window tests skipped although Xvfb is installed:"
    grep -F '***Skipped' "$log"
    return 1
  fi
}

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE '^(e2e|wine)$' "$@" || status=$?
# What each fuzzer reached.
grep -hE '^[A-Za-z]+Fuzzer: [0-9]+ edges' "$build/Testing/Temporary/LastTest.log" 2>/dev/null || true
[ $status -eq 0 ] || exit $status
lap "sanitizer unit tests and fuzzers"
e2e e2e -j "$(nproc)" "$@"
lap "sanitizer real-window tests"

"$root/tools/release-build.sh" -DMORVANE_WERROR=ON
lap "release build"
stage="$root/build/staging"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$root/build/release" --prefix /usr/local >/dev/null
desktop-file-validate "$stage/usr/local/share/applications/morvane.desktop"
echo "desktop entry: valid"
MORVANE_BINARY="$stage/usr/local/bin/morvane" e2e e2e "$@"
lap "installed program's real-window tests"

"$root/tools/windows-test.sh"
lap "Windows cross-builds and tests under Wine"
MORVANE_WINDOWS_BUILD="$root/build/windows-x86_64" e2e wine "$@"
lap "Windows program's real-window tests under Wine"
