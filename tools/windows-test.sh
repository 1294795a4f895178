#!/usr/bin/env bash
# The Windows stage of the test command, warnings being errors: cross-builds
# the Windows backend with mingw-w64 for x86_64 (the program shipped, into
# build/windows-x86_64) and i686 (the original 32-bit target, into
# build/windows-i686: its libraries only, as there is no 32-bit Wine here
# to run tests), builds libjpeg for both once, and runs the x86_64 suites
# under Wine through CTest, in a Wine prefix the run makes under the build
# folder.
# Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

"$root/tools/windows-jpeg.sh" x86_64 i686
# The i686 build makes the libraries only: its tests could not run here.
# Neither makes benchmarks (tools/windows-bench.sh does), whatever an older
# configure of the folder left in its cache.
for target in x86_64:mingw64:ON i686:mingw32:OFF; do
  IFS=: read -r arch toolchain tests <<<"$target"
  build="$root/build/windows-$arch"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$toolchain.cmake" -DMORVANE_WERROR=ON \
    -DMORVANE_TESTS="$tests" -DMORVANE_BENCH=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)"
done
# On a private X display: the host's tests make real windows, which Wine
# puts on it.
source "$root/tools/private-display.sh"
trap stop_private_display EXIT
start_private_display
ctest --test-dir "$root/build/windows-x86_64" --output-on-failure -j "$(nproc)" "$@"
