#!/usr/bin/env bash
# Builds Google Benchmark for 64-bit Windows from Debian's benchmark source
# package (Debian ships no cross-built one): a static Release library
# without its tests, installed into build/windows-x86_64/benchmark, where
# a Windows build finds it as it finds libjpeg. The source package is
# fetched through apt with a source list, lists and cache of this script's
# own under build/windows-benchmark-source, so no root is needed and the
# system's apt configuration is left alone; it is built as Debian builds
# it, with Debian's patches and the version named rather than read from
# git (which would find this repository's history).
# Skipped when already built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
fetch="$root/build/windows-benchmark-source"
prefix="$root/build/windows-x86_64/benchmark"

if [ -f "$prefix/lib/libbenchmark.a" ]; then
  echo "benchmark for x86_64: $prefix (already built)"
  exit 0
fi

tree=""
[ ! -d "$fetch" ] || tree=$(find "$fetch" -maxdepth 1 -type d -name 'benchmark-*' | head -n 1)
if [ -z "$tree" ]; then
  mkdir -p "$fetch/lists/partial" "$fetch/cache/archives/partial"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$fetch/sources.list"
  apt=(apt-get -q -o "Dir::Etc::SourceList=$fetch/sources.list"
    -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$fetch/lists"
    -o "Dir::Cache=$fetch/cache")
  "${apt[@]}" update
  (cd "$fetch" && "${apt[@]}" source --download-only benchmark)
  # Unpacked beside the archives first, so an interrupted run leaves no
  # half-patched tree for the next run to take.
  unpack="$fetch/unpack"
  rm -rf "$unpack"
  mkdir -p "$unpack"
  tar -xzf "$(ls "$fetch"/benchmark_*.orig.tar.gz | head -n 1)" -C "$unpack"
  tree=$(find "$unpack" -maxdepth 1 -type d -name 'benchmark-*' | head -n 1)
  tar -xJf "$(ls "$fetch"/benchmark_*.debian.tar.xz | head -n 1)" -C "$tree"
  grep -v -e '^#' -e '^$' "$tree/debian/patches/series" | while read -r p; do
    patch -s -p1 -d "$tree" <"$tree/debian/patches/$p"
  done
  mv "$tree" "$fetch/"
  rm -rf "$unpack"
  tree="$fetch/$(basename "$tree")"
fi

work="$root/build/windows-x86_64/benchmark-build"
rm -rf "$work"
cmake -S "$tree" -B "$work" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
  -DGIT_VERSION="${tree##*/benchmark-}" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF >/dev/null
cmake --build "$work" --target install -j "$(nproc)" >/dev/null
echo "benchmark for x86_64: $prefix"
