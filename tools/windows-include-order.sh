#!/usr/bin/env bash
# Fails when a Windows backend file (or a test of one) reads a portable
# project header after the Windows headers: the wrapper
# platform/core/win32/WindowsApi.h undefines the Windows macros that clash
# with the portable sources' names (tools/windows-macro-clashes.sh keeps
# that list whole), so each of those headers must be read before it; the
# Windows backend's own headers use Windows' names on purpose. Each file is
# preprocessed as the build compiles it; the headers it opens (g++ -H), in
# order, show the first portable one opened after windows.h.
# Usage: windows-include-order.sh <mingw g++> [source root]
set -euo pipefail
compiler=$1
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}
status=0
while IFS= read -r -d '' file; do
  if ! opened=$("$compiler" -std=c++20 -DWINVER=0x0600 -D_WIN32_WINNT=0x0600 -I "$root/platform" \
    -I "$root/resources" -I "$root/tests/harness" -isystem /usr/src/googletest/googletest/include \
    -isystem /usr/src/googletest/googlemock/include -E -H -o /dev/null "$file" 2>&1 >/dev/null |
    sed -nE 's/^\.+ //p'); then
    echo "${file#"$root/"} could not be read as the build reads it"
    status=1
    continue
  fi
  late=$(awk -v root="$root/" '
    /\/windows\.h$/ { windows = 1; next }
    windows && index($0, root) == 1 && $0 !~ /\/win32\// { print; exit }
  ' <<<"$opened")
  if [ -n "$late" ]; then
    echo "${file#"$root/"} reads ${late#"$root/"} after the Windows headers"
    status=1
  fi
done < <(find "$root"/{platform,app,tests} \( -path '*/win32/*.cpp' -o -path '*/e2e/wine/*/*.cpp' \) -print0)
exit $status
