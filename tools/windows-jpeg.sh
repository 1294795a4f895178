#!/usr/bin/env bash
# Builds libjpeg for Windows from Debian's libjpeg-turbo source package: a
# static library (no SIMD: its assembler is not needed for one logo) per
# target, installed into build/windows-<target>/jpeg. The source package
# is fetched through apt with a source list, lists and cache of this
# script's own under build/windows-jpeg-source, so no root is needed and
# the system's apt configuration is left alone. A target already built is
# skipped.
#   windows-jpeg.sh [x86_64|i686]...   (both by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(x86_64 i686)
fetch="$root/build/windows-jpeg-source"

source_tree() {
  local tree
  tree=$(find "$fetch" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  if [ -z "$tree" ]; then
    mkdir -p "$fetch/lists/partial" "$fetch/cache/archives/partial"
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$fetch/sources.list"
    local apt=(apt-get -q -o "Dir::Etc::SourceList=$fetch/sources.list"
      -o Dir::Etc::SourceParts=/dev/null -o "Dir::State::Lists=$fetch/lists"
      -o "Dir::Cache=$fetch/cache")
    "${apt[@]}" update >&2
    (cd "$fetch" && "${apt[@]}" source --download-only libjpeg-turbo >&2)
    tar -xzf "$(ls "$fetch"/libjpeg-turbo_*.orig.tar.gz | head -n 1)" -C "$fetch"
    tree=$(find "$fetch" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  fi
  echo "$tree"
}

for target in "${targets[@]}"; do
  case "$target" in
    x86_64) toolchain=mingw64 ;;
    i686) toolchain=mingw32 ;;
    *) echo "unknown target $target (x86_64 or i686)" >&2; exit 2 ;;
  esac
  prefix="$root/build/windows-$target/jpeg"
  if [ -f "$prefix/lib/libjpeg.a" ]; then
    echo "libjpeg for $target: $prefix (already built)"
    continue
  fi
  tree=$(source_tree)
  work="$root/build/windows-$target/jpeg-build"
  rm -rf "$work"
  cmake -S "$tree" -B "$work" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF >/dev/null
  cmake --build "$work" --target install -j "$(nproc)" >/dev/null
  echo "libjpeg for $target: $prefix"
done
