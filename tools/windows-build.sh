#!/usr/bin/env bash
# The Windows download: a Release morvane.exe for x86_64, cross-built with
# mingw-w64 (statically linked: it needs no DLL beside the system's), and
# its help file, which it opens from its own folder, zipped into
# build/windows/morvane-windows-x86_64.zip. Extra arguments go to CMake's
# configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/windows-jpeg.sh" x86_64
build="$root/build/windows-release"
# libjpeg as the test builds have it.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
  -DMORVANE_WINDOWS_LIBS="$root/build/windows-x86_64" -DMORVANE_TESTS=OFF -DMORVANE_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --target morvane
out="$root/build/windows"
staging="$out/morvane"
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/app/morvane.exe" "$root/resources/help/morvane.chm" "$staging/"
x86_64-w64-mingw32-strip "$staging/morvane.exe"
rm -f "$out/morvane-windows-x86_64.zip"
(cd "$staging" && cmake -E tar cf "$out/morvane-windows-x86_64.zip" --format=zip morvane.exe morvane.chm)
echo "$out/morvane-windows-x86_64.zip"
